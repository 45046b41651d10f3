/*
 * Checks that a component singleton is created on demand or adopted from the scene, and when Ins
 * gives null.
 */
#include "foundation/components/component_singleton.h"

#include "support/engine_test.h"

namespace {

using namespace Engine;

struct Keeper : Tarn::ComponentSingleton<Keeper> {};

using ComponentSingletonTest = Testing::EngineTest;

TEST_F(ComponentSingletonTest, IsCreatedHiddenOnceSurvivesLoadsAndIsGoneAfterQuit) {
    const Ref<Keeper> keeper = Keeper::Ins();
    EXPECT_EQ(keeper->Owner().Name(), "Keeper");
    EXPECT_EQ(keeper->Owner().Hiding(), 61);

    LoadSceneText("objects: []");
    EXPECT_EQ(Keeper::Ins(), keeper);
    // One root object after the load means that the keeper was neither destroyed nor doubled.
    EXPECT_EQ(RootObjects().size(), 1U);

    loop->Quit();
    EXPECT_FALSE(Keeper::Ins());
    EXPECT_TRUE(RootObjects().empty());
}

TEST_F(ComponentSingletonTest, AdoptsTheFirstInTheSceneAndOutlivesADuplicate) {
    const Ref<Keeper> first = Spawn<Keeper>("Placed");
    // The end of a duplicate must not clear the reference to the first.
    DestroyNow(Spawn<Keeper>("Duplicate"));
    EXPECT_EQ(Keeper::Ins(), first);

    DestroyNow(first);
    // Once the instance is destroyed, Ins makes no replacement, but it adopts one spawned later.
    EXPECT_FALSE(Keeper::Ins());
    const Ref<Keeper> next = Spawn<Keeper>("Next");
    EXPECT_EQ(Keeper::Ins(), next);
}

}  // namespace
