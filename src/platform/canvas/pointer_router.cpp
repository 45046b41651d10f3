/*
 * Turns the frame's input events into calls on the handlers of scene objects. Each pointer keeps a
 * record of what it is over, what it pressed and what it drags; Route feeds that record through
 * Move, Press and Release. Move always refreshes the hit first, and the other steps rely on it.
 * Handlers run in the midst of all this and may change the selection or the scene, so state is
 * mostly written before the event that tells of it is sent.
 */
#include "platform/canvas/pointer_router.h"

#include <algorithm>

#include "platform/canvas/canvas_system.h"
#include "platform/canvas/late_press_handler.h"
#include "platform/canvas/sprite_raycaster.h"
#include "platform/gui/gui_behaviour.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

constexpr std::pair<Key, Vector2> kMoveKeys[] = {
    {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};

bool Holds(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

PointerRouter::PointerRouter() {
    Loop::Current().Schedule(Stage::Pointer, [this] { Update(); });
}

// The result stays empty for a point off the screen or covered by a GuiBehaviour, so nothing
// behind such a cover is hovered or pressed.
void PointerRouter::Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) const {
    hits.clear();
    if (!Rect::FromCorners({}, Screen::Size()).Contains(screenPoint) || GuiBehaviour::AnyCovers(screenPoint)) return;
    Loop::Service<CanvasSystem>().Raycast(screenPoint, hits);
    for (const SpriteRaycaster* raycaster : spriteRaycasters) raycaster->Raycast(screenPoint, hits);
}

void PointerRouter::Select(const Ref<SceneObject>& object) {
    if (object == selected_) return;
    // The new selection is in place before any handler runs, so a handler that asks for it, or
    // selects again, works on the current state.
    const Ref<SceneObject> previous = std::exchange(selected_, object);
    const UiEvent event{selected_};
    UiEvents::Send(previous, &DeselectHandler::OnDeselect, event);
    // OnDeselect may have selected something else. That inner call has then sent its own events,
    // and this object must not hear that it is selected.
    if (selected_ == event.selected) UiEvents::Send(event.selected, &SelectHandler::OnSelect, event);
}

void PointerRouter::Update() {
    if (auto* canvases = Loop::FindService<CanvasSystem>()) canvases->FitScreen();
    // The selected object gets its frame before the input is routed, so it still sees this frame's
    // keys even if a press in the same frame selects something else.
    UiEvents::Send(selected_, &SelectedFrameHandler::OnSelectedFrame, {selected_});
    for (const InputEvent& input : Input::Events()) Route(input);

    // Things also come and go under a pointer that stands still.
    for (Pointer& pointer : pointers_) {
        // The position is unchanged, so this renews the hit and the hover events but never drags.
        // A touch that is not down is over nothing and is left out.
        if (pointer.down || pointer.pointerId == kLeftMouse) Move(pointer, pointer.position);
        const bool unclaimed = pointer.down && pointer.pressHit.object.IsUnset();
        // Press records the new hit, so a pointer that has been claimed this way is not claimed
        // again.
        if (unclaimed && UiEvents::FindHandler<LatePressHandler>(pointer.hit.object)) Press(pointer);
    }
}

void PointerRouter::Route(const InputEvent& input) {
    using enum InputEvent::Kind;
    if (input.kind == KeyDown) SendMove(input.key);
    if (input.kind == Wheel) Scroll(PointerOf(kLeftMouse), input.wheel);
    if (input.kind != PointerDown && input.kind != PointerMove && input.kind != PointerUp) return;
    if (input.pointer < kLeftMouse) return;

    Pointer& pointer = PointerOf(input.pointer);
    // A second press without a release between them first ends the old one as cancelled, so that
    // its handlers get their OnPointerUp but no click.
    if (input.kind == PointerDown && pointer.down) Release(pointer, true);
    if (!pointer.down && pointer.pointerId != kLeftMouse) {
        if (input.kind != PointerDown) return;
        // A touch starts afresh where it lands. If the last one ended at x = 500 and this one
        // starts at 100, the delta is 0 and not -400.
        pointer.position = input.position;
        pointer.delta = {};
    }
    // The position of a cancelled event is not used; the pointer stays where it was.
    if (!input.cancelled) Move(pointer, input.position);
    if (input.kind == PointerDown) Press(pointer);
    if (input.kind == PointerUp && pointer.down) Release(pointer, input.cancelled);
}

PointerRouter::Pointer& PointerRouter::PointerOf(int id) {
    for (Pointer& pointer : pointers_) {
        if (pointer.pointerId == id) return pointer;
    }
    // Growing the vector may move the other records, so a reference from here holds only until the
    // next new id is added. Records are never removed.
    Pointer& added = pointers_.emplace_back();
    added.pointerId = id;
    added.position = Input::MousePosition();
    return added;
}

void PointerRouter::Move(Pointer& pointer, Vector2 position) {
    const bool moved = position != pointer.position;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.selected = selected_;

    Raycast(position, hits_);
    Hover(pointer, hits_.empty() ? PointerHit() : hits_.front());
    if (moved && pointer.dragged) Drag(pointer);
}

// Compares the chain of objects from the hit up to the root with the previous chain, and tells
// only those that differ, exits first. Going from one button to its sibling in the same panel, the
// buttons get an exit and an enter, and the panel gets neither.
void PointerRouter::Hover(Pointer& pointer, const PointerHit& hit) {
    pointer.hit = hit;
    left_.assign(pointer.entered.begin(), pointer.entered.end());
    pointer.entered.clear();
    for (Transform* at = hit.object ? &hit.object->GetTransform() : nullptr; at; at = at->Parent().Get()) {
        pointer.entered.emplace_back(at->Owner());
    }
    for (const Ref<SceneObject>& object : left_) {
        if (!Holds(pointer.entered, object)) UiEvents::Send(object, &PointerExitHandler::OnPointerExit, pointer);
    }
    for (const Ref<SceneObject>& object : pointer.entered) {
        if (!Holds(left_, object)) UiEvents::Send(object, &PointerEnterHandler::OnPointerEnter, pointer);
    }
}

void PointerRouter::Drag(Pointer& pointer) const {
    if (!pointer.dragging) {
        // A single handler that does not wait is enough to start the drag at once.
        bool waits = true;
        UiEvents::ForEach<DragHandler>(
            pointer.dragged, [&](const DragHandler& handler) { waits = waits && handler.WaitsForDragThreshold(); });
        const float threshold = settings ? settings->dragThreshold : UiEvents::kDefaultDragThreshold;
        // With a threshold of 10, a move by (6, 7) is about 9.2 and still waits, while (6, 8) is
        // exactly 10 and starts the drag.
        if (waits && Distance(pointer.position, pointer.pressedAt) < threshold) return;

        pointer.dragging = true;
        // A drag taken over by another object ends the press: the pressed one gets its OnPointerUp
        // now, and no click follows. An object that is both pressed and dragged can still be
        // clicked.
        if (pointer.pressed != pointer.dragged) {
            UiEvents::Send(pointer.pressed, &PointerUpHandler::OnPointerUp, pointer);
            pointer.pressed = pointer.clickTarget = {};
        }
        UiEvents::Send(pointer.dragged, &BeginDragHandler::OnBeginDrag, pointer);
    }
    UiEvents::Send(pointer.dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Press(Pointer& pointer) {
    const Ref<SceneObject> object = pointer.hit.object;
    pointer.down = true;
    pointer.pressedAt = pointer.position;
    pointer.pressHit = pointer.hit;
    // The three searches are separate, so a button inside a scroll view can take the press and the
    // click while the view takes the drag.
    pointer.pressed = UiEvents::FindHandler<PointerDownHandler, PointerUpHandler, PointerClickHandler>(object);
    pointer.clickTarget = UiEvents::FindHandler<PointerClickHandler>(object);
    pointer.dragged = UiEvents::FindHandler<DragHandler>(object);

    // Comes before OnPointerDown, so the former selection has been told by then. A press where no
    // SelectHandler is found clears the selection.
    Select(UiEvents::FindHandler<SelectHandler>(object));
    pointer.selected = selected_;
    UiEvents::Send(pointer.pressed, &PointerDownHandler::OnPointerDown, pointer);
    UiEvents::Send(pointer.dragged, &DragPrepareHandler::OnDragPrepare, pointer);
}

void PointerRouter::Release(Pointer& pointer, bool cancelled) {
    const Ref<SceneObject> object = cancelled ? Ref<SceneObject>() : pointer.hit.object;
    // Settled before OnPointerUp, whose handler may change the objects that the search goes
    // through.
    const bool clicked = UiEvents::FindHandler<PointerClickHandler>(object) == pointer.clickTarget;
    UiEvents::Send(pointer.pressed, &PointerUpHandler::OnPointerUp, pointer);
    if (clicked) UiEvents::Send(pointer.clickTarget, &PointerClickHandler::OnPointerClick, pointer);
    if (pointer.dragging) {
        // The drop comes before the end of the drag, and the record is cleared only after both, so
        // these handlers can still read what was dragged.
        UiEvents::Send(UiEvents::FindHandler<DropHandler>(object), &DropHandler::OnDrop, pointer);
        UiEvents::Send(pointer.dragged, &EndDragHandler::OnEndDrag, pointer);
    }
    pointer.down = pointer.dragging = false;
    pointer.pressed = pointer.dragged = pointer.clickTarget = {};
    // A lifted touch is over nothing, so all it had entered get their exit. The mouse goes on
    // hovering.
    if (pointer.pointerId != kLeftMouse) Hover(pointer, {});
}

void PointerRouter::Scroll(Pointer& pointer, Vector2 notches) {
    Move(pointer, pointer.position);
    pointer.scroll = notches;
    UiEvents::Send(UiEvents::FindHandler<ScrollHandler>(pointer.hit.object), &ScrollHandler::OnScroll, pointer);
    // Only OnScroll may see the notches; later events carry the same record.
    pointer.scroll = {};
}

void PointerRouter::SendMove(Key key) const {
    for (const auto& [moveKey, direction] : kMoveKeys) {
        if (key == moveKey) UiEvents::Send(selected_, &MoveHandler::OnMove, {{selected_}, direction});
    }
}

}  // namespace Engine
