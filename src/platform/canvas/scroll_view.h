#pragma once

#include <optional>

#include "platform/canvas/slider.h"

namespace Engine {

/// Lets the user move a child that is larger than the view by dragging, with the wheel or with scrollbars. It coasts
/// after a drag, and springs back when pulled past an end. Content smaller than the view rests at the top left.
/// Add a RectClipper to hide what lies outside, and a graphic so that the gaps catch the pointer.
class ScrollView : public WithUiRect<Behaviour>,
                   public DragPrepareHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    /// How far the view is from the top left of the content, rightward and downward, in canvas units.
    Vector2 Scrolled() const;

    /// The most that Scrolled can be at rest.
    Vector2 ScrollRange() const;

    /// Stops and goes there, or as near as the range allows.
    void ScrollTo(Vector2 scrolled);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;
    void OnDragPrepare(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    static void Describe(Core::TypeBuilder<ScrollView>& type);

    Ref<UiRect> content;  ///< Its parent's rectangle is the view.
    bool horizontal = true;
    bool vertical = true;
    float wheelStep = 60;                ///< Canvas units to a notch.
    Ref<Scrollbar> horizontalScrollbar;  ///< Optional; 0 is the left end.
    Ref<Scrollbar> verticalScrollbar;    ///< Optional; 0 is the top, so give it the direction Down.

protected:
    /// Where it should come to rest when it is left alone at `scrolled`. By default, the nearest place in the range.
    virtual Vector2 RestingPlace(Vector2 scrolled) const;

    /// How far a notch of the wheel scrolls.
    virtual float WheelDistance() const { return wheelStep; }

    /// Unset without content.
    Ref<UiRect> View() const;

private:
    struct Drag {
        int pointerId = 0;
        Vector2 pointerStart;
        Vector2 scrolledStart;
    };

    Vector2 Axes() const;
    Vector2 InRange(Vector2 scrolled) const;
    void MoveTo(Vector2 scrolled);
    void Coast(float seconds);
    void ShowOnScrollbars();
    void FollowHorizontalBar(float value);
    void FollowVerticalBar(float value);

    std::optional<Drag> drag_;
    Vector2 velocity_;
    Vector2 lastScrolled_;
    bool updatingScrollbars_ = false;
};

}  // namespace Engine
