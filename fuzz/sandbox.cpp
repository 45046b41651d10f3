#include "sandbox.h"

#include <algorithm>

#include "harness.h"
#include "platform/assets/asset.h"
#include "platform/assets/built_in_assets.h"
#include "platform/assets/scenes.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"

namespace Fuzz {
namespace {

using namespace Engine;
using Kind = InputEvent::Kind;

constexpr int kShortSide = 72;
constexpr int kLongSide = 128;

/// Long, so that few frames reach what happens a second into a scene.
constexpr double kFrameSeconds = 0.125;

/// The most objects of a fuzzed world, a tenth of the game's: a scene that copies itself until the world is full
/// reaches it within seconds in the fuzz build, inside the time that the fuzzer allows a unit, while the shipped arena,
/// at about 4,100, still fits with room to spare.
constexpr std::size_t kMostObjects = 10000;

/// The most components of a fuzzed world, a tenth of the game's as well: one object may carry a thousand, so that its
/// copies would hold ten million before the bound on objects stopped them, while the shipped arena needs about 12,700.
constexpr std::size_t kMostComponents = 40000;

ProjectSettings FuzzedProject(const LoopSettings& settings) {
    ProjectSettings project = ReadProjectSettings(settings.assetFolders);
    project.mostObjects = std::min(project.mostObjects, kMostObjects);
    project.mostComponents = std::min(project.mostComponents, kMostComponents);
    return project;
}

}  // namespace

Sandbox::Sandbox() {
    RestartLoop();
    Screen::SetSize(kLongSide, kShortSide);
}

LoopSettings Sandbox::Settings() const {
    return {{folder_.Path(), Testing::SourcePath("assets")}, folder_.Path() / "data", 1};
}

void Sandbox::WriteAsset(const std::string& path, Core::ByteView content) const {
    folder_.Write(path, std::string(Core::AsText(content)));
}

bool Sandbox::Step() {
    loop_->Step(kFrameSeconds);
    return !IsFull();
}

bool Sandbox::IsFull() {
    return World::Current().RefusedCreations() > 0;
}

void Sandbox::RestartLoop() {
    loop_.reset();
    const LoopSettings settings = Settings();
    loop_ = std::make_unique<Engine::Loop>(settings, FuzzedProject(settings));
}

void Sandbox::PlayScene(const std::string& name) {
    if (!Accepts<AssetError>([&] { Scenes::LoadNow(name); }) || IsFull() || !Step()) return;

    const Vector2 middle = Screen::Size() / 2;
    const Vector2 aside = middle + Vector2(20, 20);
    const InputEvent events[] = {
        {.kind = Kind::PointerDown, .position = middle},
        {.kind = Kind::PointerMove, .position = aside},
        {.kind = Kind::PointerUp, .position = aside},
        {.kind = Kind::Wheel, .position = middle, .wheel = {0, -1}},
        {.kind = Kind::PointerDown, .position = middle},
        {.kind = Kind::PointerUp, .position = middle},
        {.kind = Kind::Text, .text = "a"},
    };
    for (const InputEvent& event : events) {
        Input::Post(event);
        if (!Step()) return;
    }
    Screen::SetSize(kShortSide, kLongSide);
    Step();
}

}  // namespace Fuzz
