/*
 * Measures each frame on the real clock and, while the game runs slower than normal, simulates the
 * particle systems for the time that the scaled clock left out. Load collects the systems and
 * switches this on or off.
 */
#include "ui/widgets/real_time_particle.h"

#include "platform/scene/time.h"

namespace Tarn::Util {
namespace {

using Engine::Inactive;
using Engine::ParticleSystem;
namespace Time = Engine::Time;

constexpr float kScaleTolerance = 1e-6F;

}  // namespace

void RealTimeParticle::Load(bool reload) {
    isRealTime = reload;
    _timeAtLastFrame = Time::RealNow();
    if (reload || particles_.empty()) particles_ = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void RealTimeParticle::OnActivate() {
    // Time spent inactive must not count as one long frame.
    _timeAtLastFrame = Time::RealNow();
}

void RealTimeParticle::OnFrame() {
    const auto deltaTime = static_cast<float>(Time::RealNow() - _timeAtLastFrame);
    _timeAtLastFrame = Time::RealNow();
    // The clock above is updated even when nothing is simulated, so a later slowdown starts from a
    // fresh frame.
    if (!isRealTime || Time::Scale() >= 1 - kScaleTolerance) return;

    // The loop itself moves the systems on by the scaled time.
    const float missing = deltaTime - Time::Delta();
    for (const Engine::Ref<ParticleSystem>& system : particles_) {
        if (system && !IsNested(*system)) system->Simulate(missing);
    }
}

bool RealTimeParticle::IsNested(const ParticleSystem& system) const {
    const Engine::Ref<Engine::Transform> parent = system.GetTransform().Parent();
    // The search starts at the parent, since from the system itself it would find that system.
    const auto above = parent ? parent->GetComponentInParents<ParticleSystem>(Inactive::Include) : nullptr;
    return above && above->GetTransform().IsWithin(GetTransform());
}

void RealTimeParticle::Describe(Core::TypeBuilder<RealTimeParticle>& type) {
    type.Name("Tarn.Util.RealTimeParticle").Base<Behaviour>().Method("Load", &RealTimeParticle::Load, {"reload"});
}
REGISTER_TYPE(RealTimeParticle);

}  // namespace Tarn::Util
