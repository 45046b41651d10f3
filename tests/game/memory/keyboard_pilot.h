#pragma once

#include "platform/scene/maths/vector.h"

namespace Testing {

/// Where the board nearest to the player is that has, or has not, the target image of the memory challenge.
Engine::Vector3 NearestBoard(bool matching);

/// Plays the memory challenge by W, A and D: call it before each frame. While the target shows, it walks to the nearest
/// board that matches, or that does not; at any other time it lets go of the keys.
void WalkToBoard(bool matching);

}  // namespace Testing
