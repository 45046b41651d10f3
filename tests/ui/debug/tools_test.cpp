/*
 * Tests small debug components and helpers: a frame rate label, stopwatches, a time scale holder,
 * artificial load and a log splitter. The tests share nothing but the fixture, through which they
 * set the length of a frame and step or play through frames, so frame rates do not depend on the
 * machine. The stopwatches alone are held against the real clock.
 */
#include <thread>

#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "support/screenshot.h"
#include "support/shown_text.h"
#include "ui/debug/log_reciver.h"
#include "ui/debug/low_performace.h"
#include "ui/debug/show_fps.h"
#include "ui/debug/stopwatch_util.h"
#include "ui/debug/time_shift.h"

namespace {

using namespace Engine;
using namespace Tarn::DebugTool;
using namespace Testing;
using Core::LogLevel;
using testing::ElementsAre;
using DebugToolsTest = EngineTest;

TEST_F(DebugToolsTest, TheFrameRateLabelsColourRunsFromTheLowRateToTheTarget) {
    const auto label = Spawn<ShowFPS>();
    const Color midway(0.5F, 0.5F, 0);
    struct Case {
        float target, low;
        double rate;
        const char* text;
        Color color;
    };
    // The colour follows (rate - low) / (target - low), held between 0 for red and 1 for green:
    // 42.5 gives 17.5 / 35 = 0.5. With the target below the low rate the same formula runs
    // backwards, 25 giving -5 / -10 = 0.5. Equal limits leave no range, so 40 is green and 25 red.
    const Case cases[] = {{60, 25, 25, "FPS: 25.00", Color::Red()},   {60, 25, 42.5, "FPS: 42.50", midway},
                          {60, 25, 60, "FPS: 60.00", Color::Green()}, {60, 25, 100, "FPS: 100.00", Color::Green()},
                          {20, 30, 40, "FPS: 40.00", Color::Red()},   {20, 30, 25, "FPS: 25.00", midway},
                          {20, 30, 10, "FPS: 10.00", Color::Green()}, {30, 30, 40, "FPS: 40.00", Color::Green()},
                          {30, 30, 25, "FPS: 25.00", Color::Red()}};
    for (const auto& [target, low, rate, text, color] : cases) {
        label->TargetFrame = target;
        label->LowFrame = low;
        frameTime = 1 / rate;
        Play(3s);
        EXPECT_THAT(ShownText(*label, text).style.color, LooksLike(color))
            << target << " over " << low << " at " << rate;
    }
}

TEST_F(DebugToolsTest, TheFrameRateLabelSitsInItsCornerAtTheScreensScale) {
    Screen::SetSize(1000, 540);
    const auto label = Spawn<ShowFPS>();
    // Screen y runs upwards, so 535 is 5 pixels under the top of a 540 pixel high screen. The
    // value 7, cast in, lands where RightBotton does.
    const std::pair<FPSLocType, Vector2> cases[] = {{FPSLocType::LeftTop, {5, 535}},
                                                    {FPSLocType::LeftBotton, {5, 21}},
                                                    {FPSLocType::RightTop, {915, 535}},
                                                    {FPSLocType::RightBotton, {915, 21}},
                                                    {FPSLocType{7}, {915, 21}}};
    for (const auto& [location, topLeft] : cases) {
        label->Location = location;
        Step();
        const GuiText shown = ShownText(*label, "FPS: ");
        EXPECT_NEAR(shown.screenRect.x, topLeft.x, 0.01F);
        EXPECT_NEAR(shown.screenRect.Max().y, topLeft.y, 0.01F);
        EXPECT_EQ(shown.style.size, 16);
    }
    Screen::SetSize(20, 20);  // The letters come to no size at all.
    Step();
}

// A sleep lasts at least as long as it was asked to, so only lower bounds are checked against the clock.
TEST_F(DebugToolsTest, StopwatchesMeasureSumAndAverage) {
    int runs = 0;
    const auto nap = [&] {
        ++runs;
        std::this_thread::sleep_for(2ms);
    };
    EXPECT_EQ(StopwatchUtil::TestOnce(nullptr), 0);
    EXPECT_GE(StopwatchUtil::TestCount(nap, 3, false), 6);

    StopwatchUtil::Start(1);
    const float average = StopwatchUtil::TestAverage(nap, 4, false);
    EXPECT_GE(average, 2);
    // This watch ran around all four naps, so it holds at least their sum, which is four times the
    // average.
    EXPECT_GE(StopwatchUtil::Stop(1), 4 * average);
    // Three runs and four make seven; the null action adds none.
    EXPECT_EQ(runs, 7);
    EXPECT_THROW(StopwatchUtil::Stop(1), Core::KeyNotFoundError);
    EXPECT_THAT(log.Messages(LogLevel::Info),
                ElementsAre(testing::MatchesRegex(
                    "<color=#ffeb04ff>\\[Stopwatch Test\\]</color> ....-..-.. ..:..:..Z\t[0-9.]+")));

    // A measurement inside another must not restart the outer clock, which would then lose the
    // nap's 2 ms.
    const auto napThenTime = [&] {
        nap();
        StopwatchUtil::TestOnce([] {}, false);
    };
    EXPECT_GE(StopwatchUtil::TestOnce(napThenTime, false), 2);
}

TEST_F(DebugToolsTest, TimeShiftHoldsTheScale) {
    const auto shift = Spawn<TimeShift>();
    shift->Owner().Send("SetSpeed", std::vector<Core::Value>{3.0F});
    EXPECT_EQ(Time::Scale(), 3);
    // The scale is changed from outside; one frame later the component has put its own back.
    Time::SetScale(1);
    Step();
    EXPECT_EQ(Time::Scale(), 3);
}

TEST_F(DebugToolsTest, TheLoadSumsAnewEachFrameAndWraps) {
    const auto load = Spawn<LowPerformace>();
    load->Count = 100'000;
    // 0 + 1 + ... + 99,999 is 4,999,950,000, which less 2^32 is 704,982,704. Two frames show that
    // the sum starts over, as a running total would have counted everything twice.
    Step(2);
    EXPECT_EQ(load->GetType().FindDataMember("_sum")->Get(Core::Value(load)).As<int>(), 704'982'704);
}

// So that no scene file can make a frame last for seconds.
TEST_F(DebugToolsTest, AllLoadsTogetherAddAtMostTwentyMillionAFrame) {
    const auto first = Spawn<LowPerformace>();
    const auto second = Spawn<LowPerformace>();
    first->Count = second->Count = 30'000'000;
    const auto sumOf = [](const Engine::Ref<LowPerformace>& load) {
        return load->GetType().FindDataMember("_sum")->Get(Core::Value(load)).As<int>();
    };
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        // One load uses up the 20 million and the other adds nothing; which one runs first is left
        // open. The sum of 0 to 19,999,999 is 199,999,990,000,000, and 542,894,464 is what remains
        // modulo 2^32. The second frame shows that the allowance is renewed.
        EXPECT_THAT((std::vector{sumOf(first), sumOf(second)}), testing::UnorderedElementsAre(542'894'464, 0));
    }
}

TEST_F(DebugToolsTest, LogReciverSortsTheMainThreadsLinesByLevel) {
    // Static, because the listeners are not removed here and the events could call them after the
    // test has returned.
    static std::vector<std::string> heard;
    const auto listen = [](LogReciver::LogEvent& event, const std::string& label) {
        event.Add([label](const std::string& message, const std::string& origin) {
            heard.push_back(label + message + origin);
        });
    };
    listen(LogReciver::OnLog(), "log ");
    listen(LogReciver::OnLogWarning(), "warning ");
    listen(LogReciver::OnLogError(), "error ");
    listen(LogReciver::OnLogException(), "exception ");
    for (const LogLevel level :
         {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Assert, LogLevel::Exception}) {
        Core::Log::Write({level, std::to_string(static_cast<int>(level)), "@"});
    }
    std::thread([] { Core::Log::Info("from a worker"); }).join();
    // The assert reaches none of the four events, and the worker's line is not heard either.
    EXPECT_THAT(heard, ElementsAre("log 0@", "warning 1@", "error 2@", "exception 4@"));
    log.TakeErrors();
}

}  // namespace
