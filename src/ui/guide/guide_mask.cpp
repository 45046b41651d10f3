#include "ui/guide/guide_mask.h"

#include <algorithm>

namespace Tarn::UI::Guide {

bool GuideMask::BlocksPoint(Engine::Vector2 screenPoint, const Core::Ref<Engine::Camera>& eventCamera) const {
    return std::none_of(_masks.begin(), _masks.end(), [&](const Core::Ref<Engine::UiRect>& hole) {
        return hole && hole->ContainsScreenPoint(screenPoint, eventCamera);
    });
}

void GuideMask::Describe(Core::TypeBuilder<GuideMask>& type) {
    type.Name("Tarn.UI.Guide.GuideMask").Base<Graphic>();
}
REGISTER_TYPE(GuideMask);

void GuideMaskItem::OnActivate() {
    if (GuideMask::Ins) GuideMask::Ins->AddMask(GetUiRect());
}

void GuideMaskItem::OnDeactivate() {
    if (GuideMask::Ins) GuideMask::Ins->RemoveMask(GetUiRect());
}

void GuideMaskItem::Describe(Core::TypeBuilder<GuideMaskItem>& type) {
    type.Name("Tarn.UI.Guide.GuideMaskItem").Base<Behaviour>();
}
REGISTER_TYPE(GuideMaskItem);

}  // namespace Tarn::UI::Guide
