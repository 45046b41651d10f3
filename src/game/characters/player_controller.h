#pragma once

#include "game/characters/base_movement.h"
#include "game/shell/game_behaviour.h"

namespace Game {

class VariableJoystick;

/// Steers the BaseMovement of its object by the player's input. The window's joystick shows while this is enabled.
class PlayerController : public Universal::GameBehaviour {
public:
    enum class Mode {
        Joystick,   ///< It turns toward the stick, the faster the farther that is pushed sideways.
        PointClick  ///< It turns toward the half of the screen that is pressed.
    };

    /// The one created last.
    static inline Core::Ref<PlayerController> Ins;

    /// That of the hex-jump window; unset without either.
    static Core::Ref<VariableJoystick> joystick();

    /// Changes the speed of time, and the fixed step with it, so that physics stays as smooth in real time.
    void SetTimeScale(float value);

    Mode mode = Mode::Joystick;
    Core::Ref<BaseMovement> character;

    static void Describe(Core::TypeBuilder<PlayerController>& type);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    /// Hooks for the moments at which the player takes hold of the stick and lets go of it.
    virtual void OnDragStart() {}
    virtual void OnDragEnd() {}
};

void Describe(Core::TypeBuilder<PlayerController::Mode>& type);

}  // namespace Game
