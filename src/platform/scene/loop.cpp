/*
 * Drives the engine one frame at a time and owns the world, the settings and the work scheduled
 * for each stage. Step fixes the order of hooks, routines and stages within a frame, and Run
 * carries out a stage's work. Quitting tells the behaviours, clears the world, saves and shuts the
 * dispatcher down, once only, whether Quit or the destructor asks for it. One Loop at a time is
 * the current one, which other code reaches through Current.
 */
#include "platform/scene/loop.h"

#include <array>
#include <deque>

#include "platform/core/dispatcher.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/clock.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

// Release has to stay the last stage, because this count sizes the array that stages index.
constexpr std::size_t kStageCount = static_cast<std::size_t>(Stage::Release) + 1;

Loop* current = nullptr;

template <class F>
void TellBehaviours(F hook) {
    for (const Ref<Behaviour>& found : FindComponents<Behaviour>()) {
        Behaviour* behaviour = found.Get();
        // An earlier behaviour's hook may have destroyed this one since the list was made.
        if (!behaviour) continue;
        try {
            const HookCall call;
            hook(*behaviour);
        } catch (...) {
            ReportHookError(*behaviour);
        }
    }
}

}  // namespace

struct Loop::State {
    LoopSettings settings;
    ProjectSettings project;
    World world;
    std::array<std::deque<std::function<void()>>, kStageCount> stages;  ///< Deques, since they grow while they run.
    std::vector<void (*)()> releases;
    bool stepping = false;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
};

Loop::Loop(LoopSettings settings, ProjectSettings project) : state_(std::make_unique<State>()) {
    state_->project = std::move(project);
    // Read before the settings are moved away below.
    if (settings.seed) Core::Random::Reseed(*settings.seed);
    state_->settings = std::move(settings);
    Clock::Current() = {};
    current = this;
}

// The loop stays current until the end, so scheduled Release work and the release functions can
// still call Current.
Loop::~Loop() {
    QuitNow();
    Run(Stage::Release);
    state_->stages = {};
    while (!state_->releases.empty()) {
        void (*release)() = state_->releases.back();
        // Taken off before it is called, so a release function may register another, which then
        // runs next. The last one registered runs first.
        state_->releases.pop_back();
        release();
    }
    current = nullptr;
}

Loop& Loop::Current() {
    if (!current) throw Core::InvalidOperationError("No loop is running");
    return *current;
}

bool Loop::IsPlaying() {
    return current != nullptr;
}

void Loop::Step(double seconds) {
    if (state_->quitting) return;
    // Hooks and scheduled work run while this is set, so a Step from inside one throws instead of
    // moving the clock in mid-frame.
    if (std::exchange(state_->stepping, true)) throw Core::InvalidOperationError("A frame cannot start inside another");
    World& world = state_->world;
    Clock& clock = Clock::Current();
    clock.Advance(seconds);

    Run(Stage::Input);
    Run(Stage::Pointer);
    // A behaviour that becomes active after this run has not begun, so the other hook lists skip
    // it until a later Begin run reaches it.
    world.Hooks(FrameHook::Begin).Run();
    // With steps of 0.02 and a first frame of 0.05 seconds at scale 1, this runs twice, for 0.02
    // and 0.04. The remaining 0.01 counts towards the next frame.
    while (clock.NextFixedStep()) {
        world.Hooks(FrameHook::FixedStep).Run();
        Run(Stage::Physics);
        Run(Stage::Physics2D);
    }
    world.Hooks(FrameHook::Frame).Run();
    world.ResumeRoutines(RoutineRun::Pass::AfterFrameHooks);
    world.RunDueCalls();
    Core::Dispatcher::Pump(clock.realNow);
    for (Stage stage : {Stage::Tweens, Stage::Animation, Stage::Particles}) Run(stage);
    world.Hooks(FrameHook::LateFrame).Run();
    for (Stage stage : {Stage::CameraRig, Stage::Audio, Stage::Layout, Stage::Draw}) Run(stage);
    world.ResumeRoutines(RoutineRun::Pass::EndOfFrame);
    Run(Stage::Present);
    world.EndFrame();
    state_->stepping = false;
}

// Work stays on its list after it has run, so it runs again each time the stage comes round. An
// error is logged and the next piece of work still runs.
void Loop::Run(Stage stage) {
    const auto& scheduled = state_->stages[static_cast<std::size_t>(stage)];
    // By index, since the work may schedule more.
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        try {
            scheduled[i]();
        } catch (...) {
            Core::Log::Exception(std::current_exception());
        }
    }
}

void Loop::SetPaused(bool paused) {
    if (std::exchange(state_->paused, paused) == paused) return;
    TellBehaviours([&](Behaviour& behaviour) { behaviour.OnAppPause(paused); });
    // Saving comes after the behaviours have heard of the pause, so it includes what they changed
    // in response. Coming back does not save.
    if (paused) Run(Stage::Save);
}

bool Loop::IsPaused() const {
    return state_->paused;
}

void Loop::RequestQuit() {
    state_->quitRequested = true;
}

bool Loop::IsQuitRequested() const {
    return state_->quitRequested;
}

void Loop::Quit() {
    // Checked before the depth, so calling Quit from OnAppQuit does nothing instead of throwing.
    if (state_->quitting) return;
    if (state_->stepping || HookCall::Depth() > 0) {
        throw Core::InvalidOperationError(
            "Loop::Quit cannot be called inside a frame or a hook, whose objects it would free while they run: call "
            "RequestQuit, and the loop quits once the frame is over");
    }
    QuitNow();
}

bool Loop::IsStepping() const {
    return state_->stepping;
}

void Loop::QuitNow() {
    // Set before anything else, so the steps below cannot start over from within themselves, and
    // Step does nothing from here on.
    if (std::exchange(state_->quitting, true)) return;
    TellBehaviours([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
    state_->world.ClearAll();
    Run(Stage::Save);
    Core::Dispatcher::Shutdown();
}

bool Loop::IsQuitting() const {
    return state_->quitting;
}

const LoopSettings& Loop::Settings() const {
    return state_->settings;
}

const ProjectSettings& Loop::Project() const {
    return state_->project;
}

void Loop::Schedule(Stage stage, std::function<void()> work) {
    state_->stages[static_cast<std::size_t>(stage)].push_back(std::move(work));
}

void Loop::OnEnd(void (*release)()) {
    state_->releases.push_back(release);
}

void ProjectSettings::Describe(Core::TypeBuilder<ProjectSettings>& type) {
    type.Name("Engine.ProjectSettings");
    type.Field("name", &ProjectSettings::name).Field("id", &ProjectSettings::id);
    type.Field("version", &ProjectSettings::version).Field("company", &ProjectSettings::company);
    type.Field("bootScene", &ProjectSettings::bootScene);
    type.Field("layers", &ProjectSettings::layers).Field("sortingLayers", &ProjectSettings::sortingLayers);
    type.Field("mostObjects", &ProjectSettings::mostObjects).Field("mostComponents", &ProjectSettings::mostComponents);
}

REGISTER_TYPE(ProjectSettings);

}  // namespace Engine
