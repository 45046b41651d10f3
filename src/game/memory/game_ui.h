#pragma once

#include "platform/canvas/button.h"

namespace Games::MemoryChallenge {

/// Makes a button start a new game.
class GameUI : public Engine::Behaviour {
public:
    void OnCreate() override;

    static void Describe(Core::TypeBuilder<GameUI>& type);

    Engine::Ref<Engine::Button> InitBtn;
};

}  // namespace Games::MemoryChallenge
