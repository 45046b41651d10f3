/*
 * Steps a simulated clock and records the frame numbers on which timers call their actions. Timers
 * are started on one shared Timer, which counts scaled or real time for each and removes those
 * that have finished. Frames last a quarter of a second unless a test changes that, so four of
 * them make a second. Time channels and a countdown label are checked on the same clock.
 */
#include "foundation/timers/timer.h"

#include "foundation/timers/delay.h"
#include "foundation/timers/time_cold_down_component.h"
#include "foundation/timers/time_share.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace {

using namespace Tarn::Timers;
using testing::ElementsAre;

struct TimerTest : Testing::EngineTest {
    TimerTest() { frameTime = 0.25; }

    // The action keeps a reference to the list, so the list must live as long as the timer can
    // fire.
    static Timer::Action Record(std::vector<int>& frames) {
        return [&frames] { frames.push_back(static_cast<int>(Engine::Time::FrameCount())); };
    }

    Timer& timer = *Timer::Ins();
    std::vector<int> a, b, c, d;
};

TEST_F(TimerTest, FiresOnScheduleAndIsRemovedWhenDone) {
    timer.Delay(Record(a), 0.5F);
    timer.Delay(Record(b), 2, 1, 3);
    const int endless = timer.Interval(Record(c), 1.1F, -4);
    Step(20);

    EXPECT_THAT(a, ElementsAre(2));
    // The delay of 2 s is over at frame 8 and the first call comes one frame later. Two more
    // follow at 1 s, which is four frames, apart.
    EXPECT_THAT(b, ElementsAre(9, 13, 17));
    // A negative count repeats without end. 1.1 s takes 4.4 frames, so 5, and the excess is not
    // carried over: if it were, the second call would come at frame 9.
    EXPECT_THAT(c, ElementsAre(5, 10, 15, 20));
    EXPECT_EQ(timer.Count(), 1);
    timer.Stop(endless);
    EXPECT_THROW(timer.Stop(endless), Core::KeyNotFoundError);
}

TEST_F(TimerTest, FurtherTimersInTheSceneDoNotAdvanceTheTimersAgain) {
    LoadSceneText("objects: [{components: [Tarn.Timers.Timer]}, {children: [{components: [Tarn.Timers.Timer]}]}]");
    timer.Interval(Record(a), 1);
    Step(8);
    // If each of the three timers advanced the shared list, the calls would come too early.
    EXPECT_THAT(a, ElementsAre(4, 8));
}

TEST_F(TimerTest, RealTimeGoesOnWhileScaledTimeStandsStill) {
    Engine::Time::SetScale(0);
    timer.Delay(Record(a), 1, true);
    timer.Delay(Record(b), 1, false);
    Delay::Ins()->Invoke(Record(c), 1);
    Delay::Ins()->Invoke(Record(d), 1, false);
    Step(8);

    // True selects scaled time, which is also what Invoke uses when nothing is said.
    EXPECT_TRUE(a.empty() && c.empty());
    EXPECT_THAT(b, ElementsAre(4));
    EXPECT_THAT(d, ElementsAre(4));
}

TEST_F(TimerTest, AnActionThatStopsOrThrowsCostsNoOtherTimerItsTurnAndStillCounts) {
    int self = 0;
    // The action captures the variable by reference, as the number of the timer is known only
    // after Interval returns.
    self = timer.Interval([&] { timer.Stop(self); }, 0.0F);
    timer.Interval(Record(a), 0, 2);
    timer.Delay([] { throw Core::FormatError("boom"); }, 0.25F);
    const int overrun = timer.Interval(nullptr, 10, 1);
    // Two calls by hand exceed the count of 1, and the timer must still be removed.
    timer.GetTimerEvent(overrun)->DoAction();
    timer.GetTimerEvent(overrun)->DoAction();
    Step(4);

    EXPECT_THAT(a, ElementsAre(1, 2));
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_EQ(timer.Count(), 0);
}

TEST_F(TimerTest, ADailyTimerKeepsTimeOverManySmallFrames) {
    // A long frame brings it near the end of the day, where a float can no longer add a sixtieth correctly.
    timer.Interval(Record(a), 86400, false);
    // This leaves 60.005 s, or 3600.3 small frames, so the call is due on the 3601st. A float near
    // 86400 has steps of 1/128 s and would add 2/128 for each 1/60, which takes about 3840 frames
    // and so misses the 3700 run here.
    loop->Step(86400 - 60.005);
    frameTime = 1.0 / 60;
    Step(3700);
    EXPECT_THAT(a, ElementsAre(testing::AllOf(testing::Ge(3600), testing::Le(3603))));
}

TEST_F(TimerTest, ChannelsMultiplyWithTheGlobalOne) {
    Engine::Ref<TimeShareBehaviour> user = Spawn<TimeShareBehaviour>();
    user->Key = "Slow";
    user->SetTimeScale(0.5F);
    TimeShare::SetGlobalTimeScale(4);
    Step();
    // 0.25 s × 0.5 for the channel × 4 for the global scale gives 0.5, and without the global
    // scale 0.125.
    EXPECT_EQ(user->DeltaTime(), 0.5F);
    EXPECT_EQ(user->DeltaTimeWithoutGlobal(), 0.125F);

    user->SingleMode = true;
    EXPECT_EQ(user->DeltaTime(), 4);
}

TEST_F(TimerTest, ACountDownLabelRefreshesEachSecondAndHidesAtZero) {
    LoadSceneText(R"(
objects:
  - {name: Label, id: label, components: [Text]}
  - {name: Clock, components: [TimeColdDownComponent: {text: $label, time: 75.9}]}
)");
    const Engine::Ref<Engine::Text> label = Find<Engine::Text>("Label");
    Step(3);
    // Three frames leave 75.15 s and the fourth leaves 74.9 s. The fraction is dropped, so the
    // label goes from 01:15 to 01:14.
    EXPECT_EQ(label->GetText(), "01:15");
    Step();
    EXPECT_EQ(label->GetText(), "01:14");
    Play(75s);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_FALSE(label->Owner().IsActive());
}

}  // namespace
