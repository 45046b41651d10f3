/*
 * Checks the order in which the frame loop runs hooks, stages, routines, loads and destruction,
 * and that errors, re-entrant calls and odd time steps do not stop it. Tracer components and
 * scheduled callbacks write into one shared trace, which a test empties with Take and compares as
 * a single line of text. A tracer can also run an action inside a chosen hook, which is how tests
 * destroy, throw, quit or load in the middle of the engine's work. Actions have to be set before
 * the hook is due, so several tests first switch the object off.
 */
#include <limits>

#include "platform/assets/scenes.h"
#include "platform/core/dispatcher.h"
#include "platform/scene/time.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all the tests here, since hooks, callbacks and routines write to it without knowing
// the fixture.
std::vector<std::string> trace;

/// Writes each hook into the trace, then does whatever the test has set for that hook.
struct Tracer : Behaviour {
    void Note(const std::string& hook) {
        trace.push_back(Owner().Name() + "." + hook);
        // The entry is written before the action runs, so it precedes whatever the action sets
        // off. The action may destroy this tracer, so nothing here uses a member after it.
        if (hook == actAt) act();
    }
    // "Create+B" shows that the reference to the partner is already resolved in OnCreate, even
    // when the partner's own OnCreate has yet to run.
    void OnCreate() override { Note(partner ? "Create+" + partner->Owner().Name() : "Create"); }
    void OnActivate() override { Note("Activate"); }
    void OnBegin() override { Note("Begin"); }
    void OnFixedStep() override { Note("Fixed"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    void OnDeactivate() override { Note("Deactivate"); }
    void OnTeardown() override { Note("Teardown"); }
    void OnAppPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnAppQuit() override { Note("Quit"); }
    void Ping() { Note("Ping"); }

    // Scene text finds the type as "LoopTest.Tracer" and sets "partner" by name; Send and
    // CallLater find the two methods by theirs.
    static void Describe(Core::TypeBuilder<Tracer>& type) {
        type.Name("LoopTest.Tracer").Base<Behaviour>().Field("partner", &Tracer::partner);
        type.Method("Note", &Tracer::Note).Method("Ping", &Tracer::Ping);
    }

    Ref<Tracer> partner;
    std::string actAt;
    std::function<void()> act;
};
REGISTER_TYPE(Tracer);

struct LoopTest : Testing::EngineTest {
    LoopTest() {
        frameTime = 0.02;
        trace.clear();
    }

    // Joins the entries with spaces and leaves the trace empty, so each call returns only what
    // came since the one before.
    static std::string Take() {
        std::string text;
        for (const std::string& line : std::exchange(trace, {})) text += (text.empty() ? "" : " ") + line;
        return text;
    }
};

Routine NoteWaits() {
    // The routine starts before the step, and this wait ends within that same step, after the
    // OnFrame hooks.
    co_await NextFrame();
    trace.emplace_back("routine");
    co_await EndOfFrame();
    trace.emplace_back("endOfFrame");
}

TEST_F(LoopTest, ALoadedSceneGoesThroughTheFrameInOrder) {
    LoadSceneText(R"(
objects:
  - {name: A, components: [LoopTest.Tracer: {partner: $b}]}
  - {name: B, id: b, components: [LoopTest.Tracer]}
  - {name: Off, active: false, components: [LoopTest.Tracer]}
)");
    // A is created and activated before B is created. Off is inactive, so it gets no hook at all,
    // not even OnCreate.
    EXPECT_EQ(Take(), "A.Create+B A.Activate B.Create B.Activate");

    for (auto [stage, name] : {std::pair(Stage::Input, "input"),
                               {Stage::Physics, "physics"},
                               {Stage::Tweens, "tweens"},
                               {Stage::CameraRig, "rig"},
                               {Stage::Draw, "draw"}}) {
        loop->Schedule(stage, [text = name] { trace.emplace_back(text); });
    }
    WriteAsset("Scenes/Next.yaml", "objects: [{name: C, components: [LoopTest.Tracer]}]");
    Find<Tracer>("A")->StartRoutine(NoteWaits());
    Core::Dispatcher::Post([] { trace.emplace_back("posted"); });
    // Both the destruction and the load wait for the end of the frame: B still gets all its hooks
    // in this step, and goes before the load takes A away and creates C.
    Destroy(FindObject("B"));
    Scenes::Load("Next");
    Step();

    EXPECT_EQ(Take(),
              "input A.Begin B.Begin A.Fixed B.Fixed physics A.Frame B.Frame routine posted tweens A.Late B.Late rig "
              "draw endOfFrame B.Deactivate B.Teardown A.Deactivate A.Teardown C.Create C.Activate");
}

/// A service that notes when it goes.
struct Witness {
    Witness() = default;
    // Without copies, "gone" can only come from the end of the one instance.
    Witness(const Witness&) = delete;
    Witness& operator=(const Witness&) = delete;
    ~Witness() { trace.emplace_back("gone"); }
};

TEST_F(LoopTest, SaveComesOnEachPauseAndAfterTheObjectsOnQuitAndReleaseComesBeforeTheServicesGo) {
    SceneObject::Create("A")->AddComponent<Tracer>();
    Loop::Service<Witness>();
    loop->Schedule(Stage::Save, [] { trace.emplace_back("save"); });
    loop->Schedule(Stage::Release, [] { trace.emplace_back("release"); });
    // Drops the hooks of the creation, which are not the subject here.
    Take();

    loop->SetPaused(true);
    // Pausing what is paused does nothing: the trace has one Pause and one save for the two calls.
    loop->SetPaused(true);
    loop->SetPaused(false);
    Step();
    // Destroying the loop without a call to Quit still sends the quit hooks, then saves, releases
    // and frees the services.
    loop.reset();

    EXPECT_EQ(Take(),
              "A.Pause save A.Resume A.Begin A.Fixed A.Frame A.Late A.Quit A.Deactivate A.Teardown save release gone");
}

TEST_F(LoopTest, AnObjectMayDestroyItselfInAnyOfItsHooks) {
    for (const char* hook : {"Activate", "Begin", "Fixed", "Frame", "Late", "Deactivate", "Teardown"}) {
        Ref<SceneObject> parent = SceneObject::Create("Parent");
        // Under an inactive parent no hook runs yet, so there is time to set the action.
        parent->SetActive(false);
        Ref<Tracer> tracer = SceneObject::Create("A", parent->GetTransform())->AddComponent<Tracer>();
        tracer->actAt = hook;
        tracer->act = [&] { DestroyNow(parent); };

        parent->SetActive(true);
        Step();
        // Sets off the last two hooks of the list. For the earlier ones the tracer is already
        // gone, and the call must accept a dead reference.
        DestroyNow(tracer);

        EXPECT_FALSE(parent) << hook;
        // The action destroys the parent while the tracer may already be on its way out, yet
        // neither hook may run twice.
        EXPECT_EQ(std::ranges::count(trace, "A.Deactivate"), 1) << hook;
        EXPECT_EQ(std::ranges::count(trace, "A.Teardown"), 1) << hook;
        EXPECT_THAT(Take(), testing::EndsWith("A.Teardown")) << hook;
    }
}

TEST_F(LoopTest, EnablingWhatIsEnabledDoesNotActivateItInTheMiddleOfItsCreation) {
    const Ref<SceneObject> object = SceneObject::Create("A");
    object->SetActive(false);
    const Ref<Tracer> tracer = object->AddComponent<Tracer>();
    tracer->actAt = "Create";
    tracer->act = [&] {
        tracer->SetEnabled(true);
        // Written after the call to SetEnabled, so an activation from inside that call would show
        // up before "A.Created". The name differs from actAt, so the action does not run itself
        // again.
        tracer->Note("Created");
    };
    object->SetActive(true);
    EXPECT_EQ(Take(), "A.Create A.Created A.Activate");
}

TEST_F(LoopTest, AHookThatThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
    Ref<Tracer> faulty = Spawn<Tracer>("A");
    faulty->actAt = "Frame";
    // Calling through an empty reference throws, which gives the message expected below. A still
    // gets its OnLateFrame after the failure.
    faulty->act = [] { Ref<Tracer>()->Ping(); };
    Spawn<Tracer>("B");
    Step();

    EXPECT_THAT(Take(), testing::EndsWith("A.Frame B.Frame A.Late B.Late"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("The reference was never set (at /A, Tracer)"));
}

// Errors caught by type are read without throwing them again, and must read as the others do.
TEST_F(LoopTest, AHookErrorIsLoggedWithItsCausesWhateverWasThrownAndWherever) {
    const std::pair<std::function<void()>, const char*> throws[] = {
        {[] { throw Core::InvalidOperationError("Outer", std::make_exception_ptr(Core::ArgumentError("Inner"))); },
         "Outer ---> Inner (at /A, Tracer)"},
        {[] { throw std::runtime_error("Plain"); }, "Plain (at /A, Tracer)"},
        {[] { throw 7; }, "Unknown error (at /A, Tracer)"},
    };
    for (const auto& [act, logged] : throws) {
        // One hook is run by the frame, the other by SetActive outside of any frame; both must log
        // the same text, once.
        for (const char* hook : {"Frame", "Deactivate"}) {
            SCOPED_TRACE(std::string(logged) + ", in " + hook);
            const Ref<Tracer> faulty = Spawn<Tracer>("A");
            faulty->actAt = hook;
            faulty->act = act;
            Step();
            faulty->Owner().SetActive(false);
            EXPECT_THAT(log.TakeErrors(), ElementsAre(logged));
            // The object is already inactive, so OnDeactivate does not run again and leaves no
            // second error for the next round.
            DestroyNow(Ref<SceneObject>(faulty->Owner()));
        }
    }
}

// Either would free or replace the objects whose hooks are running; Quit from a creation hook freed the very object.
TEST_F(LoopTest, AQuitOrALoadAtOnceInsideAFrameOrAHookIsRefusedAndTheLoopGoesOn) {
    WriteAsset("Scenes/Next.yaml", "objects: [{name: Next}]");
    const std::pair<std::function<void()>, const char*> calls[] = {
        {[this] { loop->Quit(); },
         "Loop::Quit cannot be called inside a frame or a hook, whose objects it would free "
         "while they run: call RequestQuit"},
        {[] { Scenes::LoadNow("Next"); },
         "The scene 'Next' cannot be loaded at once inside a frame or a hook: Scenes::Load changes to it"},
    };
    for (const auto& [call, error] : calls) {
        // The three hooks are reached in different ways: OnCreate through SetActive, OnFrame
        // through Step and OnTeardown through DestroyNow.
        for (const char* hook : {"Create", "Frame", "Teardown"}) {
            SCOPED_TRACE(std::string(error) + ", in " + hook);
            const Ref<SceneObject> object = SceneObject::Create("A");
            object->SetActive(false);
            const Ref<Tracer> tracer = object->AddComponent<Tracer>();
            tracer->actAt = hook;
            tracer->act = call;
            object->SetActive(true);
            Step();
            DestroyNow(object);
            EXPECT_FALSE(loop->IsQuitting());
            // The load is refused, not put off: the scene is not there after the step either.
            EXPECT_FALSE(FindObject("Next"));
            EXPECT_THAT(Take(), testing::HasSubstr("A.Teardown"));
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
        }
    }
    // Outside of frames and hooks the same call is allowed.
    loop->Quit();
    EXPECT_TRUE(loop->IsQuitting());
}

/// Switches its object off as it becomes active, and on again, once or twice, as it stops being so.
struct Flipper : Behaviour {
    void OnActivate() override { Owner().SetActive(false); }
    void OnDeactivate() override {
        for (int i = 0; i < times; ++i) Owner().SetActive(true);
    }

    // Static, so that a test can set it before the object exists: the very first activation
    // already depends on it.
    static inline int times = 1;
};

// Hooks that call one another through the engine would recurse until the stack ran out; with two calls each, they
// would make four billion before the bound on depth alone stopped them.
TEST_F(LoopTest, HooksThatSetOffEachOtherStopSixtyFourDeepAndTheFrameGoesOn) {
    const char* refusal =
        "SetActive on /Flipper is refused: hooks run inside one another at most 64 deep, and then none more until "
        "they return (at /Flipper, Flipper)";
    for (const int times : {1, 2}) {
        SCOPED_TRACE(times);
        Flipper::times = times;
        const Ref<Flipper> flipper = Spawn<Flipper>("Flipper");
        Spawn<Tracer>("B");
        Step();
        EXPECT_THAT(Take(), testing::EndsWith("B.Begin B.Fixed B.Frame B.Late"));
        const std::vector<std::string> errors = log.TakeErrors();
        // The 64 hooks alternate, so 32 of them are OnDeactivate. With one call each, only the
        // innermost is refused. With two, the innermost fails at its first call and the other 31
        // at their second, as refusal lasts until all have returned: 32 errors.
        EXPECT_EQ(errors.size(), times == 1 ? 1U : 32U);
        EXPECT_THAT(errors, testing::Each(std::string(refusal)));
        // The refusals must not leave the component and its object disagreeing about whether they
        // are active.
        EXPECT_EQ(flipper->IsActive(), flipper->Owner().IsActive());
        DestroyNow(flipper);
        DestroyNow(FindObject("B"));
    }
}

/// Counts its first frames and its frames, and does nothing else.
struct Ticker : Behaviour {
    void OnBegin() override { ++begins; }
    // Empty, but overriding it is enough to put the ticker in the list of this hook, which the
    // switching then has to keep short as well.
    void OnFixedStep() override {}
    void OnFrame() override { ++frames; }
    void OnLateFrame() override {}

    int begins = 0;
    int frames = 0;
};

/// Switches the object of its ticker off and on, over and over, as its first frame begins.
struct Switcher : Behaviour {
    void OnBegin() override {
        // Starts with off at 0 and ends with on at 299999, so the ticker is active again after
        // 150000 rounds.
        for (int i = 0; i < 300000; ++i) ticker->Owner().SetActive(i % 2 == 1);
    }

    Ref<Ticker> ticker;
};

// Each switch off leaves a gap in the lists of the hooks that the behaviour overrides, and each switch on joins them
// again at the end: the lists must not grow by one for each, also not the list of first frames, which is running.
TEST_F(LoopTest, AnObjectSwitchedOffAndOnOverAndOverWithinAFrameKeepsTheListsOfHooksShort) {
    // Spawned first, so that its OnBegin runs while the ticker's is still to come in the same
    // list.
    const Ref<Switcher> switcher = Spawn<Switcher>("Switcher");
    switcher->ticker = Spawn<Ticker>("Ticker");
    // Made after the spawning, so that only the growth during the step counts. In a single list,
    // 150000 leftover entries of eight bytes would take 1200000 bytes, more than the 1048576
    // allowed.
    const Testing::ReservedPeak peak;
    Step();
    const std::size_t growth = peak.Growth();
    EXPECT_LT(growth, std::size_t{1} << 20);
    EXPECT_EQ(switcher->ticker->begins, 1);
    EXPECT_EQ(switcher->ticker->frames, 1);
    Step();
    // One more frame adds exactly one, so the ticker is listed once despite all the rejoining.
    EXPECT_EQ(switcher->ticker->frames, 2);
}

TEST_F(LoopTest, NoTimeStepCanHangTheLoop) {
    Spawn<Tracer>("A");
    // Zero, negative, NaN and infinite steps must run no fixed step at all.
    for (double seconds : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) loop->Step(seconds);
    EXPECT_EQ(std::ranges::count(trace, "A.Fixed"), 0);

    // Multiplied as doubles, this scale and the step below give 1e330, which overflows to
    // infinity, while a fixed step of zero would never use up any time. Some fixed steps must
    // still run, but fewer than 100.
    Time::SetScale(1e30F);
    Time::SetFixedDelta(0);
    loop->Step(1e300);
    EXPECT_THAT(std::ranges::count(trace, "A.Fixed"), testing::AllOf(testing::Gt(0), testing::Lt(100)));
}

TEST_F(LoopTest, SmoothedTimeKeepsTheSumOfUnevenFrames) {
    double smoothed = 0;
    for (double seconds : {0.02, 0.1, 0.005, 0.05, 0.02, 0.02, 0.02, 0.02}) {
        loop->Step(seconds);
        smoothed += Time::SmoothDelta();
    }
    // Compared only after four even frames: smoothing may lag behind while the frames are uneven,
    // but must lose no time overall.
    EXPECT_NEAR(smoothed, Time::Now(), 1e-6);
}

TEST_F(LoopTest, KeptObjectsOutliveLoadsAndHearOfPauseAndQuit) {
    Spawn<Tracer>("Kept")->Owner().KeepAcrossLoads();
    Ref<Tracer> lost = Spawn<Tracer>("Lost");
    // Loading an empty scene destroys Lost and leaves Kept.
    LoadSceneText("objects: []");
    EXPECT_TRUE(lost.IsDestroyed());

    Take();
    loop->SetPaused(true);
    loop->SetPaused(true);
    loop->SetPaused(false);
    loop->Quit();
    EXPECT_EQ(Take(), "Kept.Pause Kept.Resume Kept.Quit Kept.Deactivate Kept.Teardown");
}

TEST_F(LoopTest, MessagesDelayedCallsAndTimedDestructionArriveOnTime) {
    Ref<Tracer> tracer = Spawn<Tracer>("A");
    // Messages and delayed calls must reach a disabled component too, while its frame hooks stay
    // out of the trace.
    tracer->SetEnabled(false);
    Take();
    EXPECT_TRUE(tracer->Owner().Send("Note", std::vector<Core::Value>{"Hello"}));
    EXPECT_FALSE(tracer->Owner().Send("Unknown"));
    EXPECT_EQ(Take(), "A.Hello");

    // First after 1 second, then every 0.5 seconds.
    tracer->CallLater("Ping", 1, 0.5F);
    Destroy(tracer->Owner(), 3);
    Play(0.98s);
    EXPECT_EQ(Take(), "");
    // Reaches 1.5 seconds, so the calls due at 1 and at 1.5 have both arrived.
    Play(0.52s);
    EXPECT_EQ(Take(), "A.Ping A.Ping");
    tracer->CancelCalls("Ping");
    // Reaches 2.98 seconds, past the calls that would have come at 2 and 2.5. One more step of
    // 0.02 makes the 3 seconds at which the object goes.
    Play(1.48s);
    EXPECT_EQ(Take(), "");
    Step();
    EXPECT_FALSE(tracer);
}

struct Quiet : Behaviour {};
class Ticking : public Behaviour {
    // Private on purpose of the check: an override counts whatever its access, and also for a
    // child that merely inherits it.
    void OnFrame() override {}
};
struct TickingChild : Ticking {};

TEST(Behaviour, OnlyOverriddenHooksAreListed) {
    EXPECT_THAT(Core::TypeOf<Quiet>().Marker<OverriddenHooks>()->overridden, testing::Each(false));
    // The third flag stands for OnFrame.
    EXPECT_THAT(Core::TypeOf<TickingChild>().Marker<OverriddenHooks>()->overridden,
                ElementsAre(false, false, true, false));
}

}  // namespace
