#pragma once

#include <vector>

#include "game/memory/ai_controller.h"
#include "game/memory/player_controller.h"
#include "platform/core/json_value.h"

namespace Games::MemoryChallenge {

/// Who takes part in a game, as the settings text has it:
///
///     {"PlayerPrefab": "Memory/Player", "AIPrefab": "Memory/Rival",
///      "AIs": [{"Patrol": true, "CorrectRate": 0.8, "ChooseAgainRate": 0.0}]}
struct Lineup {
    struct Rival {
        bool patrol = false;
        float correctRate = 0;
        float chooseAgainRate = 0;
    };

    /// Throws FormatError, naming the key, for one that is missing or wrong.
    static Lineup Read(const Core::JsonValue& settings);

    Engine::Ref<PlayerController> playerTemplate;
    Engine::Ref<AIController> rivalTemplate;
    std::vector<Rival> rivals;
};

}  // namespace Games::MemoryChallenge
