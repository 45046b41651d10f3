/*
 * Plays a short pulse on the first haptic device that can rumble, or else on the first game pad
 * that can. The constructor starts SDL's subsystems and opens the device, Tap uses it, and the
 * destructor undoes both in reverse.
 */
#include "platform/host/haptics.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK;
constexpr float kTapStrength = 0.35F;
constexpr Uint32 kTapMilliseconds = 25;

template <auto Close>
struct Closer {
    void operator()(auto* device) const { Close(device); }
};
using Vibrator = std::unique_ptr<SDL_Haptic, Closer<SDL_HapticClose>>;
using Pad = std::unique_ptr<SDL_Joystick, Closer<SDL_JoystickClose>>;

Vibrator OpenVibrator() {
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        Vibrator vibrator(SDL_HapticOpen(index));
        // A device that opens but cannot rumble is closed as the loop moves on.
        if (vibrator && SDL_HapticRumbleInit(vibrator.get()) == 0) return vibrator;
    }
    return nullptr;
}

Pad OpenPad() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        Pad pad(SDL_JoystickOpen(index));
        if (pad && SDL_JoystickHasRumble(pad.get())) return pad;
    }
    return nullptr;
}

}  // namespace

struct Haptics::Motors {
    Vibrator vibrator = OpenVibrator();
    // Declared after `vibrator`, whose result it reads.
    Pad pad = vibrator ? nullptr : OpenPad();
};

Haptics::Haptics() {
    if (SDL_InitSubSystem(kSubsystems) == 0) motors_ = std::make_unique<Motors>();
}

Haptics::~Haptics() {
    if (!motors_) return;
    // The devices must be closed while their subsystems still run.
    motors_.reset();
    SDL_QuitSubSystem(kSubsystems);
}

void Haptics::Tap() {
    constexpr auto kPadStrength = static_cast<Uint16>(kTapStrength * SDL_MAX_UINT16);
    if (!motors_) return;
    if (motors_->vibrator) SDL_HapticRumblePlay(motors_->vibrator.get(), kTapStrength, kTapMilliseconds);
    // Leaves the low-frequency motor still, and runs the other at 22937 of 65535.
    if (motors_->pad) SDL_JoystickRumble(motors_->pad.get(), 0, kPadStrength, kTapMilliseconds);
}

}  // namespace Engine
