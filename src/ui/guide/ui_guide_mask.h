#pragma once

#include <memory>
#include <vector>

#include "foundation/components/component_singleton.h"
#include "foundation/pool/pool.h"
#include "platform/canvas/ui_rect.h"

namespace Tarn::UI::Guide {

/// The overlay of the tutorials: a backdrop and pooled highlights, usually over a GuideMask. A GuideAction switches its
/// object on and off, so a scene normally leaves that inactive.
///
/// One without templates, or a second one in a later scene, logs an error and switches itself off.
class UIGuideMask : public ComponentSingleton<UIGuideMask> {
public:
    /// The overlay, active or not. Unset when the scene has none, since one made by code would have nothing to show.
    static Core::Ref<UIGuideMask> Ins();

    bool HasTemplates() const { return HighlightCircle && HighlightRect; }

    /// Switches the backdrop. The guide leaves that to the application.
    void ShowGuideMask(bool show) const { BlackBack->SetActive(show); }

    /// Puts a highlight at the target's position, with its size relative to its anchors. Throws InvalidOperationError
    /// before the overlay has been set up.
    void AddHighlightCircle(const Core::Ref<Engine::UiRect>& target) { AddHighlight(HighlightCircle, *target); }
    void AddHighlightRect(const Core::Ref<Engine::UiRect>& target) { AddHighlight(HighlightRect, *target); }

    /// Returns the highlights to the pool, and closes every hole of the GuideMask, if there is one.
    void ClearHighlight();

    void OnCreate() override;

    static void Describe(Core::TypeBuilder<UIGuideMask>& type);

    Core::Ref<Engine::SceneObject> BlackBack;
    Core::Ref<Engine::SceneObject> HighlightCircle;  ///< Templates. With a GuideMaskItem, a highlight is a hole too.
    Core::Ref<Engine::SceneObject> HighlightRect;
    Core::Ref<Engine::Transform> HeighlightTrans;  ///< The parent of the highlights.
    std::shared_ptr<Pool::Pool> GuidePool;         ///< The pool manager's "Guide".
    std::vector<Core::Ref<Engine::SceneObject>> GuideMaskItems;

private:
    void SetUp();
    void AddHighlight(const Core::Ref<Engine::SceneObject>& shape, const Engine::UiRect& target);
};

}  // namespace Tarn::UI::Guide
