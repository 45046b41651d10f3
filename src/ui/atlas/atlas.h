#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace Tarn::UI::Atlas {

/// Sprites by name.
class Atlas : public Engine::DataAsset {
public:
    /// Builds `Dics`, if `Sprites` is set. A sprite that is null, has no name or repeats one is logged and left out.
    void OnLoaded() override;

    static void Describe(Core::TypeBuilder<Atlas>& type);

    std::optional<std::vector<std::shared_ptr<Engine::Sprite>>> Sprites;
    std::vector<std::string> SpriteNames;  ///< One for each sprite, in the same order.
    std::optional<std::map<std::string, std::shared_ptr<Engine::Sprite>>> Dics;
};

/// The atlases among the built-in resources, each loaded once. Main thread only.
namespace AtlasManager {

/// Every atlas asked for so far; null for one that could not be loaded, which is not tried again.
inline std::map<std::string, std::shared_ptr<Atlas>> AtlasList;

/// A sprite of the resource "Atlas/" + `atlasName`. Every failure is logged and gives null.
std::shared_ptr<Engine::Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName);

}  // namespace AtlasManager
}  // namespace Tarn::UI::Atlas
