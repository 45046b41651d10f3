/*
 * Tests a value that announces its changes and a binder that passes them on to a view. Binding to
 * an active view runs the action at once; later changes are gathered and delivered with a frame,
 * as the latest value. The subscription comes and goes with the binder's activity, which the tests
 * follow through the listeners on OnChange.
 */
#include "support/allocations.h"
#include "support/engine_test.h"
#include "vek/stage/event_binder.h"
#include "vek/util/reactive_value.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Vek::Stage::EventBinder;
using Vek::Util::ReactiveValue;

template <class T>
int ChangesOf(ReactiveValue<T> value, std::initializer_list<T> assigned) {
    int changes = 0;
    value.Add([&](const T&) { ++changes; });
    for (const T& each : assigned) value.SetValue(each);
    return changes;
}

TEST(ReactiveValueTest, OnlyRealChangesAreAnnounced) {
    EXPECT_EQ(ChangesOf(ReactiveValue(5), {5, 7, 7}), 1);
    // Negative zero equals zero, and a NaN after a NaN is no change even though the two compare
    // unequal, so just the first NaN counts.
    EXPECT_EQ(ChangesOf(ReactiveValue(0.0F), {-0.0F, NAN, NAN}), 1);
    const auto text = [] { return std::make_shared<std::string>("same"); };
    // Pointers are compared by what they point to: a second "same" in another object is no change.
    EXPECT_EQ(ChangesOf<std::shared_ptr<std::string>>({}, {nullptr, text(), text(), nullptr, nullptr}), 2);

    ReactiveValue value(5);
    // The old value starts as the type's default, not the initial 5, and setting 7 twice must not
    // push the 5 out.
    EXPECT_EQ(value.OldValue(), 0);
    value.SetValue(7);
    value.SetValue(7);
    EXPECT_EQ(value.OldValue(), 5);
    EXPECT_EQ(value.ToString(), "7");
}

class EventBinderTest : public Testing::EngineTest {
protected:
    void Bind() {
        // On an active view this adds the current value to `shown` straight away, hence the
        // leading 1 in the expectations.
        EventBinder::Bind(view->GetTransform(), coins, [this](int value) { shown.push_back(value); });
    }

    std::shared_ptr<ReactiveValue<int>> coins = std::make_shared<ReactiveValue<int>>(1);
    Ref<SceneObject> view = SceneObject::Create();
    std::vector<int> shown;
};

TEST_F(EventBinderTest, ThreeChangesInOneFrameRefreshTheViewOnce) {
    Bind();
    for (const int value : {2, 3, 4}) coins->SetValue(value);
    EXPECT_THAT(shown, ElementsAre(1));
    Step(3);
    EXPECT_THAT(shown, ElementsAre(1, 4));

    const Testing::AllocationCounter allocations;
    Step();
    // The count is taken before the check, so that allocations of the check itself cannot slip in.
    const std::size_t count = allocations.Count();
    EXPECT_EQ(count, 0U);
}

TEST_F(EventBinderTest, AnInactiveViewIsDetachedAndCatchesUp) {
    view->SetActive(false);
    Bind();
    EXPECT_TRUE(coins->OnChange.IsEmpty());
    view->SetActive(true);
    view->SetActive(false);
    EXPECT_TRUE(coins->OnChange.IsEmpty());
    // The change happens while nothing listens, so the 2 can only come from reading the value
    // again on activation.
    coins->SetValue(2);
    Step();
    view->SetActive(true);
    Step();
    EXPECT_THAT(shown, ElementsAre(1, 2));
}

TEST_F(EventBinderTest, ADisabledBinderSubscribesOnceAndLeavesNothingBehind) {
    const auto binder = view->AddComponent<EventBinder>();
    binder->SetEnabled(false);
    Bind();
    binder->SetEnabled(true);
    EXPECT_EQ(coins->OnChange.Count(), 1U);

    // A binding added while disabled must not leave a listener after the view is destroyed.
    binder->SetEnabled(false);
    Bind();
    DestroyNow(view);
    EXPECT_TRUE(coins->OnChange.IsEmpty());
}

TEST_F(EventBinderTest, AnActionMayBindMore) {
    EventBinder::Bind(view->GetTransform(), coins, [this](int) { Bind(); });
    // The refresh runs the inner binding made earlier and also adds another, which shows the 2 at
    // once. The list of bindings thus grows while it is being worked through.
    coins->SetValue(2);
    Step();
    EXPECT_THAT(shown, ElementsAre(1, 2, 2));
}

}  // namespace
