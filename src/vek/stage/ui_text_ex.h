#pragma once

#include <functional>
#include <string>

#include "platform/canvas/text.h"

namespace Vek::Stage::UITextEx {

/// Shows `str` with a roll: from left to right, each character runs through the ten digits, one per frame, before it
/// settles. The label owns the routine, whose first step shows at once. Rolls on one label do not stop each other.
Engine::RoutineHandle PlayRollAnim(Engine::Text& text, std::string str);

/// One such roll, not yet started.
Engine::Routine GetRollAnimEnumerator(Core::Ref<Engine::Text> text, std::string str);

/// Makes a fresh roll each time it is called.
std::function<Engine::Routine()> GetRollAnimEnumerable(const Core::Ref<Engine::Text>& text, std::string str);

}  // namespace Vek::Stage::UITextEx
