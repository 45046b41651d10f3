/*
 * Drives the main-thread queues, the step-by-step task chain and the put-off actions of a
 * behaviour through simulated frames. Most tests queue callbacks that append to one shared trace,
 * advance time with Step or Play, and compare the trace, so both the order and the number of runs
 * are checked. Queued work needs the host that MainThread::Ins brings up; until then it waits.
 */
#include <thread>

#include "foundation/async/async_task.h"
#include "foundation/async/main_thread.h"
#include "foundation/util/behaviour_extension.h"
#include "platform/core/dispatcher.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace {

using namespace Tarn::Async;
using namespace Tarn::Util::BehaviourExtension;

// Callbacks from Note hold a pointer to the fixture and to the text, so pass string literals.
struct AsyncTest : Testing::EngineTest {
    std::function<void()> Note(const char* text) {
        return [this, text] { trace += text; };
    }
    std::string trace;
};

using MainThreadTest = AsyncTest;

TEST_F(MainThreadTest, ActionsFromSeveralThreadsEachRunOnceOnTheMainThread) {
    constexpr int kEach = 200;
    const std::array queues{MainThread::ExecuteOnFrame, MainThread::ExecuteOnLateFrame, MainThread::ExecuteOnFixedStep};
    // Each thread owns 200 slots, so thread 2 fills 400 to 599 through the fixed-step queue. Slots
    // do not overlap, which lets a lost or repeated action be spotted.
    std::vector<int> runs(6 * kEach);
    std::size_t total = 0;
    MainThread::Ins();

    // Declared after the data its threads use, so the joins come before that data is destroyed,
    // even if the assertion below returns early.
    std::vector<std::jthread> threads(6);
    for (int t = 0; t < 6; ++t) {
        threads[t] = std::jthread([&, t] {
            for (int i = t * kEach; i < (t + 1) * kEach; ++i) {
                queues[t % 3]([&, i] {
                    // A run on the wrong thread adds 100 and so fails the check for 1. The plain
                    // counter needs no lock as long as all actions run on the main thread.
                    runs[i] += Core::Dispatcher::IsMainThread() ? 1 : 100;
                    ++total;
                });
            }
        });
    }
    ASSERT_TRUE(AwaitWhilePlaying([&] { return total >= runs.size(); }));
    // Extra frames give an action that is wrongly queued twice the time to show up.
    Step(5);
    EXPECT_THAT(runs, testing::Each(1));
}

TEST_F(MainThreadTest, AfterAThrowNothingRunsTwiceAndNothingIsLost) {
    MainThread::ExecuteOnFrame([&] {
        trace += "a";
        MainThread::ExecuteOnFrame(Note("c"));
    });
    MainThread::ExecuteOnFrame(nullptr);
    MainThread::ExecuteOnFrame([] { throw Core::FormatError("boom"); });
    MainThread::ExecuteOnFrame(Note("b"));
    Step();
    EXPECT_EQ(trace, "") << "There is no host yet";

    MainThread::Ins();
    Step();
    // The throw ends this step's batch, so "b" waits for a later step and still precedes "c",
    // which was queued while "a" ran.
    EXPECT_EQ(trace, "a");
    Step(2);
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(MainThreadTest, OnlyARealTimeDelayFiresWhileTimeStandsStill) {
    Engine::Time::SetScale(0);
    MainThread::ExecuteDelay(Note("scaled"), 0.1F);
    MainThread::ExecuteDelay(Note("real"), 0.5F, false);
    MainThread::Ins();
    Play(0.5s);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "real");
}

TEST_F(AsyncTest, AChainWaitsForEachStepAndOutlivesItsOwner) {
    bool open = false;
    {
        AsyncTask chain(Note("!"));
        chain.Append(Note("a"));
        // The condition is checked after the action: "b" is traced while open is still false, and
        // only "c" is held back.
        chain.Append(Note("b"), [&] { return open; });
        chain.Append(Note("c"));
        chain.Execute();
        // A second Execute on a running chain changes nothing; otherwise "a" would appear twice.
        chain.Execute();
        EXPECT_TRUE(chain.IsExcute());
    }
    Step(3);
    EXPECT_EQ(trace, "ab");
    open = true;
    Step();
    EXPECT_EQ(trace, "abc!");
}

TEST_F(AsyncTest, AClearedChainFinishesOnceItsCurrentStepDoes) {
    bool open = false;
    AsyncTask chain(Note("!"));
    chain.Append(Note("a"), [&] { return open; });
    chain.Append(Note("b"));
    chain.Execute();
    // Clearing drops "b" but not the wait of the step under way, so the closing "!" still needs
    // open to become true.
    chain.Clear();
    Step(2);
    EXPECT_FALSE(chain.IsFinish());
    open = true;
    Step();
    EXPECT_EQ(trace, "a!");
    EXPECT_TRUE(chain.IsFinish());
}

// Blink counts only after a full second, so a run stopped earlier leaves no mark. Wave returns an
// int, which makes it a registered method that is no routine.
struct Blinker : Engine::Behaviour {
    Engine::Routine Blink() {
        co_await Engine::Seconds(1);
        ++blinks;
    }
    int Wave() { return ++waves; }
    static void Describe(Core::TypeBuilder<Blinker>& type) {
        type.Name("Tests.Blinker").Base<Behaviour>().Method("Blink", &Blinker::Blink).Method("Wave", &Blinker::Wave);
    }
    int blinks = 0;
    int waves = 0;
};

TEST_F(AsyncTest, PutOffActionsRunAtTheirMomentsUnlessStopped) {
    Blinker& owner = *Spawn<Blinker>();
    bool open = false;
    ExecuteWhen(owner, Note("now "), nullptr);
    ExecuteWhen(owner, Note("when "), [&] { return open; });
    ExecuteEndOfFrame(owner, Note("end "));
    ExecuteDelay(owner, Note("zero "), 0);
    ExecuteNextFrame(owner, Note("next "));
    ExecuteDelay(owner, Note("stopped "), 0).Stop();
    // The text lives in the closure, not in the coroutine, and is read after the wait, so Co has
    // to keep the closure alive until the routine ends.
    Co(owner, [text = std::string("co "), this]() -> Engine::Routine {
        co_await Engine::Seconds(0.5);
        trace += text;
    });
    EXPECT_EQ(trace, "now ");

    RestartRoutine(owner, "Blink");
    Play(0.6s);
    // The first Blink is cut off at 0.6 s and the second ends at 1.6 s, so the count is 1 and not
    // 2.
    RestartRoutine(owner, "Blink");
    open = true;
    Play(2s);
    EXPECT_EQ(trace, "now zero next end co when ");
    EXPECT_EQ(owner.blinks, 1);
    EXPECT_THROW(RestartRoutine(owner, "Wink"), Core::MissingMemberError);
}

TEST_F(AsyncTest, RestartingAMethodThatIsNoRoutineCallsAndStopsNothing) {
    Blinker& owner = *Spawn<Blinker>();
    RestartRoutine(owner, "Blink");
    Play(0.5s);
    // The refusal comes before anything is stopped: the Blink begun 0.5 s ago still finishes.
    EXPECT_THAT([&] { RestartRoutine(owner, "Wave"); }, testing::ThrowsMessage<Core::MissingMemberError>(testing::StrEq(
                                                            "Tests.Blinker.Wave is no routine that takes nothing")));
    EXPECT_EQ(owner.waves, 0);
    Play(0.6s);
    EXPECT_EQ(owner.blinks, 1);
}

}  // namespace
