/*
 * Spawns copies of an inactive template through a named pool and checks how they are reused,
 * trimmed, preloaded and destroyed. The manager hands out pools by name, and a pool keeps one list
 * per template that counts the instances in use and the idle ones. Despawning moves an instance to
 * the idle side, and a later spawn takes it from there before a new copy is made.
 */
#include "foundation/pool/pool_manager.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Tarn::Pool;

struct PoolTest : Testing::EngineTest {
    PoolTest() { original->SetActive(false); }

    ObjectRef original = SceneObject::Create("Coin");
    // Indexing the manager by a name creates the pool if there is none, which is why a later
    // CreatePool with this name throws.
    std::shared_ptr<Pool> pool = (*PoolManager::Ins())["Coins"];
};

TEST_F(PoolTest, ReusesIdleInstancesAndAlwaysHandsThemOutActive) {
    const std::vector<ObjectRef> coins = pool->SpawnList(original, {}, 2);
    EXPECT_TRUE(coins[0]->IsActive());
    EXPECT_EQ(coins[1]->Path(), "/PoolManager/Coins/Coin 2");

    pool->Despawn(coins[0]);
    // The pool ignores an object it did not spawn, whereas the list for one template throws when
    // asked to take back an instance that is already idle.
    pool->Despawn(original);
    EXPECT_FALSE(coins[0]->IsActive());
    EXPECT_THROW((*pool)[original].Despawn(coins[0]), Core::Exception);

    // The idle first coin is reused: it keeps its name and moves below the parent given here.
    EXPECT_EQ(pool->Spawn<Transform>(original, coins[1]->GetTransform())->Owner().Path(),
              "/PoolManager/Coins/Coin 2/Coin 1");
    EXPECT_TRUE(coins[0]->IsActive());
    EXPECT_THROW(pool->Spawn({}), Core::Exception);
}

/// Spawns `sprout` from the pool "Coins", below itself, as it is created. Not a field, which a copy of `sprout`
/// would point at itself.
struct Sprig : Behaviour {
    static inline ObjectRef sprout;

    void OnCreate() override { (*PoolManager::Ins())["Coins"]->Spawn(sprout, GetTransform()); }

    static void Describe(Core::TypeBuilder<Sprig>& type) { type.Name("PoolTest.Sprig").Base<Behaviour>(); }
};
REGISTER_TYPE(Sprig);

// A spawn switches its copy on after the clone has returned, inside the hook that asked for it, so each copy is
// created a level deeper than the one that spawned it, and the line stops 8 deep.
TEST_F(PoolTest, ATemplateThatSpawnsItselfAsItIsCreatedStopsEightDeep) {
    original->AddComponent<Sprig>();
    // This must be set before the first spawn, as the hook of the new copy reads it.
    Sprig::sprout = original;
    const ObjectRef first = pool->Spawn(original);
    EXPECT_EQ(Testing::TreeDepth(first->GetTransform()), 8);
    EXPECT_THAT(
        log.TakeErrors(),
        testing::ElementsAre(testing::HasSubstr("/Coin cannot be cloned: objects being made nest at most 8 deep")));
}

TEST_F(PoolTest, InstancesDestroyedElsewhereAreDropped) {
    const std::vector<ObjectRef> coins = pool->SpawnList(original, {}, 3);
    DestroyNow(coins[1]);
    // Two live coins become idle, and the destroyed one drops out of the count instead of staying
    // in use.
    pool->DespawnAll();
    EXPECT_EQ((*pool)[original].SpawnInstancesCount(), 0);

    // The third coin heads the idle line. A spawn that meets a dead instance there makes a new
    // one, and the first coin comes out on the spawn after that.
    DestroyNow(coins[2]);
    EXPECT_FALSE(pool->Spawn(original) == coins[0]) << "The dead one was first in line, so this is new";
    EXPECT_EQ(pool->Spawn(original), coins[0]);
}

TEST_F(PoolTest, TheLoopTrimsIdleInstancesFirstByLimitAndThenByTime) {
    const std::vector<ObjectRef> coins = pool->SpawnList(original, {}, 4);
    pool->Despawn(coins[2]);
    // Four instances stand against a limit of 2, so two must go: the idle coins[2], and coins[0]
    // as the first of those in use. The further second then removes coins[1].
    pool->Set(2, true, 1);
    Step(2);
    EXPECT_TRUE(!coins[0] && coins[1] && !coins[2] && coins[3]);
    Play(1s);
    EXPECT_TRUE(!coins[1] && coins[3]);
}

TEST_F(PoolTest, PreloadingSpreadsOverFrames) {
    const PoolList& list = (*pool)[original];
    PoolManager::Ins()->StartRoutine(pool->PreLoadAsync(original, 25));
    // The routine makes 1 instance at once and 10 in each of the next two frames. The following
    // frame makes the last 4 and already returns 1, and after that 10 or fewer go idle per frame.
    for (auto [inUse, idle] : {std::pair(1, 0), {11, 0}, {21, 0}, {24, 1}, {14, 11}, {4, 21}, {0, 25}}) {
        EXPECT_EQ(list.SpawnInstancesCount(), inUse);
        EXPECT_EQ(list.DespawnInstancesCount(), idle);
        Step();
    }
    pool->PreLoad(original, 30);
    // Idle instances count towards the request, so 25 are topped up to 30 and do not become 55.
    EXPECT_EQ(list.DespawnInstancesCount(), 30);
}

TEST_F(PoolTest, ClearingTheManagerFreesTheNames) {
    const ObjectRef coin = pool->Spawn(original);
    EXPECT_THROW(PoolManager::Ins()->CreatePool("Coins"), Core::Exception);
    PoolManager::Ins()->Clear();
    Step();
    EXPECT_FALSE(coin);
    EXPECT_EQ(PoolManager::Ins()->GetTransform().ChildCount(), 0);
    // The fixture still holds the old pool, so a new one cannot have the same address by chance.
    EXPECT_NE(PoolManager::Ins()->CreatePool("Coins"), pool);
}

}  // namespace
