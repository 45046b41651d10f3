#pragma once

#include "platform/render/sorting.h"
#include "platform/scene/maths/vector.h"
#include "platform/scene/scene_object.h"

namespace Engine {

class Camera;

/// Something under a screen point.
struct PointerHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;  ///< Through which it is seen; unset on an overlay.
    DrawOrder order;
};

/// What every event carries. A handler that wants to keep an event copies it.
struct UiEvent {
    Ref<SceneObject> selected;
};

/// A press of an arrow key.
struct MoveEvent : UiEvent {
    Vector2 direction;  ///< One step along one axis.
};

/// The state of the mouse, with its left button, or of one finger. Positions are screen pixels from the bottom left.
struct PointerEvent : UiEvent {
    int pointerId = 0;  ///< As Input numbers the pointers.
    Vector2 position;
    Vector2 delta;   ///< Since it last moved.
    Vector2 scroll;  ///< Notches of the wheel; up and right are positive.
    PointerHit hit;  ///< What it is over now.

    Vector2 pressedAt;
    PointerHit pressHit;       ///< What it was over when it went down.
    Ref<SceneObject> pressed;  ///< The object that took the press and will get the release.
    Ref<SceneObject> dragged;  ///< The object that takes the drag.
    bool dragging = false;
};

// The kinds of handler. A behaviour derives from those it wants, and hears of them while it is active. Unless a kind
// says otherwise, an event goes to the first object with such a handler from the one that was hit upward.

/// The pointer came over the object or anything below it, or left all that. Every object on the way up hears of it.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The first object with a down, an up or a click handler takes the press.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// For the object that took the press: it was released anywhere, or another object's drag took it over.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The pointer went down and up over the same click handler.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The first object with this handler takes the drag, and is the one that hears of its preparation, begin and end.
/// It is called each time that the pointer moves, once that has passed the drag threshold.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;

    /// False for a control that follows the pointer from the first pixel.
    virtual bool WaitsForDragThreshold() const { return true; }
};

/// At the press, whether or not a drag follows.
struct DragPrepareHandler {
    virtual ~DragPrepareHandler() = default;
    virtual void OnDragPrepare(const PointerEvent& event) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// A drag was released over it. Comes before the end of the drag.
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// These four go to the selected object alone. A press selects the first object with a SelectHandler, or nothing.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(const UiEvent& event) = 0;
};
struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(const UiEvent& event) = 0;
};
struct SelectedFrameHandler {
    virtual ~SelectedFrameHandler() = default;
    virtual void OnSelectedFrame(const UiEvent& event) = 0;
};
struct MoveHandler {
    virtual ~MoveHandler() = default;
    virtual void OnMove(const MoveEvent& event) = 0;
};

}  // namespace Engine
