/*
 * Attaches a virtual SDL joystick, or none, and watches what the haptic controller does with an
 * impact. The pad's rumble callback gets a pointer to its counter, so each pulse shows up as a
 * number to compare.
 */
#include "foundation/components/haptic_controller.h"

#include <SDL2/SDL.h>

#include "support/engine_test.h"

namespace {

using HapticControllerTest = Testing::EngineTest;

/// A game pad that SDL takes for real, and that counts its pulses.
class VirtualPad {
public:
    VirtualPad() {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // The callback writes through this pointer, so the pad must stay where it was built while
        // it is attached.
        pad.userdata = &pulses;
        pad.Rumble = [](void* count, Uint16 low, Uint16 high) {
            // A rumble with both strengths at zero is a stop, so it is not counted as a pulse.
            if (low + high > 0) ++*static_cast<int*>(count);
            return 0;
        };
        SDL_JoystickAttachVirtualEx(&pad);
    }
    ~VirtualPad() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

    int pulses = 0;
};

TEST_F(HapticControllerTest, PulsesOnlyWhileVibrateIsSet) {
    VirtualPad pad;
    // The virtual pad is one of the joysticks counted here, so a second one must be real.
    if (SDL_NumJoysticks() > 1) GTEST_SKIP() << "A real pad would get the pulse";
    const auto controller = Spawn<HapticController>();
    EXPECT_EQ(HapticController::Instance(), controller);
    controller->Impact();
    EXPECT_EQ(pad.pulses, 0);
    controller->Vibrate = true;
    controller->Impact();
    EXPECT_EQ(pad.pulses, 1);
    Engine::DestroyNow(controller);
}

TEST_F(HapticControllerTest, IsSilentWithoutADeviceAndLetsGoWhenDestroyed) {
    const auto controller = Spawn<HapticController>();
    controller->Vibrate = true;
    controller->Impact();
    EXPECT_THAT(log.Messages(Core::LogLevel::Warning), testing::IsEmpty());
    Engine::DestroyNow(controller);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0U);
    EXPECT_FALSE(HapticController::Instance());
}

}  // namespace
