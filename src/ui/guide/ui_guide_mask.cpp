#include "ui/guide/ui_guide_mask.h"

#include "foundation/pool/pool_manager.h"
#include "ui/guide/guide_mask.h"

namespace Tarn::UI::Guide {

using Core::Ref;

Ref<UIGuideMask> UIGuideMask::Ins() {
    if (!Instance && Engine::Loop::IsPlaying())
        Instance = Engine::FindComponent<UIGuideMask>(Engine::Inactive::Include);
    return Instance;
}

void UIGuideMask::OnCreate() {
    try {
        SetUp();
    } catch (...) {
        // Nothing would ever take it down, and its mask would swallow every touch.
        Owner().SetActive(false);
        throw;
    }
}

void UIGuideMask::SetUp() {
    if (!HasTemplates()) throw Core::InvalidOperationError("UIGuideMask needs HighlightCircle and HighlightRect");
    GuidePool = Pool::PoolManager::Ins()->CreatePool("Guide");
    GuidePool->Parent = HeighlightTrans;
    HighlightCircle->SetActive(false);
    HighlightRect->SetActive(false);

    // Last, so that an overlay that failed goes with its scene.
    ComponentSingleton::OnCreate();
}

void UIGuideMask::AddHighlight(const Ref<Engine::SceneObject>& shape, const Engine::UiRect& target) {
    if (!GuidePool) throw Core::InvalidOperationError("UIGuideMask has not been set up");
    const Ref<Engine::SceneObject> highlight = GuidePool->Spawn(shape);
    highlight->GetOrAddComponent<Engine::UiRect>()->SetExtraSize(target.ExtraSize());
    highlight->GetTransform().SetPosition(target.GetTransform().Position());
    GuideMaskItems.push_back(highlight);
}

void UIGuideMask::ClearHighlight() {
    for (const Ref<Engine::SceneObject>& highlight : std::exchange(GuideMaskItems, {})) GuidePool->Despawn(highlight);
    if (GuideMask::Ins) GuideMask::Ins->ClearMask();
}

void UIGuideMask::Describe(Core::TypeBuilder<UIGuideMask>& type) {
    type.Name("Tarn.UI.Guide.UIGuideMask").Base<ComponentSingleton>();
    type.Field("BlackBack", &UIGuideMask::BlackBack).Field("HighlightCircle", &UIGuideMask::HighlightCircle);
    type.Field("HighlightRect", &UIGuideMask::HighlightRect).Field("HeighlightTrans", &UIGuideMask::HeighlightTrans);
    type.Method("ShowGuideMask", &UIGuideMask::ShowGuideMask, {"show"});
    type.Method("AddHighlightCircle", &UIGuideMask::AddHighlightCircle, {"target"});
    type.Method("AddHighlightRect", &UIGuideMask::AddHighlightRect, {"target"});
    type.Method("ClearHighlight", &UIGuideMask::ClearHighlight);
}
REGISTER_TYPE(UIGuideMask);

}  // namespace Tarn::UI::Guide
