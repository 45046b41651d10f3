#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace Engine {

class World;

/// The contents of project.yaml, at the top of the assets.
struct ProjectSettings {
    std::string name;
    std::string id;  ///< As a store knows the application.
    std::string version;
    std::string company;
    std::string bootScene;
    std::vector<std::string> layers;         ///< The name of each object layer from 0 on.
    std::vector<std::string> sortingLayers;  ///< From back to front.
    /// The most objects that the world may hold, templates and destroyed objects not yet freed included: whatever would
    /// take it past them is refused. Far above what a scene needs, so that only one that makes objects without end
    /// meets it.
    std::size_t mostObjects = 100000;
    /// The most components that the world may hold, transforms included, counted as the objects are.
    std::size_t mostComponents = 400000;

    static void Describe(Core::TypeBuilder<ProjectSettings>& type);
};

/// What a Loop is handed.
struct LoopSettings {
    std::vector<std::filesystem::path> assetFolders;  ///< Searched in order.
    std::filesystem::path dataFolder;                 ///< Where the player's files go.
    std::optional<std::uint64_t> seed;                ///< The same seed and the same steps give the same run.
};

/// Where the engine's services join the frame, in the order in which they run. Between them:
///
///     Input, Pointer; OnBegin; (OnFixedStep, Physics, Physics2D) for each fixed step; OnFrame; routines, delayed
///     calls and continuations; Tweens, Animation, Particles; OnLateFrame; CameraRig, Audio, Layout, Draw;
///     end-of-frame routines; Present; deferred destruction; a requested scene change.
///
/// The last two stand outside the frame: Save comes on each pause, and on quit once the objects are gone; Release comes
/// after quitting, before any service is destroyed, so that what holds the services' resources lets go of them first.
enum class Stage {
    Input,
    Pointer,
    Physics,
    Physics2D,
    Tweens,
    Animation,
    Particles,
    CameraRig,
    Audio,
    Layout,
    Draw,
    Present,
    Save,
    Release
};

/// The engine: a scene, its clocks and its services. The game, the tests and the benchmarks all step this one loop.
/// There is at most one at a time, and it belongs to the thread that made it.
class Loop {
public:
    /// `project` is what ReadProjectSettings finds in the asset folders.
    Loop(LoopSettings settings, ProjectSettings project);

    /// Quits, then runs the Release stage, then releases the services in reverse order of creation.
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    /// Throws InvalidOperationError when there is none.
    static Loop& Current();

    /// Whether there is a loop. It stays true through Quit.
    static bool IsPlaying();

    /// Runs one frame that stands for `seconds` of real time. A negative or non-finite time counts as zero.
    void Step(double seconds);

    /// Tells the behaviours, through OnAppPause, when the state changes, and runs the Save stage on a pause.
    void SetPaused(bool paused);
    bool IsPaused() const;

    /// Asks whoever steps the loop to stop doing so.
    void RequestQuit();
    bool IsQuitRequested() const;

    /// Calls OnAppQuit, destroys every object, runs the Save stage and waits for pending tasks. Only the first call
    /// does anything. Throws InvalidOperationError inside a frame or a hook, whose objects it would free while they
    /// run: there, RequestQuit asks whoever steps the loop to quit after the frame.
    void Quit();
    bool IsQuitting() const;

    /// Whether a frame is running: inside Step.
    bool IsStepping() const;

    const LoopSettings& Settings() const;
    const ProjectSettings& Project() const;

    /// Runs `work` at that stage from now on: every frame, or every time the loop saves or releases. An exception from
    /// it is logged.
    void Schedule(Stage stage, std::function<void()> work);

    /// The current loop's one S, default-constructed on first use. A service usually schedules itself in its
    /// constructor, so a part of the engine that no scene uses costs nothing.
    template <class S>
    static S& Service() {
        if (!service_<S>) {
            Loop& loop = Current();
            service_<S> = new S;
            loop.OnEnd([] {
                delete service_<S>;
                service_<S> = nullptr;
            });
        }
        return *service_<S>;
    }

    /// The service if it exists; for destructors, which may run after the loop has gone.
    template <class S>
    static S* FindService() {
        return service_<S>;
    }

private:
    struct State;

    template <class S>
    static inline S* service_ = nullptr;

    void OnEnd(void (*release)());
    void Run(Stage stage);
    void QuitNow();

    std::unique_ptr<State> state_;
};

}  // namespace Engine
