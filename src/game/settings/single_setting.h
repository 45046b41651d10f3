#pragma once

#include <memory>

#include "platform/assets/asset.h"
#include "platform/scene/loop.h"

/// Base of the designers' settings.
class SettingBase : public Engine::DataAsset {
public:
    static void Describe(Core::TypeBuilder<SettingBase>& type);

protected:
    SettingBase() = default;

    /// Logs and loads "Setting/" + the type's short name. Throws AssetError when there is no such asset.
    static std::shared_ptr<Engine::Asset> LoadSetting(const Core::Type& type);
};

/// A setting of which there is one: `class Rules : public SingleSetting<Rules>`, described with `Base<SettingBase>()`,
/// comes from the file Setting/Rules.yaml.
template <class T>
class SingleSetting : public SettingBase {
public:
    /// Loads it on first use; it then lasts as long as the loop. A failed load throws, and is tried again next time.
    static T& Ins() {
        std::shared_ptr<T>& cached = Engine::Loop::Service<Cache>().settingCach;
        if (!cached) {
            auto loaded = std::static_pointer_cast<T>(LoadSetting(Core::TypeOf<T>()));
            loaded->Init();
            cached = std::move(loaded);
        }
        return *cached;
    }

    /// Runs once, right after loading.
    virtual void Init() {}

private:
    struct Cache {
        std::shared_ptr<T> settingCach;
    };
};
