/*
 * Picks a random remark for an event from comma-separated lists, and describes the types that hold
 * them.
 */
#include "game/hex_jump/special_event_setting.h"

#include "foundation/util/ilist_extension.h"
#include "platform/core/text.h"

namespace Game::HexJump {

std::string SpecialEventSetting::GetRandomMsg(SpecialEventType eventType) const {
    for (const EventText& entry : msgDatas) {
        // The first match ends the search, so a second entry for the same event is never read.
        // "Ouch,Watch it" gives either "Ouch" or "Watch it"; a remark cannot contain a comma
        // itself.
        if (entry.eventType == eventType) return Tarn::Util::IListExtension::Random(Core::Text::Split(entry.text, ','));
    }
    // ShowTextAnim then puts up an empty text.
    return {};
}

// An enum cannot have member functions, so its description is a free function, unlike those of the
// types below.
void Describe(Core::TypeBuilder<SpecialEventType>& type) {
    using enum SpecialEventType;
    type.Name("Game.HexJump.SpecialEventType");
    type.Enumerators({{"OnJump", OnJump},
                      {"OnStayLongTime", OnStayLongTime},
                      {"OnImpact", OnImpact},
                      {"OnFallingLongTime", OnFallingLongTime}});
}

void EventText::Describe(Core::TypeBuilder<EventText>& type) {
    type.Name("Game.HexJump.EventText");
    type.Field("eventType", &EventText::eventType);
    type.Field("text", &EventText::text);
}

void SpecialEventSetting::Describe(Core::TypeBuilder<SpecialEventSetting>& type) {
    type.Name("Game.HexJump.SpecialEventSetting").Base<SettingBase>();
    type.Field("msgDatas", &SpecialEventSetting::msgDatas);
}
REGISTER_TYPE(SpecialEventSetting);

}  // namespace Game::HexJump
