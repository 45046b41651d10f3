/*
 * Checks the dispatch order, list changes and type checks of signals, and when a property tells
 * its typed and untyped observers about a new value.
 */
#include "vek/event/signal.h"

#include <gmock/gmock.h>

#include "vek/event/event_property.h"

namespace {

using namespace Vek::Event;

TEST(SignalTest, ListenersComeBeforeHandlersAndDuplicatesCount) {
    SignalOf<const std::string&, int> signal;
    std::string heard;
    const decltype(signal)::Handler listener = [&](const std::string& who, int n) { heard += who + std::to_string(n); };
    signal.handler.Add([&](const std::string&, int) { heard += ";"; });
    signal.AddListener(listener);
    signal.AddListener(nullptr);
    signal.AddListener(listener);
    // The listener was added twice and null is ignored, giving "a1a1;". Removing takes away one
    // entry, so the next dispatch gives "b2;".
    signal.Dispatch("a", 1);
    signal.RemoveListener(listener);
    signal.RemoveListener([](const std::string&, int) {});
    signal.Dispatch("b", 2);
    signal.Clear();
    signal.Dispatch("c", 3);
    EXPECT_EQ(heard, "a1a1;b2;");
}

TEST(SignalTest, AChangeOfTheListEndsTheDispatch) {
    Signal signal;
    bool reached = false;
    // Changing the list during a dispatch makes it throw before the next listener is called.
    signal.AddListener([&] { signal.Clear(); });
    signal.AddListener([&] { reached = true; });
    EXPECT_THROW(signal.Dispatch(), Core::InvalidOperationError);
    EXPECT_FALSE(reached);
}

TEST(SignalTest, AListenerOfAnotherShapeFailsWhenCalled) {
    struct Loose : SignalOf<int> {
        Loose() {
            // Adding a listener with the wrong parameters is accepted; only Dispatch compares them
            // and throws.
            AddListener(SignalListener(Core::Handler<>([] {})));
        }
    };
    EXPECT_THROW(Loose().Dispatch(1), Core::ArgumentError);
}

TEST(EventPropertyTest, EachViewAnnouncesItsOwnRealChanges) {
    EventPropertyOf<int> typed(1);
    EventProperty& untyped = typed;
    std::string heard;
    typed.OnValueChange.Add([&](int) { heard += std::to_string(typed.Value()); });
    untyped.OnValueChange.Add([&](const Core::Value&) { heard += "?"; });
    // Setting 1 again is silent. The typed 2 is heard only by the typed side, and "text" only by
    // the untyped one, after which the typed read fails.
    typed.SetValue(1);
    typed.SetValue(2);
    untyped.SetValue(2);
    untyped.SetValue("text");
    EXPECT_EQ(heard, "2?");
    EXPECT_THROW(typed.Value(), Core::InvalidCastError);
}

}  // namespace
