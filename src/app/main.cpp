/*
 * Starts the game and turns a standard exception from anywhere in Play into one line on stderr and
 * a failing exit code. Play finds the assets, reads the project from them, joins window and loop,
 * and loads the boot scene before the window runs the loop.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/async/main_thread.h"
#include "platform/assets/built_in_assets.h"
#include "platform/assets/scenes.h"
#include "platform/audio/mixer.h"
#include "platform/core/error.h"
#include "platform/host/system.h"
#include "platform/host/window.h"
#include "platform/scene/loop.h"

namespace {

constexpr const char* kProgram = "last-tile";

/// The assets lie at the same place relative to the program when it is installed and in the build tree.
std::filesystem::path AssetFolder() {
    // The path is tidied as text alone, without resolving symbolic links.
    std::filesystem::path folder = (Engine::System::ProgramFolder() / ASSETS_FROM_PROGRAM).lexically_normal();
    if (!exists(folder / "project.yaml")) throw Core::IoError("The game's assets are missing from " + folder.string());
    return folder;
}

void Play() {
    Engine::LoopSettings settings{.assetFolders = {AssetFolder()}, .dataFolder = Engine::System::DataFolder(kProgram)};
    // Must come before the settings are moved into the loop.
    Engine::ProjectSettings project = Engine::ReadProjectSettings(settings.assetFolders);
    // Declared before the loop, so it is destroyed after it.
    Engine::Window window;
    Engine::Loop loop(std::move(settings), std::move(project));
    window.Attach(loop);
    Engine::Mixer::Get().OpenDevice();
    Tarn::Async::MainThread::Ins();
    Engine::Scenes::LoadNow(loop.Project().bootScene);
    window.Run(loop);
}

}  // namespace

int main() {
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception&) {
        std::fprintf(stderr, "%s: %s\n", kProgram, Core::ErrorText(std::current_exception()).c_str());
        return EXIT_FAILURE;
    }
}
