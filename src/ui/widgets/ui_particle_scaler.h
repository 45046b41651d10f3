#pragma once

#include <optional>
#include <vector>

#include "platform/render/particle_system.h"
#include "platform/scene/behaviour.h"

namespace Tarn::UI {

/// Scales the particle systems on and below its object by the screen's aspect ratio over the design's, each time that
/// it is activated.
class UIParticleScaler : public Engine::Behaviour {
public:
    struct ScaleData {
        Core::Ref<Engine::Transform> Transform;
        Engine::Vector3 BeginScale = Engine::Vector3::One();
    };

    const std::vector<Core::Ref<Engine::ParticleSystem>>& Particles() const { return particles_; }

    /// Takes UIController's design size, and records the systems and their scales. Only the first call does anything.
    void Load();

    /// Applies the factor to the recorded scales. A design size without an area counts as matching the screen.
    void Adapter();

    void SetDesignSize(Engine::Vector2 size);
    void SetDesignSize(float width, float height) { SetDesignSize({width, height}); }

    void OnCreate() override { Load(); }
    void OnActivate() override { Adapter(); }

    static void Describe(Core::TypeBuilder<UIParticleScaler>& type);

    Engine::Vector2 DesignSize{1280, 720};

protected:
    std::vector<Core::Ref<Engine::ParticleSystem>> particles_;

private:
    std::optional<std::vector<ScaleData>> _scaleDatas;
    float factor_ = 1;  ///< The one last applied.
};

}  // namespace Tarn::UI
