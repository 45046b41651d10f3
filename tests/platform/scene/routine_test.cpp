/*
 * Runs coroutines on a host behaviour and checks the frame at which each one goes on. The routines
 * append letters to the shared `trace`, so its text shows both which steps ran and in what order.
 * Tests start them through the host, step the fixture's loop frame by frame, and compare the
 * trace.
 */
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

struct RoutineTest : Testing::EngineTest {
    Routine Note(std::string text, Wait first) {
        co_await first;
        trace += text;
    }

    Routine Fail() {
        co_await NextFrame();
        throw Core::FormatError("boom");
    }

    Routine Nesting() {
        trace += "a";
        co_await Note("b", Until([&] { return true; }));
        // This waits on the handle of a routine started separately, where the line above awaits
        // one directly.
        co_await host->StartRoutine(Note("c", Seconds(1)));
        try {
            co_await Fail();
        } catch (const Core::FormatError&) {
            trace += "d";
        }
        // Nothing catches this second error, so it ends the whole routine and reaches the log.
        co_await Fail();
        trace += "never";
    }

    Routine Interrupt(std::function<void()> interruption, std::shared_ptr<std::string> local) {
        co_await NextFrame();
        interruption();
        trace += *local;
        // The condition already holds, so only a stopped routine is kept from adding "never".
        co_await Note("never", Until([&] { return true; }));
    }

    Ref<Behaviour> host = Spawn<Behaviour>("Host");
    std::string trace;
};

TEST_F(RoutineTest, WaitsFollowScaledAndRealTime) {
    bool open = false;
    // At half speed one scaled second takes 120 frames, while a real second takes 60. Disabling
    // the host below does not stop its routines.
    Time::SetScale(0.5F);
    host->StartRoutine(Note("s", Seconds(1)));
    host->StartRoutine(Note("r", RealSeconds(1)));
    host->StartRoutine(Note("u", Until([&] { return open; })));
    host->SetEnabled(false);

    Step(59);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "r");
    open = true;
    Step(59);
    EXPECT_EQ(trace, "ru");
    Step();
    EXPECT_EQ(trace, "rus");
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndPassTheirErrorsUp) {
    RoutineHandle handle = host->StartRoutine(Nesting());
    // Both letters are there before any frame is stepped, as a condition that already holds costs
    // no wait.
    EXPECT_EQ(trace, "ab");
    Play(2s);

    EXPECT_EQ(trace, "abcd");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("boom (at /Host, Behaviour)"));
}

TEST_F(RoutineTest, OneThatStopsItselfOrItsOwnerRunsOnToItsNextWait) {
    RoutineHandle self;
    const std::function<void()> interruptions[] = {[&] { self.Stop(); }, [&] { host->Owner().SetActive(false); },
                                                   [&] { DestroyNow(host->Owner()); }};
    // Destroying the owner has to come last, since each pass begins by activating it again.
    for (const auto& interruption : interruptions) {
        host->Owner().SetActive(true);
        auto local = std::make_shared<std::string>("x");
        self = host->StartRoutine(Interrupt(interruption, local));
        Step(3);
        EXPECT_EQ(std::exchange(trace, ""), "x");
        // Only the test's own pointer is left, which proves that the coroutine's frame and its
        // parameters were freed.
        EXPECT_EQ(local.use_count(), 1);
    }
}

TEST_F(RoutineTest, OriginTellsFunctionsApartButNotArguments) {
    EXPECT_EQ(Note("a", NextFrame()).Origin(), Note("b", Seconds(1)).Origin());
    EXPECT_NE(Fail().Origin(), Nesting().Origin());
}

}  // namespace
