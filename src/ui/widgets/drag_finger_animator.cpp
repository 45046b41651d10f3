/*
 * Loops a finger image between two places with a tween sequence. Play ends a running loop, reads
 * both positions once and starts again, so later moves of either end show only after another Play.
 * The sequence handle also serves as the sign that it is playing.
 */
#include "ui/widgets/drag_finger_animator.h"

#include "platform/animation/tweens.h"

namespace {

constexpr float kWaitSeconds = 0.2F;
constexpr float kFadeSeconds = 0.3F;

}  // namespace

void DragFingerAnimator::Play() {
    if (!start || !end) return;
    Stop();
    PlayFingerAnim(start->Position(), end->Position());
}

void DragFingerAnimator::Stop() {
    if (!sequence) return;
    // The handle is emptied before the kill, so IsPlaying is already false while Kill runs.
    std::exchange(sequence, {}).Kill();
    fingerImage->SetColor(Engine::Color::White());
    fingerImage->Owner().SetActive(false);
}

void DragFingerAnimator::PlayFingerAnim(Engine::Vector3 startPos, Engine::Vector3 endPos) {
    // The image and position are captured by value, because the loop outlives this call.
    const auto putBack = [finger = fingerImage, startPos] {
        finger->GetTransform().SetPosition(startPos);
        finger->SetColor(Engine::Color::White());
    };
    // Run at once so the image does not appear at its old place, and again at the start of each
    // round, since the fade leaves it transparent at the end.
    putBack();
    fingerImage->Owner().SetActive(true);
    sequence = Engine::TweenSequence(this)
                   .Call(putBack)
                   .Wait(kWaitSeconds)
                   .Then(Engine::Tweens::MoveTo(fingerImage->GetTransform(), endPos, duration))
                   .Then(Engine::Tweens::FadeTo(fingerImage, 0, kFadeSeconds))
                   .Loops(Engine::Tween::kForever);
}

void DragFingerAnimator::Describe(Core::TypeBuilder<DragFingerAnimator>& type) {
    type.Name("DragFingerAnimator").Base<Behaviour>();
    type.Field("fingerImage", &DragFingerAnimator::fingerImage).Field("start", &DragFingerAnimator::start);
    type.Field("end", &DragFingerAnimator::end).Field("duration", &DragFingerAnimator::duration);
    type.Method("Play", &DragFingerAnimator::Play).Method("Stop", &DragFingerAnimator::Stop);
}
REGISTER_TYPE(DragFingerAnimator);
