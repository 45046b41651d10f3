/*
 * Exercises coroutine tasks together with the dispatcher's two places of work: the main queue,
 * which moves only when Pump is called, and the pool, which runs by itself. Result blocks until a
 * task ends and rethrows its error. Delays follow the time handed to Pump, so no test has to wait
 * for a real clock. The dispatcher is shared by all the tests, and the fixture therefore shuts it
 * down after each one.
 */
#include "platform/core/task.h"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "support/log_capture.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public testing::Test {
protected:
    void TearDown() override { Dispatcher::Shutdown(); }

    Testing::LogCapture log;
};

// Taking the task by value keeps a copy in the coroutine frame while it is suspended.
Task<bool> ResumesOnMainThread(Task<> awaited) {
    co_await awaited;
    co_return Dispatcher::IsMainThread();
}

Task<int> Doubled(Task<int> awaited) {
    co_return 2 * co_await awaited;
}

// The loop has no end of its own. Its frame holds a copy of count, so the use count shows whether
// the frame still exists.
Task<> CountEvery(double seconds, std::shared_ptr<int> count) {
    while (true) {
        co_await Delay(seconds);
        ++*count;
    }
}

TEST_F(TaskTest, AwaitResumesOnTheKindOfThreadThatStartedIt) {
    const TaskSource<> source;
    const Task<bool> fromMain = ResumesOnMainThread(source.GetTask());
    // This waits until the coroutine has started on the worker and suspended there, since the
    // pool's result is the inner task and not its bool.
    const Task<bool> fromWorker = RunOnPool([&] { return ResumesOnMainThread(source.GetTask()); }).Result();
    RunOnPool([&] { source.SetResult(); }).Result();

    EXPECT_FALSE(fromWorker.Result());
    // The source was completed on a worker, but the main thread's coroutine stays queued until a
    // Pump.
    EXPECT_FALSE(fromMain.IsCompleted());
    Dispatcher::Pump(0);
    EXPECT_TRUE(fromMain.Result());
}

TEST_F(TaskTest, CompletedTaskIsAwaitedWithoutAPumpAndCompletesOnlyOnce) {
    const TaskSource<int> source;
    source.SetResult(21);
    EXPECT_THROW(source.SetResult(5), InvalidOperationError);
    const Task<int> doubled = Doubled(source.GetTask());
    ASSERT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.Result(), 42);
}

TEST_F(TaskTest, ErrorReachesTheAwaiterOrElseTheLog) {
    const Task<int> failing = RunOnPool([]() -> int { throw IoError("awaited"); });
    EXPECT_THROW(failing.Result(), IoError);
    EXPECT_THROW(Doubled(failing).Result(), IoError);
    EXPECT_THROW(Doubled({}).Result(), NullReferenceError);

    RunOnPool([] { throw IoError("forgotten"); });
    // Shutdown waits for the pool, so the discarded task has failed and been logged before the log
    // is read.
    Dispatcher::Shutdown();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("forgotten")));
}

TEST_F(TaskTest, DelayFollowsThePumpedTimeAndShutdownFreesTheWaitingLoop) {
    const auto count = std::make_shared<int>(0);
    CountEvery(5, count);
    // Each delay counts from the pump that resumed the loop. Resumed at 5.5, it is next due at
    // 10.5, so 10.4 changes nothing. The jump to 60 resumes it once and does not make up for the
    // intervals passed over.
    for (const auto& [time, expected] : {std::pair{4.9, 0}, {5.5, 1}, {10.4, 1}, {60.0, 2}}) {
        Dispatcher::Pump(time);
        EXPECT_EQ(*count, expected) << time;
    }
    Dispatcher::Shutdown();
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(TaskTest, ShutdownFinishesPoolWorkAndLeavesLateCompletionsHarmless) {
    std::atomic<int> done = 0;
    for (int i = 0; i < 200; ++i) {
        // Work posts further work, so Shutdown must drain what is added while it drains, or done
        // would fall short of 200.
        Dispatcher::PostToPool([&] { Dispatcher::PostToPool([&] { ++done; }); });
    }
    const TaskSource<int> source;
    const Task<int> abandoned = Doubled(source.GetTask());
    Dispatcher::Shutdown();
    EXPECT_EQ(done, 200);

    // The waiting coroutine was dropped by Shutdown, so completing its source now must not resume
    // it.
    source.SetResult(1);
    Dispatcher::Pump(0);
    EXPECT_FALSE(abandoned.IsCompleted());
    EXPECT_EQ(RunOnPool([] { return 7; }).Result(), 7);
}

TEST_F(TaskTest, PumpSurvivesAThrowAndLeavesNewWorkForTheNextOne) {
    std::vector<int> order;
    Dispatcher::Post([&] {
        // Posted while the queue is being pumped, this waits for the next Pump, which puts 2 after
        // 1.
        Dispatcher::Post([&] { order.push_back(2); });
        throw IoError("posted");
    });
    // Joining first makes sure that this work is queued behind the throwing one before Pump
    // starts.
    std::thread([&] { Dispatcher::Post([&] { order.push_back(1); }); }).join();
    Dispatcher::Pump(0);
    EXPECT_THAT(order, ElementsAre(1));
    Dispatcher::Pump(0);
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("posted"));
}

}  // namespace
}  // namespace Core
