#pragma once

#include <string>
#include <vector>

#include "game/settings/single_setting.h"

namespace Game::HexJump {

/// What can happen to the player's character that the window remarks on.
enum class SpecialEventType { OnJump, OnStayLongTime, OnImpact, OnFallingLongTime };
void Describe(Core::TypeBuilder<SpecialEventType>& type);

struct EventText {
    SpecialEventType eventType = SpecialEventType::OnJump;
    std::string text;  ///< All remarks, with a comma and nothing else between them.

    static void Describe(Core::TypeBuilder<EventText>& type);
};

/// The remarks for each event.
class SpecialEventSetting : public SingleSetting<SpecialEventSetting> {
public:
    /// One of those in the first entry for the event; empty without an entry.
    std::string GetRandomMsg(SpecialEventType eventType) const;

    std::vector<EventText> msgDatas;

    static void Describe(Core::TypeBuilder<SpecialEventSetting>& type);
};

}  // namespace Game::HexJump
