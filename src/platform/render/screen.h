#pragma once

#include "platform/scene/maths/vector.h"

/// The surface that the game is shown on, in pixels. It is 1280x720 until a window or a test says otherwise.
namespace Engine::Screen {

int Width();
int Height();
Vector2 Size();

/// For the window, and for tests without one. Throws ArgumentRangeError unless both are positive.
void SetSize(int width, int height);

/// Dots per inch; 0 when unknown.
float Dpi();
void SetDpi(float dpi);

/// Hertz; 0 when unknown.
int RefreshRate();
void SetRefreshRate(int hertz);

/// The window follows this after the frame. F11 switches it too.
bool IsFullScreen();
void SetFullScreen(bool fullScreen);

}  // namespace Engine::Screen
