#pragma once

#include "game/characters/character_model.h"
#include "platform/render/text_label.h"

namespace Game::HexJump {

/// The name over a character, which always faces the screen. The player's keeps the text and colour of the template.
class NameBorad : public Engine::Behaviour {
public:
    /// Fades the name out over a second.
    void HideName();

    Engine::Color otherColor;  ///< For the random names of the computer's characters.
    Core::Ref<Engine::TextLabel> name_text;
    Core::Ref<CharacterModel> character;

    static void Describe(Core::TypeBuilder<NameBorad>& type);

protected:
    void OnBegin() override;
    void OnFrame() override;
};

}  // namespace Game::HexJump
