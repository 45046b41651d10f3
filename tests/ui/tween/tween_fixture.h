#pragma once

#include "support/engine_test.h"
#include "support/is_near.h"
#include "ui/tween/tween.h"

namespace Tarn::UI::Tween {

using namespace Testing;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

/// Frames of a quarter of a second, which add up without rounding, and an object to animate.
class TweenFixture : public EngineTest {
protected:
    TweenFixture() { frameTime = 0.25; }

    /// The box's x after each of that many frames.
    std::vector<float> Track(int frames) {
        std::vector<float> track;
        for (int i = 0; i < frames; ++i) {
            Step();
            track.push_back(box->Position().x);
        }
        return track;
    }

    /// A tween of the box, not yet playing, from x = 0 to 4 in a second.
    Ref<TweenPosition> Slide() {
        const Ref<TweenPosition> tween = object->AddComponent<TweenPosition>();
        tween->To = {4, 0, 0};
        return tween;
    }

    Ref<SceneObject> object = SceneObject::Create("Box");
    Ref<Transform> box = object->GetTransform();
};

}  // namespace Tarn::UI::Tween
