#pragma once

#include "game/input/joystick.h"
#include "platform/core/event.h"

namespace Game {

enum class JoystickType {
    Fixed,     ///< Always shown, in its place.
    Floating,  ///< Appears where the pointer lands.
    Dynamic    ///< Likewise, and trails after a pointer that pulls beyond the threshold.
};
void Describe(Core::TypeBuilder<JoystickType>& type);

/// A stick that belongs to the first pointer to press it, until that lets go or the stick is deactivated.
class VariableJoystick : public Joystick {
public:
    void SetMode(JoystickType joystickType);

    /// Whether a pointer holds it.
    bool IsMoving() const { return isMoving_; }

    /// In radii of the background. Never negative.
    float MoveThreshold() const { return moveThreshold_; }
    void SetMoveThreshold(float threshold) { moveThreshold_ = std::abs(threshold); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    Core::Event<> OnDragStart;
    Core::Event<> OnDragEnd;

    static void Describe(Core::TypeBuilder<VariableJoystick>& type);

protected:
    void SetUp() override;
    void OnDeactivate() override;
    void HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2 radius,
                     const Core::Ref<Engine::Camera>& camera) override;

private:
    bool IsHeldBy(const Engine::PointerEvent& event) const { return isMoving_ && event.pointerId == pointerId_; }
    void Release();

    bool isMoving_ = false;
    float moveThreshold_ = 1;
    JoystickType joystickType_ = JoystickType::Fixed;
    Engine::Vector2 fixedPosition_;
    int pointerId_ = 0;
};

}  // namespace Game
