#pragma once

#include "platform/core/object.h"

namespace Engine {

/// How progress is spread over time. "In" starts gently, "Out" ends gently. Back and Elastic overshoot.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};
void Describe(Core::TypeBuilder<Ease>& type);

/// The progress at `t`, which runs from 0 to 1 and is not clamped. The Expo kinds miss their gentle end by 1/1024.
float Eased(Ease ease, float t);

}  // namespace Engine
