/*
 * Keeps the surface's settings in one State that the loop hands out as a service. The functions
 * here only read and write it, so a setter acts on no window by itself.
 */
#include "platform/render/screen.h"

#include "platform/core/error.h"
#include "platform/scene/loop.h"

namespace Engine::Screen {
namespace {

struct State {
    int width = 1280;
    int height = 720;
    float dpi = 0;
    int refreshRate = 0;
    bool fullScreen = false;
};

State& Current() {
    return Loop::Service<State>();
}

}  // namespace

int Width() {
    return Current().width;
}

int Height() {
    return Current().height;
}

Vector2 Size() {
    // As floats, so that a ratio taken from it keeps its fraction: 1280 / 720 gives 1.78, not 1.
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

void SetSize(int width, int height) {
    // Tested before either is stored, so a refused size such as 0x600 leaves the old one whole.
    if (width < 1 || height < 1) throw Core::ArgumentRangeError("The screen needs a positive width and height");
    Current().width = width;
    Current().height = height;
}

float Dpi() {
    return Current().dpi;
}

void SetDpi(float dpi) {
    Current().dpi = dpi;
}

int RefreshRate() {
    return Current().refreshRate;
}

void SetRefreshRate(int hertz) {
    Current().refreshRate = hertz;
}

bool IsFullScreen() {
    return Current().fullScreen;
}

void SetFullScreen(bool fullScreen) {
    Current().fullScreen = fullScreen;
}

}  // namespace Engine::Screen
