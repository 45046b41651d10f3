#pragma once

#include "platform/core/object.h"

namespace Tarn::UI::Tween {

/// What a tween does at the end of a run. The counted kinds raise no events between their runs.
enum class PlayType { Once = 0, Loop = 1, PingPong = 2, PingPongCount = 3, LoopCount = 11 };

/// The pass of the frame that drives a tween.
enum class UpdateType { Frame, LateFrame, FixedStep };

enum class AutoPlayType { None, WhenCreated, WhenEnabled, WhenStarted };

/// A tween's role in showing and hiding a view.
enum class UIControlType { None, Show, Hide, ShowHide };

/// The pointer event on a tween's own object that plays it. The view that it is in does the wiring.
enum class UITriggerType { None, Enter, Leave, Hover, Down, Up, Click, DoubleClick };

void Describe(Core::TypeBuilder<PlayType>& type);
void Describe(Core::TypeBuilder<UpdateType>& type);
void Describe(Core::TypeBuilder<AutoPlayType>& type);
void Describe(Core::TypeBuilder<UIControlType>& type);
void Describe(Core::TypeBuilder<UITriggerType>& type);

}  // namespace Tarn::UI::Tween
