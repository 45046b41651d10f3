// The examples of docs/architecture.md, which must quote them exactly.

#include "support/docs.h"

#include "support/engine_test.h"

namespace {

// game/gadgets/door.h
class Door : public Engine::Behaviour {
public:
    // The routine runs up to its first wait at once, so the lamp has already changed when this
    // returns.
    void Knock(int times) { StartRoutine(Rattle(times)); }

    static void Describe(Core::TypeBuilder<Door>& type);

    float speed = 1;  ///< Knocks a second.
    Engine::Ref<Engine::SceneObject> lamp;

private:
    Engine::Routine Rattle(int times);
};

// game/gadgets/door.cpp
Engine::Routine Door::Rattle(int times) {
    for (int i = 0; i < times; ++i) {
        lamp->SetActive(!lamp->IsSwitchedOn());
        // At speed 2 the wait is half a second. Two knocks flip the lamp at 0 and 0.5 seconds, so
        // it is lit again by 0.6.
        co_await Engine::Seconds(1 / speed);
    }
}

void Door::Describe(Core::TypeBuilder<Door>& type) {
    // Scene text finds the component by this name and fills its fields by the names given below.
    type.Name("Game.Door").Base<Behaviour>();
    type.Field("speed", &Door::speed).Field("lamp", &Door::lamp);
    type.Method("Knock", &Door::Knock, {"times"});
}

REGISTER_TYPE(Door);

using DocsTest = Testing::EngineTest;

TEST_F(DocsTest, TheDoorBlinksItsLampAtEachKnock) {
    // The path $self/Lamp leads to the child declared in the same line, which fills the lamp field
    // that Rattle uses.
    LoadSceneText(
        "objects: [{name: Door, components: [Game.Door: {speed: 2, lamp: $self/Lamp}], children: [name: Lamp]}]");
    const auto door = Find<Door>("Door");
    door->Knock(2);
    EXPECT_FALSE(door->lamp->IsActive());
    Play(0.6s);
    EXPECT_TRUE(door->lamp->IsActive());
}

TEST_F(DocsTest, TheArchitectureQuotesThisFile) {
    Testing::ExpectQuotes("docs/architecture.md", "tests/platform/docs_test.cpp");
}

}  // namespace
