/*
 * Emits, moves and draws particles. Start resets the clock and enters the system in the LiveList,
 * which calls Advance until the system is no longer playing. Step cuts the time into short pieces,
 * and in each moves the particles before Run emits new ones. Particles are kept in the object's
 * own space when `local` is set and in world space otherwise, which gravity, Emit, WorldBounds and
 * Draw must all agree on.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/render/live_list.h"
#include "platform/render/view.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace Engine {
namespace {

// The least run and the least lifetime. A run of no length would keep the loop in Run from using
// up its time, and a lifetime of 0 would make Factor divide by zero.
constexpr float kShortestRun = 0.01F;
// A frame of 0.12 seconds is simulated as 0.05, 0.05 and 0.02.
constexpr float kLongestStep = 0.05F;
// Limits one call of Simulate to about 1200 steps.
constexpr float kLongestSimulation = 60;
constexpr float kConfettiAspect = 0.6F;
constexpr float kFlipsPerTurn = 1.7F;

float Factor(const Curve& curve, const Particle& particle) {
    // A curve without keys leaves the value as it is.
    return curve.Keys().empty() ? 1 : curve.Evaluate(particle.age / particle.lifetime);
}

template <class F>
void VisitSystemsBelow(const Transform& parent, F& action) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const Transform& child = parent.Child(index);
        const Ref<ParticleSystem> system = child.GetComponent<ParticleSystem>();
        // An inactive system is passed over, but the systems below it are still visited.
        if (system && system->IsActive()) action(*system);
        VisitSystemsBelow(child, action);
    }
}

}  // namespace

void Burst::Describe(Core::TypeBuilder<Burst>& type) {
    type.Name("Engine.Burst").ValueType().Field("time", &Burst::time).Field("count", &Burst::count);
}

template <class F>
void ParticleSystem::ForFamily(F action) {
    if (IsActive()) action(*this);
    VisitSystemsBelow(GetTransform(), action);
}

void ParticleSystem::Play() {
    ForFamily([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    // Ends the run but leaves the existing particles, which OnDeactivate removes.
    ForFamily([](ParticleSystem& system) { system.running_ = false; });
}

void ParticleSystem::Simulate(float seconds) {
    ForFamily([seconds](ParticleSystem& system) { system.Step(std::min(seconds, kLongestSimulation)); });
}

void ParticleSystem::OnActivate() {
    Renderer::OnActivate();
    if (playOnActivate) Start();
}

void ParticleSystem::OnDeactivate() {
    Renderer::OnDeactivate();
    running_ = false;
    particles_.clear();
}

void ParticleSystem::Start() {
    // Made before `running_` is set, because a running system draws from it in Pick and Emit.
    if (!random_) random_.emplace();
    running_ = true;
    time_ = 0;
    owed_ = 0;
    // Pick reads `time_`, so that is set to 0 first. A delay of 0.5 then starts the clock at -0.5,
    // and Run emits nothing until it passes 0.
    time_ -= std::max(Pick(startDelay), 0.0F);
    LiveList<ParticleSystem>::Enter(*this);
}

bool ParticleSystem::Advance() {
    Step(Time::Delta());
    return IsPlaying();
}

void ParticleSystem::Step(float seconds) {
    while (seconds > 0 && IsPlaying()) {
        const float step = std::min(seconds, kLongestStep);
        // Moving comes first, so that new particles are not aged by the step that made them.
        MoveParticles(step);
        Run(step);
        seconds -= step;
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    // Local particles turn with the object, so gravity is turned back to keep its direction in the
    // world. Their scale is applied when drawn; world particles need it here.
    const Vector3 pull = local ? GetTransform().Rotation().Inverse() * gravity : gravity * Scale();
    // Exponential decay, so two steps of 0.02 slow a particle by the same factor as one of 0.04.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::Run(float seconds) {
    const float length = std::max(kShortestRun, duration);
    // Goes round once for each run that the step touches. With a length of 1, a looping system at
    // 0.98 given 0.05 seconds emits up to 1, then starts again with the remaining 0.03.
    while (running_ && seconds > 0) {
        const float from = std::max(time_, 0.0F);
        const float end = time_ + seconds;
        time_ = std::min(end, length);
        if (emitting && time_ > from) {
            for (const Burst& burst : bursts) {
                // The end is left out, so a burst on the border of two steps goes off in the
                // second only.
                if (burst.time >= from && burst.time < time_) Emit(burst.count);
            }
            // Carries fractions over: at 30 a second a step of 0.05 owes 1.5, and the half that is
            // left makes the next step owe 2.
            owed_ += std::max(Pick(rate), 0.0F) * (time_ - from);
            Emit(Core::Number::Saturate(owed_));
            owed_ -= std::floor(owed_);
        }
        if (!(end >= length)) return;
        seconds = end - length;
        time_ = 0;
        running_ = loop;
    }
}

float ParticleSystem::Pick(const RangeValue& value) {
    // Evaluated at the share of the run that has passed, with a new random number for each call,
    // so that a particle's values vary independently.
    return value.Evaluate(ShareBetween(0, duration, time_), random_->Range(0.0F, 1.0F));
}

Vector3 ParticleSystem::RandomDirection() {
    // Equal ranges of height cover equal areas of a sphere, so picking the height evenly spreads
    // the directions evenly. A spread of 90 allows 0 to 1, the upper half.
    const float up = random_->Range(std::cos(spread * kDegToRad), 1.0F);
    const float around = random_->Range(0.0F, 2 * kPi);
    // Rounding could take the difference just below zero, where the root is NaN.
    const float out = std::sqrt(std::max(1 - up * up, 0.0F));
    return {out * std::cos(around), up, out * std::sin(around)};
}

float ParticleSystem::Scale() const {
    return GetTransform().LocalToWorld().Offset(Vector3::Up()).Length();
}

void ParticleSystem::Emit(int count) {
    const Matrix4 toSpace = local ? Matrix4() : GetTransform().LocalToWorld();
    const auto offCenter = [this] { return random_->Range(-0.5F, 0.5F); };
    // What exceeds the limit is dropped, not owed: with 98 alive and a limit of 100, a count of 5
    // adds 2.
    for (; count > 0 && std::ssize(particles_) < particleLimit; --count) {
        const Vector3 direction = RandomDirection();
        // The same direction sets place and velocity, so particles leave the sphere of `radius`
        // straight outward.
        const Vector3 place = Vector3{offCenter(), offCenter(), offCenter()} * area + direction * radius;
        // Picked ahead because the angle depends on it too: only particles that spin start at a
        // random angle.
        const float turning = Pick(spin);
        particles_.push_back(
            {.position = toSpace.Point(place),
             .velocity = toSpace.Offset(direction) * Pick(speed),
             .size = Pick(size),
             .angle = turning != 0 ? offCenter() * 360 : 0,
             .spin = turning,
             .lifetime = std::max(Pick(lifetime), kShortestRun),
             .color = colors.empty() ? Color::White() : colors[random_->Range(0, static_cast<int>(colors.size()))]});
    }
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {GetTransform().Position(), {}};
    Bounds bounds{particles_.front().position, {}};
    float largest = 0;
    for (const Particle& particle : particles_) {
        bounds.Enclose(particle.position);
        largest = std::max(largest, particle.size * Factor(sizeOverLife, particle));
    }
    if (local) bounds = bounds.Transformed(GetTransform().LocalToWorld());
    // A turned square reaches half its diagonal from its centre: 0.707 for size 1, on both sides
    // together 1.414.
    bounds.size += Vector3::One() * (largest * Scale() * std::sqrt(2.0F));
    return bounds;
}

void ParticleSystem::Draw(View& view) const {
    const bool textured = SharedMaterial() && SharedMaterial()->main.texture;
    FlatList& list = view.BeginFlat(textured || confetti ? nullptr : &View::SoftDisc());
    const Matrix4 toWorld = local ? GetTransform().LocalToWorld() : Matrix4();
    // The camera's own axes make each card face it.
    const Vector3 right = view.GetCamera().GetTransform().Right() * Scale();
    const Vector3 up = view.GetCamera().GetTransform().Up() * Scale();
    for (const Particle& particle : particles_) {
        const float angle = particle.angle * kDegToRad;
        const float half = particle.size * Factor(sizeOverLife, particle) / 2;
        // Narrows the card as if it tumbled; below zero it shows turned over. The factor is not
        // whole, so flips and turns do not fall together.
        const float squash = confetti ? kConfettiAspect * std::cos(angle * kFlipsPerTurn) : 1;
        const Vector3 x = (right * std::cos(angle) + up * std::sin(angle)) * half;
        const Vector3 y = (up * std::cos(angle) - right * std::sin(angle)) * (half * squash);
        const float alpha = particle.color.a * Factor(alphaOverLife, particle);
        list.AddCard(toWorld.Point(particle.position), x, y, ByteColor::From(particle.color.WithAlpha(alpha)));
    }
}

void ParticleSystem::Describe(Core::TypeBuilder<ParticleSystem>& type) {
    using Self = ParticleSystem;
    // Offers the settings by name, but not the clock or the living particles.
    type.Name("Engine.ParticleSystem").Base<Renderer>();
    type.Field("playOnActivate", &Self::playOnActivate).Field("loop", &Self::loop).Field("duration", &Self::duration);
    type.Field("startDelay", &Self::startDelay).Field("local", &Self::local);
    type.Field("emitting", &Self::emitting).Field("rate", &Self::rate).Field("bursts", &Self::bursts);
    type.Field("particleLimit", &Self::particleLimit);
    type.Field("spread", &Self::spread).Field("radius", &Self::radius).Field("area", &Self::area);
    type.Field("lifetime", &Self::lifetime).Field("speed", &Self::speed).Field("size", &Self::size);
    type.Field("spin", &Self::spin).Field("colors", &Self::colors);
    type.Field("gravity", &Self::gravity).Field("drag", &Self::drag);
    type.Field("sizeOverLife", &Self::sizeOverLife).Field("alphaOverLife", &Self::alphaOverLife);
    type.Field("confetti", &Self::confetti);
    type.Method("Play", &Self::Play).Method("Stop", &Self::Stop);
}
REGISTER_TYPE(ParticleSystem);

}  // namespace Engine
