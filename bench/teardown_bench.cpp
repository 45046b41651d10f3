#include <benchmark/benchmark.h>

#include "platform/assets/built_in_assets.h"
#include "platform/assets/scenes.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene_object.h"

namespace {

using namespace Engine;

/// A scene change away from a scene of `roots` objects side by side, made from code. Making them is not timed.
void SceneChangeFromWideScene(benchmark::State& state) {
    const auto roots = static_cast<int>(state.range(0));
    const LoopSettings settings{.assetFolders = {BENCH_ASSET_FOLDER, ASSET_FOLDER}, .seed = 1};
    Loop loop(settings, ReadProjectSettings(settings.assetFolders));
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        for (int i = 0; i < roots; ++i) SceneObject::Create("Root");
        loop.Step(0);
        state.ResumeTiming();
        Scenes::Load("Empty");
        loop.Step(0);
    }
    state.counters["roots"] = roots;
}
BENCHMARK(SceneChangeFromWideScene)->Arg(9000)->Arg(30000)->Arg(90000)->Unit(benchmark::kMillisecond);

}  // namespace
