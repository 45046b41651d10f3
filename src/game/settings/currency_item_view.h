#pragma once

#include "platform/canvas/text.h"

namespace Game {

/// Rolls a label to the player's currency whenever that changes.
class CurrencyItemView : public Engine::Behaviour {
public:
    Core::Ref<Engine::Text> text;

    static void Describe(Core::TypeBuilder<CurrencyItemView>& type);

protected:
    void OnCreate() override;
};

}  // namespace Game
