#pragma once

#include <cstdint>

/// The clocks of the running Loop, in seconds. They move only when the loop is stepped, by what it is handed.
namespace Engine::Time {

/// Scaled time since the start, and the length of this frame. Inside a fixed step they are that step's. A frame counts
/// for at most a third of a real second, so a stall does not make the world leap.
double Now();
float Delta();

/// The same, neither scaled nor limited.
double RealNow();
float RealDelta();

/// Delta, evened out over the last few frames in a way that keeps their sum.
float SmoothDelta();

/// The number of the current frame; 0 before the first.
std::int64_t FrameCount();

/// How fast scaled time runs; 0 stops it. A negative or non-finite scale throws ArgumentRangeError.
float Scale();
void SetScale(float scale);

/// The length of a fixed step in scaled time, 0.02 at first. It is kept between 0.0001 and 10.
float FixedDelta();
void SetFixedDelta(float seconds);

/// How far the frame is between the last fixed step and the next, from 0 to 1, for smoothing what those steps move.
float FixedStepFraction();

}  // namespace Engine::Time
