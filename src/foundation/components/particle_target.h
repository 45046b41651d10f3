#pragma once

#include "platform/render/particle_system.h"
#include "platform/scene/behaviour.h"

/// Pulls the live particles of the system on its object toward a target, as when coins fly into a purse.
class ParticleTarget : public Engine::Behaviour {
public:
    void OnCreate() override;
    void OnActivate() override { timer = delay; }
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<ParticleTarget>& type);

    Engine::Ref<Engine::Transform> targetTransform;  ///< When unset, its own.
    float speed = 1;                                 ///< Makes up this many times the gap per scaled second.
    float delay = 1;                                 ///< Scaled seconds from each activation until it starts to pull.
    Engine::Ref<Engine::ParticleSystem> particleSys;

private:
    float timer = 0;
};
