/*
 * Exercises task queues, awaiters and object identities by letting each piece of work append to
 * `done`, so that the string shows what ran and in which order. Queue adds simple marking items,
 * while NoteResult waits for a result and then notes it. Execute and ExecuteOnMain serve different
 * queues and start at most one item of a queue in a pass, so a longer queue needs several passes.
 * Results set on another thread arrive during a Step.
 */
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "vek/async/awaiter.h"
#include "vek/async/task_queue_manager.h"
#include "vek/stage/identity.h"

namespace {

using namespace Engine;
using namespace Vek::Async;
using namespace Vek::Stage;
using namespace std::chrono_literals;
using Core::Task;
using testing::ElementsAre;
using testing::HasSubstr;

class AsyncTest : public Testing::EngineTest {
protected:
    void Queue(const std::string& id, const std::string& mark, bool ismain = false, float length = 0) {
        // The mark is captured by copy because the item runs after this call has returned.
        queues.Enqueue(
            id, [this, mark] { done += mark; }, ismain, length);
    }

    /// Notes the result, and whether it arrived anywhere but on the main thread.
    template <class Awaitable>
    Task<> NoteResult(Awaitable& awaitable) {
        // The awaitable is held by reference while the coroutine is suspended, so it has to
        // outlive the wait.
        const auto result = co_await awaitable;
        done += Core::Dispatcher::IsMainThread() ? "" : "off the main thread: ";
        if constexpr (requires { result->Name(); }) {
            done += result->Name();
        } else {
            done += result;
        }
    }

    TaskQueueManager queues;
    std::string done;
};

TEST_F(AsyncTest, EachQueueRunsOneItemInEachPassOfItsKind) {
    Queue("a", "a1 ");
    // The first item settles a queue's kind, so this one stays with Execute despite its flag and
    // is missing from the main pass below.
    Queue("a", "a2 ", true);
    Queue("b", "b1 ");
    Queue("m", "m1 ", true);
    queues.Execute();
    EXPECT_EQ(done, "a1 b1 ");
    Queue("b", "b2 ", true);  // A new queue, since the old one ran empty.
    queues.ExecuteOnMain();
    EXPECT_EQ(done, "a1 b1 m1 b2 ");
}

TEST_F(AsyncTest, AQueueWaitsForItsItemWhichResumesOnTheMainThread) {
    const Core::TaskSource<std::string> source;
    Task<std::string> download = source.GetTask();
    queues.Enqueue(
        "q", [&] { return NoteResult(download); }, true);
    Queue("q", " next");
    queues.ExecuteOnMain();
    // Waiting for the pool makes sure that the result is set before the next pass. Even so the
    // item has not resumed, and the queue holds back " next" until a Step has let it finish.
    Core::RunOnPool([&] { source.SetResult("fetched"); }).Result();
    queues.ExecuteOnMain();
    EXPECT_EQ(done, "");
    Step(2);
    queues.ExecuteOnMain();
    EXPECT_EQ(done, "fetched next");
}

TEST_F(AsyncTest, ALengthHoldsTheQueueInRealTimeAndLateItemsAreNotLost) {
    Time::SetScale(0);
    Queue("q", "1", false, 2);
    Queue("q", "2", false, 1);
    // The first item holds its queue for 2 s, so the pass at 1.9 s starts nothing although the
    // game clock stands still.
    for (const auto time : {0.0s, 1.9s}) Play(time), queues.Execute();
    EXPECT_EQ(done, "1");
    Play(0.2s);
    queues.Execute();
    Play(1.1s);
    // The second item's hold ended at about 3.1 s, and the queue has no more items when this one
    // joins it at 3.2 s. It still belongs to Execute, so the main pass skips it.
    Queue("q", "3");
    queues.ExecuteOnMain();
    queues.Execute();
    EXPECT_EQ(done, "123");
}

TEST_F(AsyncTest, FailuresAndNewQueuesDoNotHoldUpAPass) {
    queues.Enqueue(
        "a", [] { throw Core::IoError("broken"); }, false);
    queues.Enqueue(
        "a", [] { return Task<>(); }, false);
    Queue("a", "a");
    queues.Enqueue(
        "b", [this] { Queue("new", "new "); }, false);
    Queue("c", "c ");
    // Queue "a" throws in the first pass, returns an empty task in the second and leaves its mark
    // in the third, while the others carry on.
    for (int pass = 0; pass < 3; ++pass) queues.Execute();
    EXPECT_EQ(done, "c new a");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("no task")));
}

TEST_F(AsyncTest, AnAwaiterResumesThoseWhoWaitInsideCompleteUnlessCancelled) {
    AwaiterOf<std::string> awaiter;
    NoteResult(awaiter);
    awaiter.OnCompleted([&] { done += awaiter.IsCompleted() ? "!" : "?"; });
    EXPECT_EQ(done, "");
    // Both waiters run inside this call in the order they came, and the awaiter already counts as
    // completed. A later waiter goes straight through.
    awaiter.Complete("go");
    NoteResult(awaiter);
    EXPECT_EQ(done, "go!go");

    Awaiter cancelled;
    // The awaiter is passed as an argument, since a capture would die with the temporary lambda
    // while the coroutine is still suspended.
    const Task<> waiting = [](Awaiter& on) -> Task<> { co_await on; }(cancelled);
    cancelled.Cancle();
    EXPECT_FALSE(cancelled.IsCompleted());
    cancelled.Complete();
    EXPECT_TRUE(cancelled.IsCompleted() && cancelled.IsCancle());
    EXPECT_FALSE(waiting.IsCompleted());
}

TEST_F(AsyncTest, AnIdentityIsAwaitedUntilItsObjectIsRegistered) {
    IdentityManager identities;
    const Identity door{.type = "t", .value = "v", .localID = "x"};
    // The text key is type, value and local id joined together.
    auto early = identities.Get("tvx");
    NoteResult(early);
    // The same three texts with the leading flag set form a different identity, so the wait goes
    // on.
    identities.ReigsterIdentity(Identity{true, "t", "v", "x"}, SceneObject::Create("global"));
    Step();
    EXPECT_EQ(done, "");

    identities.ReigsterIdentity(door, SceneObject::Create("first"));
    // The first registration ends the wait, and the second replaces the object for later lookups.
    identities.ReigsterIdentity(door, SceneObject::Create("second"));
    Step();
    EXPECT_EQ(done, "first");
    EXPECT_EQ(identities.Get(door).Result()->Name(), "second");
    EXPECT_EQ(identities.GetObj(door)->Name(), "second");

    identities.DereigsterIdentity(door);
    EXPECT_FALSE(identities.GetObj(door));
    // Once the entry is removed, a lookup waits anew.
    EXPECT_FALSE(identities.Get(door).IsCompleted());
}

TEST_F(AsyncTest, IdentityComponentsShareOneEntry) {
    LoadSceneText(R"(
objects:
  - {name: Early, components: [IdentityComponent: {identity: exit}]}
  - {name: Late, components: [IdentityComponent: {identity: exit}]}
)");
    EXPECT_EQ(IdentityComponent::objects.at("exit")->Name(), "Late");
    // The entry goes when Early is switched off, although it names Late by then.
    FindObject("Early")->SetActive(false);
    EXPECT_FALSE(IdentityComponent::objects.contains("exit"));
}

}  // namespace
