#pragma once

#include "platform/animation/tween.h"
#include "platform/canvas/image.h"

namespace Vek::Stage {

/// An arrow that shoots from `start` to `end`, five times a second. Its picture points right, and its pivot is at its
/// tail. Without an `end` it stays at no width.
class ArrowAnimator : public Engine::Behaviour {
public:
    /// Shows the arrow and starts over.
    void Play();

    Core::Ref<Engine::Image> arrow;
    Core::Ref<Engine::Transform> start;
    Core::Ref<Engine::Transform> end;

    static void Describe(Core::TypeBuilder<ArrowAnimator>& type);

private:
    void Stretch(float share) const;

    Engine::Tween sequence_;
};

}  // namespace Vek::Stage
