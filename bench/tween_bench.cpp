/*
 * Measures what a frame of the loop costs while many TweenPosition components run. The objects are
 * created and their tweens started before the clock does. Each benchmark iteration is then one
 * step of 1/60 second.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "platform/assets/built_in_assets.h"
#include "platform/scene/loop.h"
#include "ui/tween/transform_tweens.h"

namespace {

using namespace Tarn::UI::Tween;

/// Running Tarn position tweens, each on an object of its own, in frames of the real loop.
void Tweens(benchmark::State& state) {
    constexpr double kFrame = 1.0 / 60;
    const Engine::LoopSettings settings{.assetFolders = {ASSET_FOLDER}, .seed = 1};
    Engine::Loop loop(settings, Engine::ReadProjectSettings(settings.assetFolders));
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<TweenPosition> tween = Engine::SceneObject::Create()->AddComponent<TweenPosition>();
        tween->To = {static_cast<float>(i), 10, -5};
        tween->EaseType = EaseType::EaseInOutCubic;
        tween->PlayType = PlayType::PingPongCount;
        tween->Duration = 2;
        tween->Play();
    }
    // One step outside the timed loop keeps work done only in the first frame out of the result.
    loop.Step(kFrame);

    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto frame : state) loop.Step(kFrame);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    // The counter is divided by the iterations: 50,000 microseconds over 100 frames show as 500.
    state.counters["us_per_frame"] = {spent.count(), benchmark::Counter::kAvgIterations};
}
BENCHMARK(Tweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
