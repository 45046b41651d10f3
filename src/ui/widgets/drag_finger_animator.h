#pragma once

#include "platform/animation/tween.h"
#include "platform/canvas/image.h"

/// A hint to drag: over and over, a finger waits at `start`, moves to `end` and fades out.
class DragFingerAnimator : public Engine::Behaviour {
public:
    /// Starts anew, between the places where `start` and `end` are now. Does nothing unless both are set.
    void Play();

    /// Hides the finger, if it is playing.
    void Stop();

    bool IsPlaying() const { return static_cast<bool>(sequence); }

    static void Describe(Core::TypeBuilder<DragFingerAnimator>& type);

    Core::Ref<Engine::Image> fingerImage;
    Core::Ref<Engine::Transform> start;
    Core::Ref<Engine::Transform> end;
    float duration = 1;  ///< Seconds of the move.

private:
    void PlayFingerAnim(Engine::Vector3 startPos, Engine::Vector3 endPos);

    Engine::Tween sequence;
};
