/*
 * Loads a setting from a path built from its type's name, so renaming the type means renaming its
 * asset.
 */
#include "game/settings/single_setting.h"

#include "platform/assets/resources.h"
#include "platform/core/log.h"

std::shared_ptr<Engine::Asset> SettingBase::LoadSetting(const Core::Type& type) {
    Core::Log::Info("Init " + type.Name());
    const std::string path = "Setting/" + type.Name();
    std::shared_ptr<Asset> setting = Engine::Resources::Load(path, type);
    // Throwing keeps a null from SingleSetting::Ins, which calls Init on the result at once.
    if (!setting) throw Engine::AssetError("The setting " + path + " is missing");
    return setting;
}

void SettingBase::Describe(Core::TypeBuilder<SettingBase>& type) {
    type.Name("SettingBase").Base<DataAsset>();
}
REGISTER_TYPE(SettingBase);
