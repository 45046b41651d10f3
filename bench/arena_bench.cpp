#include <chrono>

#include <benchmark/benchmark.h>

#include "foundation/util/rand_util.h"
#include "game/characters/base_movement.h"
#include "game/hex_jump/cell.h"
#include "game/hex_jump/hex_jump_game_ctrl.h"
#include "platform/assets/built_in_assets.h"
#include "platform/assets/scenes.h"
#include "platform/render/graphics.h"
#include "platform/scene/loop.h"

namespace {

using namespace Engine;
using Game::HexJump::HexJumpGameCtrl;

constexpr double kFrame = 1.0 / 60;

/// A hex-jump scene of the game or of bench/assets, played up to "Start!". It is the same round every time.
class Round {
public:
    explicit Round(const char* scene) : loop_(Settings(), ReadProjectSettings(Settings().assetFolders)) {
        Tarn::Util::RandUtil::ResetRandSeed();
        Scenes::LoadNow(scene);
        while (!HexJumpGameCtrl::Ins->Player->GetComponent<Game::BaseMovement>()->CanMove) Play(1);
    }

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop_.Step(kFrame);
            if (Graphics::IsStarted()) Graphics::Finish();
        }
    }

    /// Plays with the benchmark's clock running, and adds to its `us_per_frame`.
    void Measure(benchmark::State& state, int frames) {
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        Play(frames);
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        state.PauseTiming();

        benchmark::Counter& counter = state.counters["us_per_frame"];
        counter = {counter.value + spent.count() / frames, benchmark::Counter::kAvgIterations};
    }

private:
    static LoopSettings Settings() { return {.assetFolders = {ASSET_FOLDER, BENCH_ASSET_FOLDER}, .seed = 1}; }

    Loop loop_;
};

int CountTouchedTiles() {
    int touched = 0;
    for (const Game::HexGrid::Floor& floor : HexJumpGameCtrl::Ins->hexGrid->grids) {
        for (const auto& [place, tile] : floor) {
            if (!tile || tile->GetComponent<Game::HexJump::Cell>()->IsDestroying()) ++touched;
        }
    }
    return touched;
}

/// Hands a fresh round to `measure` in each iteration. Setting it up and tearing it down are not timed.
template <class F>
void ForEachRound(benchmark::State& state, const char* scene, F measure) {
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        measure(Round(scene));
        state.ResumeTiming();
    }
}

/// The first ten seconds of a round, undrawn.
void Arena(benchmark::State& state, const char* scene) {
    ForEachRound(state, scene, [&](Round&& round) {
        round.Measure(state, 600);
        state.counters["collapsed"] = CountTouchedTiles();
    });
}
BENCHMARK_CAPTURE(Arena, Small, "Small")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Arena, Crowd, "Crowd")->Unit(benchmark::kMillisecond);

/// Two seconds of the shipped scene at 1280x720, while everyone is still in and the top floor is crumbling.
void Render(benchmark::State& state, const char* scene) {
    ForEachRound(state, scene, [&](Round&& round) {
        round.Play(180);
        Graphics::StartOffscreen();
        round.Play(10);  // The first frames compile the shaders.
        round.Measure(state, 120);
        state.counters["draw_calls"] = Graphics::Stats().drawCalls;
        state.SetLabel(Graphics::Info().name);
    });
}
BENCHMARK_CAPTURE(Render, Arena, "HexJump")->Unit(benchmark::kMillisecond);

}  // namespace
