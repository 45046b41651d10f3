#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// The state behind Time. Only the loop moves it.
struct Clock {
    static Clock& Current();

    /// Starts a frame of that many real seconds.
    void Advance(double seconds);

    /// Enters the next fixed step that this frame owes. When there is none, it returns to the frame and gives false.
    bool NextFixedStep();

    /// Whether `due` has come, forgiving the rounding that sixty sixtieths of a second add up to.
    static bool Reached(double now, double due) { return now >= due - 1e-7; }

    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    double fixedDelta = 0.02;
    float delta = 0;
    float realDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    int fixedSteps = 0;  ///< Those taken in this frame; zero outside them.
    std::array<double, 4> recentFrames{};
};

}  // namespace Engine
