/*
 * Base for the tests of the memory challenge. A test writes its rivals with SetRivals if it wants
 * others, calls Start to seed the loop and load the scene, and then plays on by status or by whole
 * rounds. The accessors ask the controller's static instance on each call, so they need a loaded
 * scene and follow a restart.
 */
#pragma once

#include "foundation/util/rand_util.h"
#include "game/memory/keyboard_pilot.h"
#include "game/memory/memory_challenge_controller.h"
#include "platform/assets/scenes.h"
#include "support/engine_test.h"

namespace Games::MemoryChallenge {

using namespace std::chrono_literals;

/// Plays the shipped memory challenge.
class MemoryTest : public Testing::EngineTest {
protected:
    // Rates need a fraction: the settings refuse a plain 1.
    static constexpr const char* kSureRival = R"({"Patrol": false, "CorrectRate": 1.0, "ChooseAgainRate": 0.0})";
    static constexpr const char* kWrongRival = R"({"Patrol": false, "CorrectRate": 0.0, "ChooseAgainRate": 0.0})";

    static MemoryChallengeController& Game() { return *MemoryChallengeController::instance; }
    static PlayerController& Hero() { return *Game().Player(); }
    static Engine::Vector3 PositionOf(const Engine::SceneItem& item) { return item.GetTransform().Position(); }
    static const std::vector<Engine::Ref<ImageBoard>>& Boards() { return Game().Boards(); }

    void Start(std::uint64_t seed = 1) {
        RestartLoop(seed);
        Tarn::Util::RandUtil::ResetRandSeed();
        Engine::Scenes::LoadNow("MemoryChallenge");
    }

    /// Replaces the shipped rivals from the next Start on.
    void SetRivals(const std::string& entries) {
        WriteAsset("Memory/Settings.json",
                   R"({"PlayerPrefab": "Memory/Player", "AIPrefab": "Memory/Rival", "AIs": [)" + entries + "]}");
    }

    void PlayTo(RoundStatus status) {
        // The assertion returns from this function alone; the calling test goes on after a
        // failure.
        ASSERT_TRUE(PlayUntil([&] { return Game().Status() == status; }));
    }

    /// Plays up to the end of this round, walking by the keys to a right or a wrong board.
    void PlayRound(bool correctly) {
        PlayTo(RoundStatus::ShowTarget);
        // The pilot is called through RoundEnd too, where it lets go of the keys, so none is left
        // held for the next round.
        for (; Game().Status() != RoundStatus::Ready; Step()) Testing::WalkToBoard(correctly);
    }

    // Counts lines equal to the whole text. The log outlives a restart, so tests that start
    // several games compare counts.
    int TimesLogged(const std::string& line) const {
        const std::vector<std::string> lines = log.Messages(Core::LogLevel::Info);
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

}  // namespace Games::MemoryChallenge
