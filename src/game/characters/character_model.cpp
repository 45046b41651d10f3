/*
 * Clones one randomly picked template under the character, fits it in place and gives its
 * renderers the material.
 */
#include "game/characters/character_model.h"

#include "platform/core/random.h"
#include "platform/render/renderer.h"

namespace Game {

using namespace Engine;

void CharacterModel::OnCreate() {
    const int pick = Core::Random::Shared().Range(0, static_cast<int>(Modles.size()));
    // An empty list leaves no valid pick, and CheckIndex stops it before the vector is read.
    Transform& skin = Clone(Modles[Core::CheckIndex(pick, Modles.size())], GetTransform())->GetTransform();
    // A template may have an offset and scale of its own, so both are set anew relative to the
    // character.
    skin.SetLocalPosition({});
    skin.SetLocalScale(Vector3::One() * kSkinScale);
    for (const Ref<Renderer>& part : skin.GetComponentsInChildren<Renderer>()) part->SetSharedMaterial(material);
}

void CharacterModel::Describe(Core::TypeBuilder<CharacterModel>& type) {
    type.Name("Game.CharacterModel").Base<Entity>();
    type.Field("Modles", &CharacterModel::Modles);
    type.Field("material", &CharacterModel::material);
}
REGISTER_TYPE(CharacterModel);

}  // namespace Game
