/*
 * Scrolls a content rectangle inside its parent, by drag, wheel, scrollbar or its own momentum.
 * Positions are held as the distance scrolled from the left and the top; Scrolled reads it from
 * the content's placement and MoveTo writes it back, so no second copy can drift away. During a
 * drag OnDrag moves the content while OnLateFrame measures its speed, and afterwards Coast lets it
 * glide, brake and settle. The scrollbars are updated last in each frame.
 */
#include "platform/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/time.h"

namespace Engine {
namespace {

// Rates, per second, at which speed and distance die away.
constexpr float kFriction = 2.5F;
constexpr float kBrake = 30;
constexpr float kSpring = 12;
constexpr float kSpeedSmoothing = 20;

// Canvas units, per second for the speeds.
constexpr float kSettleSpeed = 200;
constexpr float kStopSpeed = 5;
constexpr float kArrivalDistance = 0.25F;
constexpr float kRestTolerance = 0.01F;

/// The share of the pointer's way that the content follows beyond an end.
constexpr float kOverpull = 0.35F;

// What is left of 1 after that time. Two short frames leave as much as one long frame of the same
// total, so the motion does not depend on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Turns a movement of the content into the change of Scrolled that it makes, and back.
Vector2 Opposed(Vector2 movement) {
    return {-movement.x, movement.y};
}

// The rectangle in its parent's coordinates, with scale but without rotation.
Rect InParent(const UiRect& rect) {
    const Transform& transform = rect.GetTransform();
    const auto placed = [&](Vector2 point) {
        return point * transform.LocalScale().XY() + transform.LocalPosition().XY();
    };
    return Rect::FromCorners(placed(rect.LocalRect().Min()), placed(rect.LocalRect().Max()));
}

bool IsHeld(int pointerId) {
    const std::span<const HeldPointer> held = Input::HeldPointers();
    return std::any_of(held.begin(), held.end(), [&](const HeldPointer& pointer) { return pointer.id == pointerId; });
}

void ShowOn(const Ref<Scrollbar>& bar, float scrolled, float range, float viewLength) {
    if (!bar) return;
    // A view of 300 over content of 1000 has a range of 700, and so a handle of 0.3. With nothing
    // to scroll the handle fills the bar.
    bar->SetHandleLength(range > 0 ? viewLength / (viewLength + range) : 1);
    bar->SetValue(ShareBetween(0, range, scrolled));
}

}  // namespace

Ref<UiRect> ScrollView::View() const {
    return content ? content->Parent() : Ref<UiRect>();
}

Vector2 ScrollView::Scrolled() const {
    if (!View()) return {};
    const Rect view = View()->LocalRect();
    const Rect inside = InParent(*content);
    // Content whose top edge is 200 above that of the view is scrolled by 200. An axis that is
    // switched off always reads 0.
    return Vector2(view.x - inside.x, inside.Max().y - view.Max().y) * Axes();
}

Vector2 ScrollView::ScrollRange() const {
    if (!View()) return {};
    const Vector2 excess = InParent(*content).Size() - View()->Size();
    // Content smaller than the view has no range, rather than a negative one.
    return Vector2(std::max(0.0F, excess.x), std::max(0.0F, excess.y)) * Axes();
}

void ScrollView::ScrollTo(Vector2 scrolled) {
    velocity_ = {};
    MoveTo(InRange(scrolled));
}

Vector2 ScrollView::RestingPlace(Vector2 scrolled) const {
    return InRange(scrolled);
}

Vector2 ScrollView::Axes() const {
    return {horizontal ? 1.0F : 0.0F, vertical ? 1.0F : 0.0F};
}

Vector2 ScrollView::InRange(Vector2 scrolled) const {
    const Vector2 range = ScrollRange();
    return {Clamp(scrolled.x, 0.0F, range.x), Clamp(scrolled.y, 0.0F, range.y)};
}

void ScrollView::MoveTo(Vector2 scrolled) {
    // Moves by the difference and does not clamp, since dragging and springing back both need
    // places beyond the ends.
    if (View()) content->SetOffset(content->Offset() + Opposed((scrolled - Scrolled()) * Axes()));
}

void ScrollView::OnActivate() {
    if (horizontalScrollbar) horizontalScrollbar->onValueChanged.Add(this, &ScrollView::FollowHorizontalBar);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Add(this, &ScrollView::FollowVerticalBar);
}

void ScrollView::OnDeactivate() {
    if (horizontalScrollbar) horizontalScrollbar->onValueChanged.Remove(this, &ScrollView::FollowHorizontalBar);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Remove(this, &ScrollView::FollowVerticalBar);
    drag_.reset();
    velocity_ = {};
}

void ScrollView::OnLateFrame() {
    if (!View()) return;
    const float seconds = Time::RealDelta();

    // The end of a drag never arrives when the item that was handing it on has gone.
    if (drag_ && !IsHeld(drag_->pointerId)) drag_.reset();
    if (!drag_) {
        Coast(seconds);
    } else if (seconds > 0) {
        // The speed is smoothed, so one uneven frame before the release does not decide the glide.
        // At 60 frames a second about 28% of each new measurement goes in. A frame without
        // duration is left out, as it would divide by zero.
        velocity_ = Lerp((Scrolled() - lastScrolled_) / seconds, velocity_, Decay(kSpeedSmoothing, seconds));
    }
    lastScrolled_ = Scrolled();
    ShowOnScrollbars();
}

void ScrollView::Coast(float seconds) {
    const Vector2 start = Scrolled();
    const bool beyondEnd = Distance(start, InRange(start)) > kRestTolerance;
    // Beyond an end the speed dies away much faster, and the spring below can take over.
    velocity_ *= Decay(beyondEnd ? kBrake : kFriction, seconds);
    if (velocity_.Length() < kStopSpeed) velocity_ = {};
    Vector2 scrolled = start + velocity_ * seconds;

    const Vector2 rest = RestingPlace(scrolled);
    // Within the range a fast glide is left alone, and the pull towards the resting place starts
    // once it has slowed down. Beyond an end the pull works at any speed.
    if ((beyondEnd || velocity_.Length() < kSettleSpeed) && Distance(scrolled, rest) > kRestTolerance) {
        if (!beyondEnd) velocity_ = {};
        // The factor is the share of the distance that remains: from 10 units away, a sixtieth of
        // a second leaves about 8.2. The last quarter of a unit is covered at once, as the decay
        // alone would never arrive.
        scrolled = Lerp(rest, scrolled, Distance(scrolled, rest) < kArrivalDistance ? 0 : Decay(kSpring, seconds));
    }
    if (scrolled != start) MoveTo(scrolled);
}

void ScrollView::OnDragPrepare(const PointerEvent& /*event*/) {
    // A press stops the glide even if no drag follows, unless another pointer is dragging.
    if (!drag_) velocity_ = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (drag_ || !IsActive() || !View()) return;
    // Measured from where the press began, so the first OnDrag makes up for the way covered before
    // the drag started.
    const std::optional<Vector2> start = View()->ScreenToLocal(event.pressedAt, event.pressHit.camera);
    if (!start) return;

    // Content that is caught beyond an end counts as having been pulled there.
    lastScrolled_ = Scrolled();
    const Vector2 inRange = InRange(lastScrolled_);
    // Undoes the damping of OnDrag: content caught 35 beyond an end counts as pulled by 100, which
    // OnDrag turns into 35 again, so it does not jump.
    drag_ = Drag{event.pointerId, *start, inRange + (lastScrolled_ - inRange) / kOverpull};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag_ || drag_->pointerId != event.pointerId || !View()) return;
    const std::optional<Vector2> pointer = View()->ScreenToLocal(event.position, event.pressHit.camera);
    if (!pointer) return;
    // Always reckoned from the start of the drag, so rounding does not add up and the damping is
    // not applied twice.
    const Vector2 pulled = drag_->scrolledStart + Opposed(*pointer - drag_->pointerStart);
    MoveTo(Lerp(InRange(pulled), pulled, kOverpull));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // The speed is kept, and Coast carries on with it.
    if (drag_ && drag_->pointerId == event.pointerId) drag_.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!IsActive()) return;

    // Most wheels only turn up and down, so that also serves a view that only scrolls sideways.
    const Vector2 notches(vertical ? event.scroll.x : event.scroll.x - event.scroll.y, -event.scroll.y);
    ScrollTo(Scrolled() + notches * WheelDistance());
}

void ScrollView::ShowOnScrollbars() {
    if (!horizontalScrollbar && !verticalScrollbar) return;
    // A bar that reports the value set here would otherwise lead to ScrollTo, which stops the
    // glide and cuts off any pull beyond an end.
    updatingScrollbars_ = true;
    const Vector2 range = ScrollRange();
    const Vector2 view = View()->Size();
    ShowOn(horizontalScrollbar, lastScrolled_.x, range.x, view.x);
    ShowOn(verticalScrollbar, lastScrolled_.y, range.y, view.y);
    updatingScrollbars_ = false;
}

void ScrollView::FollowHorizontalBar(float value) {
    // The bar's value is a share of the range: 0.5 of 700 scrolls to 350. The other axis keeps its
    // place.
    if (!updatingScrollbars_) ScrollTo({value * ScrollRange().x, Scrolled().y});
}

void ScrollView::FollowVerticalBar(float value) {
    if (!updatingScrollbars_) ScrollTo({Scrolled().x, value * ScrollRange().y});
}

void ScrollView::Describe(Core::TypeBuilder<ScrollView>& type) {
    type.Name("Engine.ScrollView").Base<Behaviour>();
    type.Field("content", &ScrollView::content).Field("wheelStep", &ScrollView::wheelStep);
    type.Field("horizontal", &ScrollView::horizontal).Field("vertical", &ScrollView::vertical);
    type.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    type.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
}
REGISTER_TYPE(ScrollView);

}  // namespace Engine
