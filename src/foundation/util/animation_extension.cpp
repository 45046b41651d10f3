#include "foundation/util/animation_extension.h"

#include <algorithm>

namespace Tarn::Util::AnimationExtension {

void AddEvent(ClipPlayer& animation, std::string_view clipName, std::string methodName, float time) {
    animation.State(clipName).clip->events.push_back({time, std::move(methodName), {}});
}

void RemoveEvent(ClipPlayer& animation, std::string_view clipName, std::string_view methodName) {
    std::vector<Engine::ClipEvent>& events = animation.State(clipName).clip->events;
    const auto found = std::ranges::find(events, methodName, &Engine::ClipEvent::call);
    if (found != events.end()) events.erase(found);
}

void SetSpeed(ClipPlayer& animation, float speed) {
    animation.DefaultState().speed = speed;
}

void SetTime(ClipPlayer& animation, float time) {
    animation.DefaultState().time = time;
}

std::shared_ptr<Engine::Clip> GetPlayingClip(ClipPlayer& animation) {
    std::shared_ptr<Engine::Clip> playing;
    float heaviest = 0;
    for (const Engine::ClipState& state : animation.States()) {
        if (state.enabled && state.weight > heaviest) {
            heaviest = state.weight;
            playing = state.clip;
        }
    }
    return playing;
}

}  // namespace Tarn::Util::AnimationExtension
