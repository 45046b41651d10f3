/*
 * Turns presses, drags and arrow keys into a share of a track from 0 to 1, and shows it by moving
 * the anchors of a handle or a fill. Pointer input passes through PointerShare and the derived
 * SetShare to SetValue, which limits the value and hands it to Change. Change stores it, redraws
 * and raises the event, in that order. A handle that has a length uses up part of the track, so
 * the value runs over the remaining 1 - HandleLength(), both when input is read and when the
 * handle is placed.
 */
#include "platform/canvas/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/image.h"

namespace Engine {
namespace {

bool IsHorizontal(SlideDirection direction) {
    return direction == SlideDirection::Right || direction == SlideDirection::Left;
}

// Anchors and local coordinates grow rightward and upward, so Left and Down are mirrored.
bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::Left || direction == SlideDirection::Down;
}

float Along(SlideDirection direction, Vector2 vector) {
    return IsHorizontal(direction) ? vector.x : vector.y;
}

}  // namespace

void TrackControl::OnActivate() {
    Control::OnActivate();
    ShowValue();
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const std::optional<float> share = PointerShare(event);
    if (!share) return;

    // A handle that is taken hold of does not jump; a press beside it brings its middle there.
    const bool onHandle = handle && handle->ContainsScreenPoint(event.position, event.pressHit.camera);
    // With a length of 0.2 and a share of 0.5 the handle starts at 0.4. Taking hold at 0.45 gives
    // a grip of 0.05, and OnDrag then finds (0.45 - 0.05) / 0.8 = 0.5, so nothing moves.
    grip_ = onHandle ? *share - Share() * (1 - HandleLength()) : HandleLength() / 2;
    if (!onHandle) OnDrag(event);
}

void TrackControl::OnDrag(const PointerEvent& event) {
    const std::optional<float> share = PointerShare(event);
    // A handle as long as the track has no room to move, and would make the divisor zero. The
    // result may lie outside 0 to 1 when the pointer is past an end; the setters clamp it.
    if (share && IsUsable() && HandleLength() < 1) SetShare((*share - grip_) / (1 - HandleLength()));
}

void TrackControl::OnMove(const MoveEvent& event) {
    // Negated for Left and Down, so that the key pointing the way the value grows raises it. Keys
    // across the track give 0 and are ignored.
    const float steps = Along(direction, IsReversed(direction) ? -event.direction : event.direction);
    if (IsUsable() && steps != 0) SetShare(Share() + steps * KeyStep());
}

Ref<UiRect> TrackControl::Track() const {
    const Ref<UiRect> track = handle ? handle->Parent() : Ref<UiRect>();
    return track ? track : Ref<UiRect>(GetUiRect());
}

void TrackControl::ShowValue() {
    const float start = Share() * (1 - HandleLength());
    if (handle) Span(*handle, start, start + HandleLength());
}

void TrackControl::Change(float& stored, float value) {
    // Until the control is loaded the value is only stored, without a redraw or an event;
    // OnActivate shows it later. Showing comes before the event, so listeners find the handle
    // already in place.
    if (std::exchange(stored, value) == value || !IsLoaded()) return;
    ShowValue();
    onValueChanged.Raise(value);
}

void TrackControl::Span(UiRect& rect, float from, float to) const {
    // Mirroring also swaps the ends to keep min below max: 0.2 to 0.5 becomes 0.5 to 0.8.
    const float min = IsReversed(direction) ? 1 - to : from;
    const float max = IsReversed(direction) ? 1 - from : to;
    const bool horizontal = IsHorizontal(direction);
    rect.SetAnchorMin(horizontal ? Vector2(min, rect.AnchorMin().y) : Vector2(rect.AnchorMin().x, min));
    rect.SetAnchorMax(horizontal ? Vector2(max, rect.AnchorMax().y) : Vector2(rect.AnchorMax().x, max));
}

std::optional<float> TrackControl::PointerShare(const PointerEvent& event) const {
    const Ref<UiRect> track = Track();
    // The camera of the press is used, not that of the current hit, so a drag keeps its measure
    // when the pointer leaves the control.
    const std::optional<Vector2> local = track->ScreenToLocal(event.position, event.pressHit.camera);
    const float length = Along(direction, track->Size());
    if (!local || length <= 0) return std::nullopt;
    // Subtracting the minimum makes the share start at the edge of the track, wherever its local
    // origin lies.
    const float share = Along(direction, *local - track->LocalRect().Min()) / length;
    return IsReversed(direction) ? 1 - share : share;
}

void Describe(Core::TypeBuilder<SlideDirection>& type) {
    using enum SlideDirection;
    type.Name("Engine.SlideDirection").Enumerators({{"Right", Right}, {"Left", Left}, {"Up", Up}, {"Down", Down}});
}

void TrackControl::Describe(Core::TypeBuilder<TrackControl>& type) {
    type.Name("Engine.TrackControl").Base<Control>();
    type.Field("direction", &TrackControl::direction).Field("handle", &TrackControl::handle);
    type.Field("onValueChanged", &TrackControl::onValueChanged);
}

void Slider::SetValue(float value) {
    // Before loading, the range may not be set yet and clamping could lose the value; OnLoaded
    // applies the limits then.
    if (IsLoaded()) value = Allowed(value);
    Change(value_, value);
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    if (!IsLoaded()) return;
    SetValue(value_);
    // The value can stay the same while its share changes, and Change then does not redraw: 5 is
    // at 0.5 in 0 to 10, but at 0.25 in 0 to 20.
    ShowValue();
}

void Slider::OnLoaded() {
    TrackControl::OnLoaded();
    // Written directly rather than through SetValue, so that loading raises no event.
    value_ = Allowed(value_);
}

float Slider::Allowed(float value) const {
    if (std::isnan(value)) return minValue_;
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return Clamp(integersOnly ? std::nearbyint(value) : value, minValue_, maxValue_);
}

float Slider::KeyStep() const {
    // One whole number per key press: a range of 0 to 5 gives 0.2. An empty range takes the
    // default step, which avoids dividing by zero.
    return integersOnly && maxValue_ > minValue_ ? 1 / (maxValue_ - minValue_) : TrackControl::KeyStep();
}

Ref<UiRect> Slider::Track() const {
    return !handle && fill && fill->Parent() ? fill->Parent() : TrackControl::Track();
}

void Slider::ShowValue() {
    TrackControl::ShowValue();
    if (!fill) return;
    const Ref<Image> image = fill->GetComponent<Image>();
    // A filled image keeps its rectangle and changes only the amount that is drawn.
    if (image && image->Mode() == ImageMode::Filled) {
        image->SetFillAmount(Share());
    } else {
        Span(*fill, 0, Share());
    }
}

void Slider::Describe(Core::TypeBuilder<Slider>& type) {
    type.Name("Engine.Slider").Base<TrackControl>();
    type.Property("minValue", &Slider::MinValue,
                  [](Slider& slider, float min) { slider.SetRange(min, slider.maxValue_); });
    type.Property("maxValue", &Slider::MaxValue,
                  [](Slider& slider, float max) { slider.SetRange(slider.minValue_, max); });
    type.Field("integersOnly", &Slider::integersOnly).Field("fill", &Slider::fill);
    type.Property("value", &Slider::Value, &Slider::SetValue);
}
REGISTER_TYPE(Slider);

void Scrollbar::SetValue(float value) {
    Change(value_, ClampUnit(value));
}

void Scrollbar::SetHandleLength(float length) {
    handleLength_ = ClampUnit(length);
    // Only the handle is laid out again; the value stays, so no event is raised.
    if (IsLoaded()) ShowValue();
}

void Scrollbar::Describe(Core::TypeBuilder<Scrollbar>& type) {
    type.Name("Engine.Scrollbar").Base<TrackControl>();
    type.Property("value", &Scrollbar::Value, &Scrollbar::SetValue);
    type.Property("handleLength", &Scrollbar::HandleLength, &Scrollbar::SetHandleLength);
}
REGISTER_TYPE(Scrollbar);

}  // namespace Engine
