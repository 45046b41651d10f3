/*
 * Finds a table by its class in a cache. On a miss it tries the versioned asset first, falls back
 * to the plain one, and prepares the rows before caching.
 */
#include "game/config/config_manager.h"

#include <fmt/core.h>

#include "platform/assets/resources.h"
#include "platform/core/log.h"

using GameConfig::Config;

std::shared_ptr<Config> ConfigManager::GetConfig(const Core::Type& type) {
    if (const auto cached = configs.find(&type); cached != configs.end()) return cached->second;

    const std::string path = "Configs/" + type.Name();
    int version = VersionID;
    auto config = version > 0 ? Engine::Resources::Load<Config>(path + std::to_string(version)) : nullptr;
    if (!config) {
        config = Engine::Resources::Load<Config>(path);
        // Makes the log report 0 when the plain asset was used, whatever VersionID says.
        version = 0;
    }
    if (!config) return nullptr;

    config->Init();
    configs.emplace(&type, config);
    Core::Log::Info(fmt::format("load config ---> name: {}  version: {}", type.Name(), version));
    return config;
}
