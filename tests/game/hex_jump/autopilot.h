#pragma once

#include <string>

#include "platform/scene/maths/vector.h"

namespace Testing {

/// Clicks the middle of the canvas object with that name or path.
void ClickOn(const std::string& nameOrPath);

/// A player of the hex-jump mode who heads for intact tiles. It acts through the pointer alone, and no more often than
/// a person could.
class Autopilot {
public:
    /// Call this before each frame. It does nothing unless the joystick is showing.
    void Steer();

private:
    bool holding_ = false;
    double nextLook_ = 0;
};

}  // namespace Testing
