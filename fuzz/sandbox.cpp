/*
 * Plays a fuzzed scene in an engine loop whose world is kept small. Assets must be written before
 * PlayScene loads the scene that uses them. From then on each step reports whether the world has
 * refused a creation, and the first refusal ends the play.
 */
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

}  // namespace

Sandbox::Sandbox(std::size_t mostObjects, std::size_t mostComponents)
    : mostObjects_(mostObjects), mostComponents_(mostComponents) {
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
    // Counts refusals, not objects: a world exactly at its bound is not full until it turns
    // something away.
    return World::Current().RefusedCreations() > 0;
}

void Sandbox::RestartLoop() {
    // The old loop is destroyed before its successor is built, so the two never exist together.
    loop_.reset();
    const LoopSettings settings = Settings();
    ProjectSettings project = ReadProjectSettings(settings.assetFolders);
    // The bound can only shrink: with 10000 here, a project that asks for 500 keeps 500.
    project.mostObjects = std::min(project.mostObjects, mostObjects_);
    project.mostComponents = std::min(project.mostComponents, mostComponents_);
    loop_ = std::make_unique<Engine::Loop>(settings, std::move(project));
}

void Sandbox::PlayScene(const std::string& name) {
    // The order matters: a refused scene plays no frame, nor does one that filled the world while
    // loading.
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
    // One frame follows each event, so a press and its release never share a frame.
    for (const InputEvent& event : events) {
        Input::Post(event);
        if (!Step()) return;
    }
    // Turns the screen from landscape to portrait for a last frame. A full run is 1 + 7 + 1 = 9
    // frames, or 1.125 seconds of scene time.
    Screen::SetSize(kShortSide, kLongSide);
    Step();
}

}  // namespace Fuzz
