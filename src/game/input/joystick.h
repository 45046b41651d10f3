#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/late_press_handler.h"
#include "platform/scene/behaviour.h"

namespace Game {

enum class AxisOptions { Both, Horizontal, Vertical };
void Describe(Core::TypeBuilder<AxisOptions>& type);

/// An on-screen stick, whose input lies in the unit circle. It takes the presses on any graphic on or below its object,
/// including one that was already held when it appeared.
class Joystick : public Engine::Behaviour,
                 public Engine::LatePressHandler,
                 public Engine::DragHandler,
                 public Engine::PointerUpHandler {
public:
    /// From -1 to 1, after snapping.
    float Horizontal() const;
    float Vertical() const;
    Engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    /// How far the handle travels, as a share of the background's half size. Never negative.
    float HandleRange() const { return handleRange_; }
    void SetHandleRange(float range) { handleRange_ = std::abs(range); }

    /// An input no longer than this counts as none. Never negative.
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float zone) { deadZone_ = std::abs(zone); }

    void OnPointerDown(const Engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { Center(); }
    bool WaitsForDragThreshold() const override { return false; }

    AxisOptions axisOptions = AxisOptions::Both;

    /// Whether that axis reports only -1, 0 and 1.
    bool snapX = false;
    bool snapY = false;

    float speed = 1;  ///< Multiplies the input before it is limited.
    Core::Ref<Engine::UiRect> background;
    Core::Ref<Engine::UiRect> handle;  ///< A child of the background.

    static void Describe(Core::TypeBuilder<Joystick>& type);

protected:
    void OnBegin() override { SetUpOnce(); }

    /// Applies the dead zone and the rim to the input, whose length and direction these are.
    virtual void HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2 radius,
                             const Core::Ref<Engine::Camera>& camera);

    /// The offset that puts the background under a screen point; zero when that misses the joystick's plane.
    Engine::Vector2 ScreenPointToAnchoredPosition(Engine::Vector2 screenPosition) const;

    /// Lets go of the handle.
    void Center();

    /// Finds the canvas and centres the parts. It runs once: on beginning, or on a press that comes before that, as one
    /// can in the frame after the stick has appeared.
    virtual void SetUp();
    void SetUpOnce();

private:
    Engine::Vector2 FormatInput(Engine::Vector2 input) const;
    float SnapFloat(float value, AxisOptions snapAxis) const;

    float handleRange_ = 1;
    float deadZone_ = 0;
    Core::Ref<Engine::UiRect> baseRect_;
    Core::Ref<Engine::Canvas> canvas_;
    Core::Ref<Engine::Camera> cam_;
    Engine::Vector2 input_;
};

/// A stick that stays where it is.
class FixedJoystick : public Joystick {
public:
    static void Describe(Core::TypeBuilder<FixedJoystick>& type);
};

}  // namespace Game
