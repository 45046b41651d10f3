/*
 * Checks how an event treats handlers that are removed, lose their object, or change the event
 * while it is being raised.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

namespace {

struct Counter : Core::Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Event, AMethodHandlerComparesEqualAndLapsesWithItsObject) {
    Core::Event<int> event;
    Counter kept;
    auto lost = std::make_unique<Counter>();
    event.Add(&kept, &Counter::Add);
    event.Add(&kept, &Counter::Add);
    event.Add(lost.get(), &Counter::Add);

    // Takes away one of the two equal handlers, so the total is 5 rather than 10.
    EXPECT_TRUE(event.Remove(&kept, &Counter::Add));
    lost.reset();
    event.Raise(5);

    EXPECT_EQ(kept.total, 5);
    EXPECT_EQ(event.Count(), 1U);
}

TEST(Event, ChangesMadeWhileRaisedCountFromTheNextRaise) {
    auto event = std::make_unique<Core::Event<>>();
    std::string calls;
    // The first raise gives "ab", without the handlers added during it. The second gives "b",
    // destroys the event, and must still reach "c".
    Core::Handler<> once = event->Add([&] {
        event->Remove(once);
        event->Add([&] { event.reset(); });
        event->Add([&] { calls += "c"; });
        calls += "a";
    });
    event->Add([&] { calls += "b"; });

    event->Raise();
    event->Raise();

    EXPECT_EQ(calls, "abbc");
}

}  // namespace
