/*
 * Checks when a state machine switches, ticks and disposes its states. The states and the change
 * handler write to one string, which Update hands over and empties, so an expectation covers just
 * what happened since the last one.
 */
#include "vek/state_machine/state_machine.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace {

using namespace Vek::StateMachine;

struct NotingState : State {
    NotingState(const std::string& name, std::string& notes) : State(name), notes(notes) {}

    void OnEnter() override { notes += " enter" + Name(); }
    void OnTick(float) override { notes += " tick" + Name(); }
    void OnExit() override { notes += " exit" + Name(); }
    void Dispose() override { notes += " dispose" + Name(); }

    std::string& notes;
};

class StateMachineTest : public testing::Test {
protected:
    StateMachineTest() {
        for (const char* name : {"A", "B", "C"}) Add(name);
        machine.onStateChange.Add([this](State& state) { notes += " changed" + state.Name(); });
        machine.SetState("A");
    }
    void Add(const char* name) { machine.AddState(std::make_shared<NotingState>(name, notes)); }
    std::string Update() {
        machine.Update(1);
        return std::exchange(notes, "");
    }

    // Declared before the machine so that it is destroyed after it; the states hold a reference to
    // this string.
    std::string notes;
    StateMachine machine;
    Testing::LogCapture log;
};

TEST_F(StateMachineTest, TheLatestRequestIsCarriedOutAtTheNextUpdateThatIsNotPaused) {
    // The first state was set without an enter or change notice, so only a tick shows.
    EXPECT_EQ(Update(), " tickA");
    // C replaces B as the pending request. A is already current and "unknown" does not exist, so
    // neither displaces C.
    for (const char* name : {"B", "C", "A", "unknown"}) machine.SetState(name);
    machine.isPause = true;
    EXPECT_EQ(Update(), "");
    machine.isPause = false;
    EXPECT_EQ(Update(), " exitA enterC changedC tickC");
    EXPECT_EQ(Update(), " tickC");
    EXPECT_THAT(log.Messages(Core::LogLevel::Info), testing::ElementsAre("change state C"));
    EXPECT_EQ(machine.Current()->machine, &machine);
    EXPECT_THROW(Add("A"), Core::ArgumentError);
}

TEST_F(StateMachineTest, AReusedMachineRemembersNoRequest) {
    machine.SetState("B");
    // This also drops the pending B; otherwise the refilled machine would look for it.
    machine.Dispose();
    EXPECT_EQ(Update(), " disposeA disposeB disposeC");
    Add("D");
    machine.SetState("D");
    EXPECT_EQ(Update(), " tickD");
}

TEST_F(StateMachineTest, ItMayBeDisposedDuringASwitch) {
    machine.onStateChange.Add([this](State&) { machine.Dispose(); });
    machine.SetState("B");
    // No "tickB" follows: the update stops once the handler has disposed the machine.
    EXPECT_EQ(Update(), " exitA enterB changedB disposeA disposeB disposeC");
}

}  // namespace
