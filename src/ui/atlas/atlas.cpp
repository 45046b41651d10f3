/*
 * Builds a lookup from name to sprite when an atlas is loaded, and serves sprites from atlases
 * that are loaded on first request and then kept in AtlasList. GetSprite relies on OnLoaded having
 * filled Dics.
 */
#include "ui/atlas/atlas.h"

#include <fmt/core.h>

#include "platform/assets/resources.h"
#include "platform/core/log.h"

namespace Tarn::UI::Atlas {

void Atlas::OnLoaded() {
    if (!Sprites) return;
    Dics.emplace();
    // Pairs sprites and names by index: with three sprites and two names, sprite 2 is reported as
    // nameless. Names beyond the last sprite are ignored, and of two equal names the first keeps
    // its sprite.
    for (std::size_t i = 0; i < Sprites->size(); ++i) {
        const std::shared_ptr<Engine::Sprite>& sprite = (*Sprites)[i];
        if (!sprite) {
            Core::Log::Error("null sprite");
        } else if (i >= SpriteNames.size()) {
            Core::Log::Error(fmt::format("Sprite {} of the atlas {} has no name", i, Name()));
        } else if (!Dics->emplace(SpriteNames[i], sprite).second) {
            Core::Log::Error(fmt::format("The atlas {} has the name {} twice", Name(), SpriteNames[i]));
        }
    }
}

// Dics is not described, as OnLoaded derives it from these two.
void Atlas::Describe(Core::TypeBuilder<Atlas>& type) {
    type.Name("Tarn.UI.Atlas.Atlas").Base<DataAsset>();
    type.Field("Sprites", &Atlas::Sprites).Field("SpriteNames", &Atlas::SpriteNames);
}
REGISTER_TYPE(Atlas);

namespace AtlasManager {
namespace {

std::shared_ptr<Atlas> Load(const std::string& atlasName) {
    try {
        return Engine::Resources::Load<Atlas>("Atlas/" + atlasName);
    } catch (const Engine::AssetError&) {
        Core::Log::Exception(std::current_exception());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<Engine::Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName) {
    // Tests for the entry, not for its value, so a null from a failed load counts as loaded. The
    // right side is evaluated first: if Load lets another kind of exception through, no entry is
    // made.
    if (!AtlasList.contains(atlasName)) AtlasList[atlasName] = Load(atlasName);
    const std::shared_ptr<Atlas>& atlas = AtlasList[atlasName];
    if (!atlas) {
        Core::Log::Error("找到Atlas：" + atlasName + "！但它是空的");
        return nullptr;
    }
    if (!atlas->Dics) {
        Core::Log::Error("Atlas:" + atlasName + " 中的Dics为空");
        return nullptr;
    }
    const auto found = atlas->Dics->find(spriteName);
    if (found != atlas->Dics->end() && found->second) return found->second;
    Core::Log::Error("Sprite is not found：" + atlasName + ", " + spriteName);
    return nullptr;
}

}  // namespace AtlasManager
}  // namespace Tarn::UI::Atlas
