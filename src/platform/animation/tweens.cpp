/*
 * Builds the ready-made tweens on top of Start, which creates a timeline and gives it a length and
 * a `begin` callback. That callback reads the starting value when the delay is over and returns
 * the function that shows each progress. Shake plans its turning points in advance, while a punch
 * is computed from progress alone.
 */
#include "platform/animation/tweens.h"

#include <algorithm>

#include "platform/animation/timeline.h"
#include "platform/core/random.h"

namespace Engine::Tweens {
namespace {

int SwingCount(float swingsPerSecond, float seconds) {
    constexpr float kFewest = 2;
    constexpr float kMost = 10000;
    // At 10 swings a second, 0.5 seconds gives 5 and 0.1 seconds gives the minimum of 2. The upper
    // bound keeps the cast in range and limits the list that a shake allocates.
    return static_cast<int>(std::min(kMost, std::max(kFewest, swingsPerSecond * seconds)));
}

/// The turning points of a shake, from rest to rest.
std::vector<Vector3> ShakeOffsets(Vector3 reach, float seconds, ShakeStyle style) {
    const int swings = SwingCount(style.swingsPerSecond, seconds);
    Core::Random random;
    std::vector<Vector3> offsets(1);
    float angle = random.Range(0.0F, 360.0F);
    // Together with the rest at either end this makes one point more than there are swings: 5
    // swings have 6 points, 4 of them jolts.
    for (int swing = 1; swing < swings; ++swing) {
        // Half a turn sends each jolt roughly opposite to the one before.
        angle += 180 + random.Range(-style.scatter, style.scatter);
        const Vector3 spin(0, random.Range(-style.scatter, style.scatter), angle);
        const Vector3 jolt = Quaternion::FromEuler(spin) * Vector3::Right() * reach;

        // Stretched to full reach, so that a shake along one axis is as strong as any other.
        const float longest = std::max({std::abs(reach.x), std::abs(reach.y), std::abs(reach.z)});
        // With a reach of (2, 0, 0), a jolt of (1, 0, 0) is stretched to (2, 0, 0). The clamp then
        // holds the other axes to their own reach, and the absolute values let a negative reach
        // work like a positive one.
        const Vector3 full = Max(Min(jolt.Normalized() * longest, Abs(reach)), -Abs(reach));
        // For 5 swings the factors are 1, 0.8, 0.6 and 0.4.
        offsets.push_back(style.diesDown ? full * (1 - static_cast<float>(swing - 1) / static_cast<float>(swings))
                                         : full);
    }
    offsets.emplace_back();
    return offsets;
}

}  // namespace

Tween Start(const Ref<SceneItem>& target, float seconds, std::function<Show()> begin) {
    const Ref<Timeline> timeline = Timeline::Start(target);
    timeline->passSeconds = std::max(0.0F, seconds);
    timeline->begin = std::move(begin);
    return Tween(timeline);
}

Tween MoveTo(const Ref<Transform>& target, Vector3 position, float seconds) {
    return To(target, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween MoveToLocalHeight(const Ref<Transform>& target, float height, float seconds) {
    const auto get = [](Transform& transform) { return transform.LocalPosition().y; };
    const auto set = [](Transform& transform, float y) {
        // Read anew at each step, so that something else may move x and z meanwhile.
        const Vector3 position = transform.LocalPosition();
        transform.SetLocalPosition({position.x, y, position.z});
    };
    return To(target, get, set, height, seconds);
}

Tween ScaleTo(const Ref<Transform>& target, Vector3 scale, float seconds) {
    return To(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Shake(const Ref<Transform>& target, Vector3 reach, float seconds, ShakeStyle style) {
    const auto begin = [=]() -> Show {
        // Rest and offsets are fixed when the tween begins, so further passes repeat the same
        // shake.
        return [target, rest = target->LocalPosition(), offsets = ShakeOffsets(reach, seconds, style)](float progress) {
            const float place = ClampUnit(progress) * static_cast<float>(offsets.size() - 1);
            // With 6 points, progress 0.5 is place 2.5, halfway from point 2 to point 3. At
            // progress 1 the place is 5, and the limit of 4 keeps `swing + 1` inside the list.
            const std::size_t swing = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            target->SetLocalPosition(rest +
                                     Lerp(offsets[swing], offsets[swing + 1], place - static_cast<float>(swing)));
        };
    };
    return Start(target, seconds, begin).WithEase(Ease::Linear);
}

float PunchAt(float progress, float seconds, PunchStyle style) {
    // The ends are exactly 0, which the sine would miss by rounding.
    if (progress <= 0 || progress >= 1) return 0;
    const auto swings = static_cast<float>(SwingCount(style.swingsPerSecond, seconds));
    const float firstPeak = 0.5F / swings;
    // With 5 swings the first peak is at 0.1, where sine and fade are both 1. At 0.3 the sine is
    // -1 and the fade 0.7 / 0.9, about -0.78 in all. There are at least 2 swings, so the divisor
    // is 0.75 or more.
    const float wave = std::sin(progress * swings * kPi) * std::min(1.0F, (1 - progress) / (1 - firstPeak));
    return wave < 0 ? wave * ClampUnit(style.rebound) : wave;
}

Tween PunchScale(const Ref<Transform>& target, Vector3 amount, float seconds, PunchStyle style) {
    const auto begin = [=]() -> Show {
        return [=, rest = target->LocalScale()](float progress) {
            target->SetLocalScale(rest + amount * PunchAt(progress, seconds, style));
        };
    };
    return Start(target, seconds, begin).WithEase(Ease::Linear);
}

void RewindAll(const Ref<SceneItem>& target) {
    // The oldest tween is rewound last, so its starting value is the one that remains where
    // several change the same thing. Of returns a separate list, which callbacks cannot alter.
    for (const Ref<Timeline>& timeline : Timeline::Of(target)) Tween(timeline).Rewind();
}

void KillAll(const Ref<SceneItem>& target) {
    for (const Ref<Timeline>& timeline : Timeline::Of(target)) Tween(timeline).Kill();
}

}  // namespace Engine::Tweens
