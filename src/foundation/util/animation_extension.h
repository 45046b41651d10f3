#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/clip_player.h"

/// Helpers on a ClipPlayer.
namespace Tarn::Util::AnimationExtension {

using Engine::ClipPlayer;

/// Both change the clip itself, and so all who play it. They throw Core::KeyNotFoundError for an unknown clip.
/// RemoveEvent removes the first event that calls the method, if there is one.
void AddEvent(ClipPlayer& animation, std::string_view clipName, std::string methodName, float time);
void RemoveEvent(ClipPlayer& animation, std::string_view clipName, std::string_view methodName);

/// For the default clip. Both throw Core::InvalidOperationError when there is none.
void SetSpeed(ClipPlayer& animation, float speed);
void SetTime(ClipPlayer& animation, float time);

/// The clip of the first of the heaviest enabled states; null when none has any weight.
std::shared_ptr<Engine::Clip> GetPlayingClip(ClipPlayer& animation);

}  // namespace Tarn::Util::AnimationExtension
