#include "ui/widgets/ui_particle_scaler.h"

#include <cmath>

#include "platform/render/screen.h"
#include "ui/views/ui_controller.h"

namespace Tarn::UI {
namespace {

constexpr float kAspectTolerance = 0.001F;

float FactorFor(Engine::Vector2 designSize) {
    if (!(designSize.x > 0 && designSize.y > 0)) return 1;
    const float design = designSize.x / designSize.y;
    const float screen = Engine::Screen::Size().x / Engine::Screen::Size().y;
    return std::abs(screen - design) > kAspectTolerance ? screen / design : 1;
}

}  // namespace

void UIParticleScaler::Load() {
    if (_scaleDatas) return;
    if (const Core::Ref<UIController> controller = UIController::Ins()) DesignSize = controller->DesignSize;
    particles_ = GetComponentsInChildren<Engine::ParticleSystem>(Engine::Inactive::Include);
    _scaleDatas.emplace();
    for (const Core::Ref<Engine::ParticleSystem>& system : particles_) {
        _scaleDatas->push_back({system->GetTransform(), system->GetTransform().LocalScale()});
    }
}

void UIParticleScaler::Adapter() {
    Load();
    const float previous = std::exchange(factor_, FactorFor(DesignSize));
    if (factor_ == 1 && previous == 1) return;
    for (const ScaleData& data : *_scaleDatas) {
        if (data.Transform) data.Transform->SetLocalScale(data.BeginScale * factor_);
    }
}

void UIParticleScaler::SetDesignSize(Engine::Vector2 size) {
    Load();  // Or a later one would overwrite the size.
    DesignSize = size;
    Adapter();
}

void UIParticleScaler::Describe(Core::TypeBuilder<UIParticleScaler>& type) {
    type.Name("Tarn.UI.UIParticleScaler").Base<Behaviour>();
    type.Field("DesignSize", &UIParticleScaler::DesignSize).Method("Adapter", &UIParticleScaler::Adapter);
}
REGISTER_TYPE(UIParticleScaler);

}  // namespace Tarn::UI
