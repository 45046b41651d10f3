#pragma once

#include <vector>

#include "platform/render/particle_system.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Util {

/// Keeps the particle systems on and below its object at their usual pace while the game is slowed down or paused.
class RealTimeParticle : public Engine::Behaviour {
public:
    /// With `reload` it collects the systems afresh and takes effect; without, it stops taking effect.
    void Load(bool reload);

    const std::vector<Engine::Ref<Engine::ParticleSystem>>& Particles() const { return particles_; }

    void OnCreate() override { Load(true); }
    void OnActivate() override;
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<RealTimeParticle>& type);

private:
    /// Whether another of its systems lies above this one, and so moves it along.
    bool IsNested(const Engine::ParticleSystem& system) const;

    std::vector<Engine::Ref<Engine::ParticleSystem>> particles_;
    double _timeAtLastFrame = 0;
    bool isRealTime = false;
};

}  // namespace Tarn::Util
