/*
 * Checks delayed and restartable work: coroutines run on a behaviour, actions tied to an object's
 * life cycle, and actions filed with a shared host. What runs appends a mark to one string, so the
 * string shows both what ran and in which order. Tests move time with Play, or by single frames
 * with Step, and compare the string just before and just after a deadline.
 */
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "vek/stage/behaviour_action.h"
#include "vek/stage/behaviour_extend.h"
#include "vek/stage/single_routine.h"

namespace {

using namespace Engine;
using namespace Vek::Stage;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class RoutinesTest : public Testing::EngineTest {
protected:
    std::function<void()> Note(const std::string& mark) {
        return [this, mark] { done += mark; };
    }
    // The mark is taken by value because the coroutine goes on after the caller's temporary string
    // is gone; a reference would dangle after the wait.
    Routine CountDown(std::string mark) {
        co_await Seconds(1);
        done += mark;
    }
    Routine Tip(std::string mark) {
        co_await Seconds(0.5);
        done += mark;
    }

    /// An inactive object whose action notes "a".
    Ref<SceneObject> ActionObject(StartType type, float delay) {
        const Ref<SceneObject> object = SceneObject::Create();
        // Deactivated before the component is added, so that enabling, which may already fire the
        // action, happens only after type and delay are set.
        object->SetActive(false);
        const auto action = object->AddComponent<BehaviourAction>();
        action->type = type;
        action->delay = delay;
        action->action.Add(Note("a"));
        return object;
    }

    std::string done;
    Ref<Behaviour> owner = Spawn<Behaviour>();
};

TEST_F(RoutinesTest, ARestartStopsOnlyTheSameRoutineOfTheSameComponent) {
    BehaviourExtend::ReStartRoutine(*owner, CountDown("first "));
    BehaviourExtend::ReStartRoutine(*owner, Tip("tip "));
    // The same routine means the same function on the same component, whatever its argument: this
    // stops "first " but neither Tip nor the CountDown of another behaviour. "tip " comes first as
    // it waits only 0.5 s.
    BehaviourExtend::ReStartRoutine(*owner, CountDown("second "));
    BehaviourExtend::ReStartRoutine(*Spawn<Behaviour>(), CountDown("other"));
    Play(2s);
    EXPECT_EQ(done, "tip second other");
}

TEST_F(RoutinesTest, DelayActionRunsAtOnceOrByTheChosenClock) {
    // Scaled time stands still, so the scaled delay does not end, while the real one ends after 1
    // s. A delay of 0 runs inside the call, hence "now " before any frame.
    Time::SetScale(0);
    BehaviourExtend::DelayAction(*owner, 1, Note("scaled "), true);
    BehaviourExtend::DelayAction(*owner, 1, Note("real "), false);
    BehaviourExtend::DelayAction(*owner, 0, Note("now "), true);
    EXPECT_EQ(done, "now ");
    Play(1.1s);
    EXPECT_EQ(done, "now real ");
}

TEST_F(RoutinesTest, EachStartTypeFiresAtItsOwnPointWithOrWithoutADelay) {
    // A digit is added after each step, so the place of "a" tells which step fired it: "1a234"
    // means not on activation but in the frame after it.
    const std::pair<StartType, const char*> cases[] = {{StartType::WhenEnabled, "a1234"},
                                                       {StartType::WhenStarted, "1a234"},
                                                       {StartType::WhenDisabled, "12a34"},
                                                       {StartType::WhenDestroyed, "123a4"}};
    for (const auto& [type, expected] : cases) {
        done.clear();
        const Ref<SceneObject> object = ActionObject(type, 0);
        object->SetActive(true), done += "1";
        Step(), done += "2";
        object->SetActive(false), done += "3";
        DestroyNow(object), done += "4";
        EXPECT_EQ(done, expected);
    }
    for (const StartType type : {StartType::WhenDisabled, StartType::WhenDestroyed}) {
        done.clear();
        ActionObject(type, 1)->SetActive(true);
        // The new scene removes the object, yet the delayed action must still run: not by 0.9 s,
        // but by 1.1 s.
        LoadSceneText("objects: []");
        Play(0.9s), done += "1";
        Play(0.2s);
        EXPECT_EQ(done, "1a");
    }
}

TEST_F(RoutinesTest, DeactivatingDropsAPendingRunAndActivatingStartsOver) {
    const Ref<SceneObject> object = ActionObject(StartType::WhenEnabled, 2);
    object->SetActive(true);
    Play(1.5s);
    // Only 0.5 s of the delay were left. After reactivation the full 2 s count again, so nothing
    // runs at 1.9 s but the action does at 2.1 s.
    object->SetActive(false);
    object->SetActive(true);
    Play(1.9s);
    EXPECT_EQ(done, "");
    Play(0.2s);
    EXPECT_EQ(done, "a");
}

TEST_F(RoutinesTest, FiledActionsRunInALaterFrameUnlessCancelled) {
    const auto host = SingleRoutine::Ins();
    host->DealyAction({}, {}, 0, Note("0"));
    host->DealyAction({}, {}, 0, Note("1"));
    host->DealyAction(owner, "x", 0, Note("x"));
    host->DealyAction(owner, "y", 0, Note("y"));
    // An action filed without an id can be cancelled by its number, counted from 0, so this drops
    // the second one. Cancelling all for an empty owner drops nothing, which is why "0" still
    // runs.
    host->CancleAction({}, "1");
    host->CancleAllAction({});
    host->CancleAllAction(owner);
    EXPECT_EQ(done, "");
    Step(2);
    EXPECT_EQ(done, "0");
}

TEST_F(RoutinesTest, ADestroyedOwnerStandsForTheHost) {
    const auto host = SingleRoutine::Ins();
    const Ref<Behaviour> gone = Spawn<Behaviour>();
    DestroyNow(gone);
    using File = std::function<void(const std::string& id)>;
    const File underGone = [&](const std::string& id) { host->DealyAction(gone, id, 0, Note(id)); };
    const File underHost = [&](const std::string& id) { host->DealyAction({}, id, 0, Note(id)); };
    const File underOwnerThenGone = [&](const std::string& id) {
        host->DealyAction(owner, id, 0, Note(id));
        DestroyNow(owner);
    };
    // Filing or cancelling a single id under a destroyed owner goes to the host, so the first two
    // cases cancel. Cancelling all does not fall back like that. In the last case the action was
    // filed under the owner while it lived, so looking under the host misses it and it runs.
    const std::tuple<File, File, bool> cases[] = {
        {underGone, [&](const std::string& id) { host->CancleAction({}, id); }, false},
        {underHost, [&](const std::string& id) { host->CancleAction(gone, id); }, false},
        {underGone, [&](const std::string&) { host->CancleAllAction(gone); }, true},
        {underOwnerThenGone, [&](const std::string&) { host->CancleAllAction(owner); }, true},
        {underOwnerThenGone, [&](const std::string& id) { host->CancleAction(owner, id); }, true},
    };
    int count = 0;
    for (const auto& [file, cancel, runs] : cases) {
        const std::string id = std::to_string(count++);
        // Some cases destroy the owner, so each case starts with a new one.
        owner = Spawn<Behaviour>();
        done.clear();
        file(id);
        cancel(id);
        Step(2);
        EXPECT_EQ(done, runs ? id : "") << "case " << id;
    }
}

TEST_F(RoutinesTest, APendingIdIsRefusedAndAFailedOneIsFreeAgain) {
    const auto host = SingleRoutine::Ins();
    host->DealyAction(owner, "x", 0, [] { throw Core::IoError("broken"); });
    EXPECT_THROW(host->DealyAction(owner, "x", 0, Note("refused")), Core::ArgumentError);
    // The exception ends up in the log instead of leaving Step, and the id can then be filed
    // again.
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
    host->DealyAction(owner, "x", 0, Note("again"));
    Step();
    EXPECT_EQ(done, "again");
}

}  // namespace
