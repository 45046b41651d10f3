#pragma once

#include "game/config/config.h"
#include "vek/singleton.h"

/// Loads each table once, from the resource "Configs/" + the name of its class, and keeps it for the rest of the run.
class ConfigManager : public Vek::Singleton<ConfigManager> {
public:
    /// Null when there is no such asset. Neither that nor a table whose Init throws is cached.
    std::shared_ptr<GameConfig::Config> GetConfig(const Core::Type& type);

    template <class T>
    std::shared_ptr<T> GetConfig() {
        return std::dynamic_pointer_cast<T>(GetConfig(Core::TypeOf<T>()));
    }

    /// When above 0, an asset whose name ends in this number is preferred: "Configs/LevelInfoCfg3".
    static inline int VersionID = 0;

private:
    std::unordered_map<const Core::Type*, std::shared_ptr<GameConfig::Config>> configs;
};
