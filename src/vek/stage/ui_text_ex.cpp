/*
 * Rolls a label's text into place with a coroutine that rewrites the whole string at every step.
 */
#include "vek/stage/ui_text_ex.h"

#include "platform/core/text.h"

namespace Vek::Stage::UITextEx {

using namespace Engine;

RoutineHandle PlayRollAnim(Text& text, std::string str) {
    return text.StartRoutine(GetRollAnimEnumerator(text, std::move(str)));
}

// Both parameters are taken by value: the coroutine keeps them across frames, long after the
// caller's arguments are gone.
Routine GetRollAnimEnumerator(Ref<Text> text, std::string str) {
    std::u16string shown = Core::Text::ToUtf16(str);
    for (char16_t& place : shown) {
        // Eleven steps per place: "42" shows 02, 12 and so on to 92, then 42, then 40 to 49, and
        // 42 again.
        const std::u16string steps = std::u16string(u"0123456789") + place;
        for (const char16_t step : steps) {
            place = step;
            text->SetText(Core::Text::ToUtf8(shown));
            co_await NextFrame();
        }
    }
}

std::function<Routine()> GetRollAnimEnumerable(const Ref<Text>& text, std::string str) {
    return [text, str = std::move(str)] { return GetRollAnimEnumerator(text, str); };
}

}  // namespace Vek::Stage::UITextEx
