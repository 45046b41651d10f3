/*
 * Answers every query from the Clock that is current at the moment of the call, keeping no state
 * here. While fixedSteps is above zero, Now and Delta switch to the fixed clock.
 */
#include "platform/scene/time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/error.h"
#include "platform/scene/clock.h"

namespace Engine {

double Time::Now() {
    const Clock& clock = Clock::Current();
    return clock.fixedSteps > 0 ? clock.fixedNow : clock.now;
}

float Time::Delta() {
    const Clock& clock = Clock::Current();
    return clock.fixedSteps > 0 ? FixedDelta() : clock.delta;
}

double Time::RealNow() {
    return Clock::Current().realNow;
}

float Time::RealDelta() {
    return Clock::Current().realDelta;
}

float Time::SmoothDelta() {
    return Clock::Current().smoothDelta;
}

std::int64_t Time::FrameCount() {
    return Clock::Current().frame;
}

float Time::Scale() {
    return Clock::Current().scale;
}

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) throw Core::ArgumentRangeError("The time scale must be zero or more");
    Clock::Current().scale = scale;
}

float Time::FixedDelta() {
    return static_cast<float>(Clock::Current().fixedDelta);
}

void Time::SetFixedDelta(float seconds) {
    // A NaN fails the comparison and becomes 0.0001 too, so no zero step set here reaches the
    // division in FixedStepFraction.
    Clock::Current().fixedDelta = seconds > 0.0001F ? std::min(seconds, 10.0F) : 0.0001;
}

float Time::FixedStepFraction() {
    const Clock& clock = Clock::Current();
    // With now 1.05, fixedNow 1.04 and a step of 0.02 this gives 0.5.
    return static_cast<float>(std::clamp((clock.now - clock.fixedNow) / clock.fixedDelta, 0.0, 1.0));
}

}  // namespace Engine
