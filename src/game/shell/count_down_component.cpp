/*
 * Counts down whole seconds in a routine that runs once a frame, showing each number as it is
 * reached and shrinking the image's fill. It starts by itself on activation if `AutoStart` is set,
 * or through StartCountDown, and raises `OnEnd` after the last frame.
 */
#include "game/shell/count_down_component.h"

#include "platform/animation/tween_player.h"
#include "platform/scene/time.h"
#include "vek/stage/behaviour_extend.h"

using namespace Engine;

void CountDownComponent::OnCreate() {
    audioSource = GetComponent<AudioSource>();
}

void CountDownComponent::OnActivate() {
    if (AutoStart) StartCountDown(time);
}

void CountDownComponent::StartCountDown(int second) {
    Vek::Stage::BehaviourExtend::ReStartRoutine(*this, CountDown(second));
}

Routine CountDownComponent::CountDown(int second) {
    const auto total = static_cast<float>(second);
    float timer = total;
    for (int count = second;;) {
        timer -= Time::Delta();
        // Counting down from 3, it shows 3 in the first frame that takes time off, 2 and 1 as the
        // timer drops below them, and 0 in the frame that ends it.
        if (timer < static_cast<float>(count)) ShowNumber(count--);
        // The check avoids a division by zero when the count starts at 0.
        image->SetFillAmount(second > 0 ? timer / total : 0);
        if (timer < 0) break;
        co_await NextFrame();
    }
    OnEnd.Raise();
}

void CountDownComponent::ShowNumber(int count) {
    text->SetText(std::to_string(count));
    if (const Ref<TweenPlayer> pop = text->GetComponent<TweenPlayer>()) pop->Restart();
    if (audioSource) audioSource->Play();
}

void CountDownComponent::Describe(Core::TypeBuilder<CountDownComponent>& type) {
    type.Name("CountDownComponent").Base<Behaviour>();
    type.Field("image", &CountDownComponent::image);
    type.Field("text", &CountDownComponent::text);
    type.Field("time", &CountDownComponent::time);
    type.Field("AutoStart", &CountDownComponent::AutoStart);
    type.Field("OnEnd", &CountDownComponent::OnEnd);
    type.Method("StartCountDown", &CountDownComponent::StartCountDown, {"second"});
}
REGISTER_TYPE(CountDownComponent);
