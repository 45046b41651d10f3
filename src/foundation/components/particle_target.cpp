/*
 * Waits out a delay after each activation, then moves the particles by a share of their remaining
 * gap in each frame, so the pull weakens as they come near.
 */
#include "foundation/components/particle_target.h"

#include "platform/scene/time.h"

void ParticleTarget::OnCreate() {
    if (!targetTransform) targetTransform = GetTransform();
    particleSys = GetComponent<Engine::ParticleSystem>();
}

void ParticleTarget::OnFrame() {
    timer -= Engine::Time::Delta();
    if (timer > 0 || !targetTransform || !particleSys) return;
    Engine::Vector3 goal = targetTransform->Position();
    // A local system keeps its particle positions in its own space, so the goal has to be in that
    // space too.
    if (particleSys->local) goal = particleSys->GetTransform().PointToLocal(goal);
    // At speed 2, a frame of 0.01 s closes 2% of the gap.
    const float share = Engine::Time::Delta() * speed;
    for (Engine::Particle& particle : particleSys->Particles())
        particle.position = Lerp(particle.position, goal, share);
}

void ParticleTarget::Describe(Core::TypeBuilder<ParticleTarget>& type) {
    using Self = ParticleTarget;
    type.Name("ParticleTarget").Base<Behaviour>();
    type.Field("targetTransform", &Self::targetTransform).Field("speed", &Self::speed).Field("delay", &Self::delay);
    type.Field("particleSys", &Self::particleSys);
}
REGISTER_TYPE(ParticleTarget);
