#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/ui_event.h"

namespace Engine {

/// The tints by which a control shows its state.
struct StateColors {
    Color normal = Color::White();
    Color highlighted{0.94F, 0.94F, 0.94F};
    Color pressed{0.76F, 0.76F, 0.76F};
    Color disabled{0.76F, 0.76F, 0.76F, 0.5F};
    float fadeTime = 0.08F;  ///< Real seconds.

    bool operator==(const StateColors&) const = default;

    static void Describe(Core::TypeBuilder<StateColors>& type);
};

/// Base of the selectable controls: it follows the pointer and tints a graphic to match.
class Control : public WithUiRect<Behaviour>,
                public PointerEnterHandler,
                public PointerExitHandler,
                public PointerDownHandler,
                public PointerUpHandler,
                public SelectHandler {
public:
    /// The control's own switch.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Whether it answers the user: it is active and interactable, and so are the canvas groups around it.
    bool IsUsable() const;

    const StateColors& Colors() const { return colors_; }
    void SetColors(const StateColors& colors);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnHierarchyChanged(Transform& moved, bool keptWorldPlacement) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect(const UiEvent& /*event*/) override {}

    static void Describe(Core::TypeBuilder<Control>& type);

    Ref<Graphic> tintedGraphic;  ///< What is tinted; when unset, the graphic on its own object.

private:
    friend class UiGroup;

    void Count(int& pointers, int change);
    Ref<Graphic> Target() const;
    Color StateColor() const;
    void ShowState();
    void ShowStateAtOnce();
    Routine Fade(Ref<Graphic> graphic, Color to);

    bool interactable_ = true;
    StateColors colors_;
    int pointersOver_ = 0;
    int pointersDown_ = 0;
    RoutineHandle fade_;
};

}  // namespace Engine
