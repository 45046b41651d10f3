/*
 * Splits one comma-separated string into `names` when the setting is loaded, and then draws names
 * at random from that list.
 */
#include "game/settings/name_setting.h"

#include "foundation/util/ilist_extension.h"
#include "platform/core/text.h"

namespace Game {

void NameSetting::Init() {
    names = Core::Text::Split(nameAsset, ',');
}

std::string NameSetting::GetRandomName() const {
    // The check keeps an empty list from reaching Random.
    return names.empty() ? "null" : Tarn::Util::IListExtension::Random(names);
}

void NameSetting::Describe(Core::TypeBuilder<NameSetting>& type) {
    type.Name("Game.NameSetting").Base<SettingBase>();
    type.Field("nameAsset", &NameSetting::nameAsset);
}
REGISTER_TYPE(NameSetting);

}  // namespace Game
