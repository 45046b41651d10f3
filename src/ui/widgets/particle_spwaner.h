#pragma once

#include <memory>
#include <vector>

#include "foundation/pool/pool.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Util {

/// Plays an effect below its object, with an instance borrowed from the pool "Effect". Inside a view, the instance is
/// sorted into that view and scaled for the screen. Deactivating the component gives the instance back.
class ParticleSpwaner : public Engine::Behaviour {
public:
    template <class T>
    using List = std::vector<Engine::Ref<T>>;

    /// Loads the effect and starts it from the beginning, switching its own object on if need be. With `autoDespawn`
    /// it is unloaded just after its ParticleTime, if that is above zero, in place of an unload that is pending; any
    /// other play leaves a pending unload as it is.
    void Play(bool autoDespawn);

    /// Drops a pending automatic unload, and unloads.
    void Stop();

    /// Switch emission on or off after `time` scaled seconds, in place of any fade that is pending. FadeIn first plays
    /// the effect, setting no end of its own; FadeOut does nothing while none is loaded.
    void FadeIn(float time);
    void FadeOut(float time);

    /// Borrows an instance, unless it has one, and leaves it inactive. Throws Core::Exception without an `Effect`, and
    /// Core::InvalidOperationError when the `Effect` is this object or holds it, or when effects that play effects
    /// nest more than eight deep.
    void Load();

    /// Gives the instance back, emitting as it did when it was borrowed. A pending fade or automatic unload stays due:
    /// it finds nothing to act on, unless an effect has been loaded again by then.
    void Unload();

    void ClearTrail();

    const std::shared_ptr<Tarn::Pool::Pool>& Pool();

    /// Unset, and empty, while nothing is loaded.
    const Engine::Ref<Engine::SceneObject>& Instance() const { return instance_; }
    const List<Engine::ParticleSystem>& Particles() const { return particles_; }

    /// As found by the last Load: every renderer on or below its own object, and the trails of the instance.
    const List<Engine::Renderer>& Renderers() const { return renderers_; }
    const List<Engine::TrailRenderer>& TrailRenderers() const { return trailRenderers_; }

    /// See SceneObjectExtension::GetParticleTime.
    float ParticleTime() const { return particleTime_; }

    void OnCreate() override { Pool(); }
    void OnActivate() override;
    void OnDeactivate() override { Unload(); }

    static void Describe(Core::TypeBuilder<ParticleSpwaner>& type);

    Engine::Ref<Engine::SceneObject> Effect;  ///< A template.
    bool RealTime = false;                    ///< See RealTimeParticle.
    bool AutoPlay = false;                    ///< Plays, and despawns, on each activation.
    bool ClearTrailOnActivate = true;

private:
    Engine::Ref<Engine::SceneObject> Borrow();
    void SwitchEmissionAfter(float seconds, bool emitting);

    std::shared_ptr<Tarn::Pool::Pool> pool_;
    Engine::Ref<Engine::SceneObject> instance_;
    List<Engine::ParticleSystem> particles_;
    std::vector<bool> emittedAtLoad_;  ///< For each of `particles_`.
    List<Engine::Renderer> renderers_;
    List<Engine::TrailRenderer> trailRenderers_;
    float particleTime_ = 0;
    Engine::RoutineHandle _fadeRoutine;
    Engine::RoutineHandle _despawnRoutine;
};

}  // namespace Tarn::Util
