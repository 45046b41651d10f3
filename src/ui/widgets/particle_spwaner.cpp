/*
 * Borrows an effect instance from a pool, plays it and gives it back. Play goes through Load,
 * which borrows only while `instance_` is unset and records what Unload later puts back; Unload
 * clears `instance_`, so repeated calls of either are harmless. Two delayed routines work on this
 * state, one to unload and one to switch emission, and each is replaced when a new one of its kind
 * is set.
 */
#include "ui/widgets/particle_spwaner.h"

#include "foundation/pool/pool_manager.h"
#include "foundation/util/behaviour_extension.h"
#include "foundation/util/scene_object_extension.h"
#include "foundation/util/transform_extension.h"
#include "ui/views/ui_sorting.h"
#include "ui/widgets/real_time_particle.h"
#include "ui/widgets/ui_particle_scaler.h"

namespace Tarn::Util {
namespace {

using Engine::Inactive;
using Engine::Ref;
using Engine::SceneObject;

constexpr const char* kPoolName = "Effect";
// Seconds added to the particle time before an automatic unload: an effect of 2 seconds goes back
// after 2.1.
constexpr float kDespawnMargin = 0.1F;

/// How deep effects may play effects of their own.
constexpr int kDeepestEffects = 8;

bool IsInView(const SceneObject& object) {
    return SceneObjectExtension::FindComponentInParents<UI::UIBehaviour>(object) != nullptr;
}

}  // namespace

// Looked up on first use and then kept, so Load also works before OnCreate has run.
const std::shared_ptr<Pool::Pool>& ParticleSpwaner::Pool() {
    if (!pool_) pool_ = (*Tarn::Pool::PoolManager::Ins())[kPoolName];
    return pool_;
}

void ParticleSpwaner::OnActivate() {
    if (AutoPlay) Play(true);
    // Comes after Play, because the load in it is what collects the trails of a newly borrowed
    // instance.
    if (ClearTrailOnActivate) ClearTrail();
}

void ParticleSpwaner::Play(bool autoDespawn) {
    // Loading comes first, so if it throws, the object is not switched on. It also means that an
    // OnActivate set off by the next line finds the instance in place.
    Load();
    Owner().SetActive(true);
    if (IsInView(*instance_)) {
        UI::UISorting::Sort(*instance_);
        instance_->GetOrAddComponent<UI::UIParticleScaler>();
    }
    // Load resets the transform of a new instance only; this also brings one that is played again
    // back to the origin.
    instance_->GetTransform().SetLocalPosition({});
    // An instance that is already active would not start over without being switched off first.
    instance_->SetActive(false);
    instance_->SetActive(true);

    if (!autoDespawn || particleTime_ <= 0) return;
    _despawnRoutine.Stop();
    _despawnRoutine = BehaviourExtension::ExecuteDelay(
        *this, [this] { Unload(); }, particleTime_ + kDespawnMargin);
}

void ParticleSpwaner::FadeIn(float time) {
    Play(false);
    SwitchEmissionAfter(time, true);
}

void ParticleSpwaner::FadeOut(float time) {
    if (instance_) SwitchEmissionAfter(time, false);
}

void ParticleSpwaner::SwitchEmissionAfter(float seconds, bool emitting) {
    const auto switchAll = [this, emitting] {
        // The list is read when the delay ends, not when the fade is asked for, so after an unload
        // it is empty. A system may also have been destroyed by then.
        for (const Ref<Engine::ParticleSystem>& system : particles_) {
            if (system) system->emitting = emitting;
        }
    };
    _fadeRoutine.Stop();
    _fadeRoutine = BehaviourExtension::ExecuteDelay(*this, switchAll, seconds);
}

void ParticleSpwaner::Load() {
    if (instance_) return;
    instance_ = Borrow();
    TransformExtension::ResetLocal(instance_->GetTransform());
    particles_ = instance_->GetComponentsInChildren<Engine::ParticleSystem>(Inactive::Include);
    // Searched from this object, not from the instance, so renderers that were here before are
    // found as well.
    renderers_ = GetComponentsInChildren<Engine::Renderer>(Inactive::Include);
    trailRenderers_ = instance_->GetComponentsInChildren<Engine::TrailRenderer>(Inactive::Include);
    particleTime_ = SceneObjectExtension::GetParticleTime(*instance_);
    // Unload leaves this list filled, and its entries have to match `particles_` one for one.
    emittedAtLoad_.clear();
    for (const Ref<Engine::ParticleSystem>& system : particles_) emittedAtLoad_.push_back(system->emitting);

    if (RealTime) {
        instance_->GetOrAddComponent<RealTimeParticle>()->Load(true);
    } else {
        // A pooled instance may still have this component from an earlier user that played in real
        // time.
        SceneObjectExtension::DestroyComponent<RealTimeParticle>(*instance_);
    }
    instance_->SetActive(false);
}

Ref<SceneObject> ParticleSpwaner::Borrow() {
    // An instance goes below this object, so an effect that holds it, or effects that play each other, would clone
    // without end.
    int spawners = 0;
    // The walk starts at this object, so it also catches an `Effect` that is the spawner's own
    // object.
    for (Ref<Engine::Transform> place = GetTransform(); place; place = place->Parent()) {
        if (&place->Owner() == Effect.Get()) {
            throw Core::InvalidOperationError("The effect " + Effect->Name() + " holds its own spawner");
        }
        // This spawner counts as the first, so eight in the chain pass and the ninth throws.
        if (place->Owner().GetComponent<ParticleSpwaner>() && ++spawners > kDeepestEffects) {
            throw Core::InvalidOperationError("Effects play effects more than 8 deep; do some play each other?");
        }
    }
    while (true) {
        const Ref<SceneObject> instance = Pool()->Spawn(Effect, GetTransform());
        // A UISorting that the template lacks was added to the instance during an earlier stay in
        // a view. Inside a view such an instance is welcome; elsewhere it goes back and the loop
        // asks for another.
        const bool fittedToAView = instance->GetComponent<UI::UISorting>() && !Effect->GetComponent<UI::UISorting>();
        if (!fittedToAView || IsInView(*instance)) return instance;
        // Out here, the canvas that it got in the view would pin it to the screen.
        instance->SetActive(false);
        Pool()->Despawn(instance, true);
    }
}

void ParticleSpwaner::Stop() {
    // Dropped first, or the old delay could unload an effect that is loaded again before it ends.
    _despawnRoutine.Stop();
    Unload();
}

void ParticleSpwaner::Unload() {
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        // A fade may have changed the emission, and the next borrower would record that as the
        // normal state.
        if (particles_[i]) particles_[i]->emitting = emittedAtLoad_[i];
    }
    particles_.clear();
    // `instance_` is emptied before the pool is called, so an Unload that happens during the
    // despawn finds nothing to give back twice.
    if (const Ref<SceneObject> instance = std::exchange(instance_, {})) Pool()->Despawn(instance);
}

void ParticleSpwaner::ClearTrail() {
    for (const Ref<Engine::TrailRenderer>& trail : trailRenderers_) {
        if (trail) trail->Clear();
    }
}

void ParticleSpwaner::Describe(Core::TypeBuilder<ParticleSpwaner>& type) {
    using Self = ParticleSpwaner;
    type.Name("Tarn.Util.ParticleSpwaner").Base<Behaviour>();
    type.Field("Effect", &Self::Effect).Field("RealTime", &Self::RealTime).Field("AutoPlay", &Self::AutoPlay);
    type.Field("ClearTrailOnActivate", &Self::ClearTrailOnActivate);
    type.Method("Play", &Self::Play, {"autoDespawn"}).Method("Stop", &Self::Stop);
    type.Method("FadeIn", &Self::FadeIn, {"time"}).Method("FadeOut", &Self::FadeOut, {"time"});
    type.Method("Load", &Self::Load).Method("Unload", &Self::Unload).Method("ClearTrail", &Self::ClearTrail);
}
REGISTER_TYPE(ParticleSpwaner);

}  // namespace Tarn::Util
