#pragma once

#include <memory>
#include <vector>

#include "game/characters/entity.h"
#include "platform/render/material.h"

namespace Game {

/// Dresses its character in a random skin when it is created.
class CharacterModel : public Entity {
public:
    static constexpr float kSkinScale = 0.175F;

    std::vector<Core::Ref<Engine::SceneObject>> Modles;  ///< The templates of the skins; at least one.
    std::shared_ptr<Engine::Material> material;          ///< For every active renderer of the skin.

    static void Describe(Core::TypeBuilder<CharacterModel>& type);

protected:
    void OnCreate() override;
};

}  // namespace Game
