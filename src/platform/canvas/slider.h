#pragma once

#include "platform/canvas/control.h"
#include "platform/scene/bound_event.h"

namespace Engine {

/// The way in which the value of a slider or a scrollbar grows.
enum class SlideDirection { Right, Left, Up, Down };
void Describe(Core::TypeBuilder<SlideDirection>& type);

/// What sliders and scrollbars share: a value that the pointer and the arrow keys move along a track.
class TrackControl : public Control, public DragHandler, public MoveHandler {
public:
    void OnActivate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool WaitsForDragThreshold() const override { return false; }
    void OnMove(const MoveEvent& event) override;

    static void Describe(Core::TypeBuilder<TrackControl>& type);

    SlideDirection direction = SlideDirection::Right;
    Ref<UiRect> handle;  ///< Moved through its anchors, so its parent is the track.
    BoundEvent<float> onValueChanged;

protected:
    /// Where the value lies in its range, from 0 to 1.
    virtual float Share() const = 0;
    virtual void SetShare(float share) = 0;

    /// The share that an arrow key moves it, and the share of the track that the handle covers.
    virtual float KeyStep() const { return 0.1F; }
    virtual float HandleLength() const { return 0; }

    /// The rectangle along which the pointer is measured.
    virtual Ref<UiRect> Track() const;
    virtual void ShowValue();

    /// Stores the value and, if it is another, shows it and raises onValueChanged.
    void Change(float& stored, float value);

    /// Anchors `rect` over that stretch of its parent along the direction. Across, its anchors stay.
    void Span(UiRect& rect, float from, float to) const;

private:
    std::optional<float> PointerShare(const PointerEvent& event) const;

    float grip_ = 0;  ///< From the start of the handle to where it is held, as a share of the track.
};

/// A value in a range, shown by a fill, a handle or both. One that is not interactable serves as a progress bar.
class Slider : public TrackControl {
public:
    /// Kept in the range, and rounded if it takes whole numbers. A change raises onValueChanged.
    float Value() const { return value_; }
    void SetValue(float value);

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float min, float max);

    void OnLoaded() override;

    static void Describe(Core::TypeBuilder<Slider>& type);

    bool integersOnly = false;

    /// Stretched over its parent as far as the value goes; if it has a filled image, that is filled instead.
    Ref<UiRect> fill;

protected:
    float Share() const override { return ShareBetween(minValue_, maxValue_, value_); }
    void SetShare(float share) override { SetValue(Lerp(minValue_, maxValue_, share)); }
    float KeyStep() const override;
    Ref<UiRect> Track() const override;
    void ShowValue() override;

private:
    float Allowed(float value) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};

/// A handle of some length that slides along its parent.
class Scrollbar : public TrackControl {
public:
    /// Kept between 0 and 1. A change raises onValueChanged.
    float Value() const { return value_; }
    void SetValue(float value);

    /// The share of the track that the handle covers.
    float HandleLength() const override { return handleLength_; }
    void SetHandleLength(float length);

    static void Describe(Core::TypeBuilder<Scrollbar>& type);

protected:
    float Share() const override { return value_; }
    void SetShare(float share) override { SetValue(share); }

private:
    float value_ = 0;
    float handleLength_ = 0.2F;
};

}  // namespace Engine
