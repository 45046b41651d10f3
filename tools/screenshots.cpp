// Plays the shipped game off screen and saves a picture of each of its screens.
// Usage: last-tile-screenshots FOLDER [WIDTH HEIGHT [SEED]]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/characters/player_controller.h"
#include "game/hex_jump/autopilot.h"
#include "game/hex_jump/game_ui.h"
#include "game/memory/keyboard_pilot.h"
#include "game/memory/memory_challenge_controller.h"
#include "platform/assets/built_in_assets.h"
#include "platform/assets/scenes.h"
#include "platform/core/number.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"
#include "platform/scene/time.h"
#include "support/paths.h"
#include "support/screenshot.h"

namespace {

using namespace Engine;
using Testing::ClickOn;

// Length of each loop step, in seconds. PlayUntil passes it to every Step, so the steps do not
// depend on how long a frame takes to draw.
constexpr double kFrameSeconds = 1.0 / 60;
// Limit for a single PlayUntil call in seconds of Time::Now(), not for the whole run. Play and
// Save go through PlayUntil too, so a pause longer than this throws.
constexpr double kLongestWait = 300;
constexpr int kDefaultSeed = 1;

/// A run of the game, from its boot scene and without saved progress.
class Shoot {
public:
    Shoot(std::filesystem::path folder, std::uint64_t seed)
        : folder_(std::move(folder)), loop_(Settings(seed), ReadProjectSettings(Settings(seed).assetFolders)) {
        Testing::Screenshot::StartDrawing();
        Graphics::SetQuality(Quality::High);
        Graphics::SetSuspended(true);
        Scenes::LoadNow(loop_.Project().bootScene);
    }

    // Tests the condition before each step, so one that already holds returns without advancing a
    // frame. The autopilot steers ahead of every step, also during the plain pauses of Play and
    // Save.
    void PlayUntil(const std::function<bool()>& condition) {
        for (const double deadline = Time::Now() + kLongestWait; !condition(); loop_.Step(kFrameSeconds)) {
            if (Time::Now() > deadline) throw Core::InvalidOperationError("The game did not get to the next screen");
            autopilot_.Steer();
        }
    }

    void Play(double seconds) {
        // The end time is fixed once, when the lambda is created; only the comparison is repeated
        // per step.
        PlayUntil([end = Time::Now() + seconds] { return Time::Now() >= end; });
    }

    /// Plays on for that long first.
    void Save(const std::string& name, double seconds) {
        Play(seconds);
        Testing::Screenshot().SavePng(folder_ / (name + ".png"));
    }

private:
    LoopSettings Settings(std::uint64_t seed) const { return {{Testing::SourcePath("assets")}, data_.Path(), seed}; }

    std::filesystem::path folder_;
    // Must stay declared above loop_: members are built in this order, and the initializer of
    // loop_ reads data_.Path() through Settings. It also makes the folder outlive the loop on
    // destruction.
    Testing::TempFolder data_;
    Loop loop_;
    Testing::Autopilot autopilot_;
};

// Expects the title screen and finishes by clicking Home, since ShootMemory next needs its own
// card to click.
void ShootHexJump(Shoot& shoot) {
    ClickOn("HexJumpCard");
    shoot.Save("intro", 1.2);
    shoot.Save("flight", 3.3);
    shoot.Save("countdown", 2.9);
    shoot.Save("round", 3.5);
    shoot.Play(8);
    shoot.PlayUntil([] { return Game::PlayerController::Ins->character->GetGravity() > 0; });
    shoot.Save("jump", 0.4);
    shoot.PlayUntil([] { return Game::HexJump::GameUI::Ins->rank() > 0; });
    shoot.Save("rank", 1.75);
    ClickOn("Collect");
    shoot.Save("reward", 2);
    ClickOn("Next");
    shoot.Play(1);
    ClickOn("Home");
    shoot.Play(1);
}

void ShootMemory(Shoot& shoot) {
    using namespace Games::MemoryChallenge;
    ClickOn("MemoryCard");
    shoot.Save("memory-ready", 1.2);

    // Held to the end of the function, across the click on Again, so the same controller has to
    // serve both games.
    const MemoryChallengeController& game = *MemoryChallengeController::instance;
    // The walking happens inside the condition, so it is renewed before each step. A status that
    // is already reached returns at once.
    const auto playTo = [&](RoundStatus status, bool correctly = true) {
        shoot.PlayUntil([&] {
            Testing::WalkToBoard(correctly);
            return game.Status() == status;
        });
    };
    const auto finishGame = [&](bool correctly) {
        while (game.IsGaming()) {
            playTo(RoundStatus::RoundEnd, correctly);
            // Leaves RoundEnd before the next pass; otherwise playTo(RoundEnd) would return
            // immediately on the same round. This walk uses the default, correct, even when the
            // rounds are being lost.
            playTo(RoundStatus::Ready);
        }
    };

    // Plays one round through without a picture; the flash and target come from the one after it.
    playTo(RoundStatus::RoundEnd);
    playTo(RoundStatus::ShowPlatform);
    shoot.Save("memory-flash", 3);
    playTo(RoundStatus::ShowTarget);
    shoot.Save("memory-target", 1);
    playTo(RoundStatus::RoundEnd);
    shoot.Save("memory-round-end", 1.1);
    finishGame(true);
    shoot.Save("memory-win", 2);
    ClickOn("Again");
    finishGame(false);
    shoot.Save("memory-fail", 2);
}

void Run(const std::vector<std::string>& arguments) {
    using Core::Number::Parse;
    Shoot shoot(arguments[0], arguments.size() > 3 ? Parse<int>(arguments[3]) : kDefaultSeed);
    // Set before the first Save, so all pictures share the size.
    if (arguments.size() > 2) Screen::SetSize(Parse<int>(arguments[1]), Parse<int>(arguments[2]));
    shoot.Save("title", 1.8);
    ShootHexJump(shoot);
    ShootMemory(shoot);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        // Two arguments would be a width without a height. Three give folder and size with the
        // default seed, four add the seed.
        if (arguments.empty() || arguments.size() == 2 || arguments.size() > 4) {
            throw Core::ArgumentError("Usage: last-tile-screenshots FOLDER [WIDTH HEIGHT [SEED]]");
        }
        Run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception&) {
        std::fprintf(stderr, "%s\n", Core::ErrorText(std::current_exception()).c_str());
        return EXIT_FAILURE;
    }
}
