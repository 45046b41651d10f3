#include "support/engine_test.h"
#include "vek/event/event_manager.h"
#include "vek/event/event_register.h"
#include "vek/stage/event_behaviour.h"

namespace {

using namespace Vek::Event;
using Core::Value;
using testing::ElementsAre;

enum class Round { Begin, Score, End };
void Describe(Core::TypeBuilder<Round>& type) {
    type.Enumerators({{"Begin", Round::Begin}, {"Start", Round::Begin}, {"Score", Round::Score}, {"End", Round::End}});
}

std::string calls;

class Referee : public Vek::Stage::EventBehaviour {
public:
    static void Describe(Core::TypeBuilder<Referee>& type) {
        type.Base<EventBehaviour>();
        type.Method("Watch", &Referee::Watch).Protected().Mark(ListenAllEvent{&Core::TypeOf<Round>(), 1});
        type.Method("Whistle", &Referee::Whistle).Protected().Mark(ListenEventType{Round::End});
    }

protected:
    void Watch() { calls += "watch "; }
    virtual void Whistle() { calls += "whistle "; }
};

class HeadReferee : public Referee {
public:
    static void Describe(Core::TypeBuilder<HeadReferee>& type) {
        type.Base<Referee>();
        type.Method("Note", &HeadReferee::Note).Private().Mark(ListenEventType{Round::Score, -1});
        type.Method("Check", &HeadReferee::Check).Private().Mark(ListenEventType{Round::Score, 5});
        type.Method("Whistle", &HeadReferee::Whistle).Private().Mark(ListenEventType{Round::End, 2});
    }

private:
    void Note(const std::string& who, int points) { calls += who + std::to_string(points) + " "; }
    void Check() { calls += "check "; }
    void Whistle() override { calls += "shout "; }
};

struct Probe : Core::Object {
    explicit Probe(std::string name = "") : name(std::move(name)) {}

    Value Hear() {
        calls += name;
        if (then) then();
        return answer;
    }
    void Three(int a, float b, bool c) { got = {a, b, c}; }
    void All(const std::vector<Value>& args) { got = args; }
    void Whole(const EventArgs& event) { got = {event.sender, event.args.back()}; }
    static void Anyone() { calls += "static"; }
    std::string ToString() const override { return name; }

    static void Describe(Core::TypeBuilder<Probe>& type) {
        type.Method("Hear", &Probe::Hear).Method("Three", &Probe::Three).Method("All", &Probe::All);
        type.Method("Whole", &Probe::Whole).Method("Anyone", &Probe::Anyone);
        type.Method("Twin", &Probe::Three).Method("Twin", &Probe::All);
    }

    std::string name;
    Value answer;
    std::function<void()> then;
    std::vector<Value> got;
};
REGISTER_TYPE(Probe);

class EventBusTest : public Testing::EngineTest {
protected:
    void Listen(std::initializer_list<Probe*> probes, int priority = 0) {
        for (Probe* probe : probes) dispatcher.AddListener(1, probe, "Hear", priority);
    }
    std::string Heard(const EventDispatcher::Filter& filter = {}, const EventDispatcher::ResultTest& result = {}) {
        calls.clear();
        dispatcher.Dispatch(1, {}, filter, result);
        return calls;
    }
    template <class... Args>
    static std::string HeardOnBus(Round key, const Args&... args) {
        calls.clear();
        EventManager::Instance().Dispatch(key, args...);
        return calls;
    }

    EventDispatcher dispatcher;
    Probe a{"a"};
    Probe b{"b"};
    Probe c{"c"};
};

TEST_F(EventBusTest, InheritedAndPrivateListenersAreCalledByPriorityWhileActive) {
    const auto referee = Spawn<HeadReferee>();
    EventRegister::Register(*referee);
    EXPECT_EQ(HeardOnBus(Round::Score, "Pip", 3), "check watch Pip3 ");
    EXPECT_EQ(HeardOnBus(Round::Begin), "watch ");
    EXPECT_EQ(HeardOnBus(Round::End), "shout watch ");

    referee->SetEnabled(false);
    EXPECT_EQ(HeardOnBus(Round::Begin), "");
    referee->SetEnabled(true);
    EXPECT_EQ(HeardOnBus(Round::Begin), "watch ");

    EventManager::Instance().AddListener(Round::End, &a, "Hear", 3);
    EXPECT_EQ(HeardOnBus(Round::End), "ashout watch ");
    EXPECT_EQ(&EventManager::Instance().GetDispatcher<Round>(), &EventManager::Instance().DispatcherFor(Round::End));
}

TEST_F(EventBusTest, AGivenDispatcherIsUsedInPlaceOfTheManagers) {
    const auto referee = Spawn<Referee>();
    EventRegister::Register(*referee, &dispatcher);
    EventRegister::DeRegister(*referee);
    EXPECT_EQ(HeardOnBus(Round::Begin), "");
    dispatcher.Dispatch(Round::Begin);
    EventRegister::DeRegister(*referee, &dispatcher);
    dispatcher.Dispatch(Round::Begin);
    EXPECT_EQ(calls, "watch ");
}

TEST_F(EventBusTest, TrueOrAnAcceptedResultEndsTheEventAndTheFilterSkips) {
    Listen({&a, &c});
    Listen({&b}, 5);
    EXPECT_EQ(Heard(), "bca");
    EXPECT_EQ(Heard([&](Core::Object& listener) { return &listener == &c; }), "ba");

    b.answer = false;
    c.answer = 7;
    EXPECT_EQ(Heard({}, [](const Value& answer) { return answer == Value(7); }), "bc");
    b.answer = true;
    EXPECT_EQ(Heard(), "b");
    EXPECT_THAT(log.Messages(Core::LogLevel::Info),
                ElementsAre("事件被中断！！ obj = c   method =Hear", "事件被中断！！ obj = b   method =Hear"));
}

TEST_F(EventBusTest, ArgumentsAreFittedToEachListener) {
    dispatcher.AddListener(1, a, "Three");
    dispatcher.AddListener(1, b, "All");
    dispatcher.AddListener(1, c, "Whole");
    dispatcher.Dispatch(1, "sender", {}, {}, {4});
    EXPECT_THAT(a.got, ElementsAre(Value(4), Value(0.0F), Value(false)));
    EXPECT_THAT(b.got, ElementsAre(Value(4)));
    EXPECT_THAT(c.got, ElementsAre(Value("sender"), Value(4)));

    dispatcher.Dispatch(1, {}, {}, {}, {5, 1.5F, true, "spare"});
    EXPECT_THAT(a.got, ElementsAre(Value(5), Value(1.5F), Value(true)));
    EXPECT_THROW(dispatcher.Dispatch(1, {}, {}, {}, {"four"}), Core::InvalidCastError);
}

TEST_F(EventBusTest, ChangesDuringADispatchCallNobodyTwice) {
    Probe late("late");
    Listen({&a, &b, &c});
    c.then = [&] {
        dispatcher.RemoveListener(b);
        dispatcher.RemoveListenner(1, c, "Hear");
        Listen({&late}, -1);
    };
    EXPECT_EQ(Heard(), "ca");
    EXPECT_EQ(Heard(), "alate");

    a.then = [&] { dispatcher.RemoveEvent(1); };
    EXPECT_EQ(Heard(), "a");
}

TEST_F(EventBusTest, DestroyedListenersAndUnknownNamesAreLeftOutButStaticMethodsAreCalled) {
    {
        Probe gone("gone");
        Listen({&gone});
    }
    dispatcher.AddListener(1, a, "Missing");
    EXPECT_THROW(dispatcher.AddListener(1, a, "Twin"), Core::MissingMemberError);
    dispatcher.AddListener(1, BoundMethod{{}, *Core::TypeOf<Probe>().FindMethods("Anyone").front()});
    EXPECT_EQ(Heard([](Core::Object&) { return true; }), "static");
    dispatcher.RemoveListener({});
    EXPECT_EQ(Heard(), "");
}

}  // namespace
