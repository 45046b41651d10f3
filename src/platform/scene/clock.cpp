#include "platform/scene/clock.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

constexpr double kLongestFrame = 1.0 / 3;
constexpr double kLongestRealFrame = 1e9;
constexpr int kMostFixedSteps = 64;

constinit Clock current;

}  // namespace

Clock& Clock::Current() {
    return current;
}

void Clock::Advance(double seconds) {
    seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongestRealFrame) : 0;
    const double counted = std::min(seconds, kLongestFrame);

    // A moving average hands out each frame's time in equal shares, so nothing is gained or lost.
    if (frame == 0) recentFrames.fill(counted);
    recentFrames[frame % recentFrames.size()] = counted;
    const double average = std::accumulate(recentFrames.begin(), recentFrames.end(), 0.0) / recentFrames.size();

    ++frame;
    realNow += seconds;
    now += counted * scale;
    realDelta = static_cast<float>(seconds);
    delta = static_cast<float>(counted * scale);
    smoothDelta = static_cast<float>(average * scale);
}

bool Clock::NextFixedStep() {
    if (fixedSteps == kMostFixedSteps) {
        fixedNow = now;  // Catching up would only make the next frame longer still.
    } else if (Reached(now, fixedNow + fixedDelta)) {
        fixedNow += fixedDelta;
        ++fixedSteps;
        return true;
    }
    fixedSteps = 0;
    return false;
}

}  // namespace Engine
