/*
 * Checks how instances of templates are spawned, returned and reused, and how effects end and
 * sort. A test writes a small YAML asset, loads it as a template, then spawns from the shared pool
 * manager or clones without it, so that both origins can be compared. Object paths show where an
 * instance ended up: below PoolRoot once returned, while a reference that reads false means it was
 * destroyed.
 */
#include "platform/assets/resources.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "vek/stage/effect_controller.h"
#include "vek/stage/pool_spawn_manager.h"

namespace {

using namespace Engine;
using namespace Vek::Stage;
using namespace std::chrono_literals;
using testing::ElementsAre;

struct PoolWatcher : Behaviour, ISpawnAble {
    void OnSpawn() override { notes += "+"; }
    void OnDespawn() override { notes += "-"; }
    std::string notes;

    static void Describe(Core::TypeBuilder<PoolWatcher>& type) { type.Name("Tests.PoolWatcher").Base<Behaviour>(); }
};
REGISTER_TYPE(PoolWatcher);

class PoolTest : public Testing::EngineTest {
protected:
    // The keys are pasted inside the braces of a flow mapping, so they must be comma-separated
    // flow YAML. The name reappears in paths, as in "Coin(Clone)".
    Ref<SceneObject> MakeTemplate(const std::string& name, const std::string& keys) {
        WriteAsset(name + ".yaml", "object: {name: " + name + ", " + keys + "}");
        return Resources::LoadTemplate(name);
    }
    Ref<SceneObject> Sparks() { return MakeTemplate("Sparks", "components: [EffectController, ParticleSystem]"); }

    PoolSpawnManager& pools = PoolSpawnManager::Instance();
};

TEST_F(PoolTest, AReturnedInstanceOutlastsTheSceneAndIsReused) {
    const auto coin = MakeTemplate("Coin", "position: [1, 2, 3], children: [components: [PoolWatcher]]");
    const auto first = pools.Spawn(coin);
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));
    pools.DeSpawn(first);
    LoadSceneText("objects: [{name: Holder}]");
    EXPECT_EQ(first->Path(), "/PoolRoot/Coin/Coin(Clone)");
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(pools.Spawn(coin, FindObject("Holder")->GetTransform()), first);
    EXPECT_EQ(first->Path(), "/Holder/Coin(Clone)");
    EXPECT_TRUE(first->IsActive());
    // The watcher sits on a child, so the notices have to reach below the root. Spawn, return and
    // second spawn give "+-+".
    EXPECT_EQ(first->GetComponentInChildren<PoolWatcher>()->notes, "+-+");
}

TEST_F(PoolTest, StrangersAndInstancesReturnedTwiceAreDestroyed) {
    const auto coin = MakeTemplate("Coin", "tag: Coin");
    const auto twice = pools.Spawn(coin);
    const auto stranger = SceneObject::Create();
    // The first return pools the instance and the second destroys it; the stranger is destroyed on
    // its only return, and the empty reference is passed over. The pool must then still hand out a
    // live object.
    for (const auto& object : {twice, twice, stranger, {}}) pools.DeSpawn(object);
    Step();
    EXPECT_FALSE(twice);
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(pools.Spawn(coin));
    EXPECT_FALSE(pools.Spawn({}));
}

TEST_F(PoolTest, AnInactiveTemplateGivesInactiveInstancesAndADestroyedPoolIsReplaced) {
    const auto ghost = MakeTemplate("Ghost", "active: false, components: [PoolWatcher]");
    const auto instance = pools.Spawn(ghost);
    EXPECT_FALSE(instance->IsActive());
    DestroyNow(FindObject("PoolRoot"));
    pools.DeSpawn(instance);
    // No notice reached the watcher in the inactive instance, neither at the spawn nor at the
    // return.
    EXPECT_EQ(instance->GetComponent<PoolWatcher>()->notes, "");
    EXPECT_NE(pools.Spawn(ghost), instance);
}

TEST_F(PoolTest, AnEffectFinishesAfterItsScaledDurationInTheChosenWay) {
    const auto pooled = pools.Spawn(Sparks());
    // A clone did not come from the pool, so the default finish action that returns the pooled
    // effect destroys this one.
    const auto placed = Clone(Sparks());
    const auto hidden = Clone(Sparks());
    hidden->GetComponent<EffectController>()->finishAction = FinishAction::DeActive;
    const auto destroyed = pools.Spawn(Sparks());
    destroyed->GetComponent<EffectController>()->finishAction = FinishAction::Destroy;
    const auto endless = Clone(MakeTemplate("Glow", "components: [EffectController: {Duration: 0}]"));

    // At half speed 1.9 s played are 0.95 s for an effect, and 2.1 s are 1.05 s, so the default
    // duration must run out in between. A Duration of 0 does not run out at all.
    Time::SetScale(0.5F);
    Play(1.9s);
    EXPECT_TRUE(pooled->IsActive());
    Play(0.2s);
    EXPECT_EQ(pooled->Path(), "/PoolRoot/Sparks/Sparks(Clone)");
    EXPECT_FALSE(placed);
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(endless->IsActive());
}

TEST_F(PoolTest, AnEffectsTimeStartsOverOnPlayAndEndsWithAnEarlyFinishOrReturn) {
    const auto effect = pools.Spawn(Sparks())->GetComponent<EffectController>();
    int finishes = 0;
    effect->OnFinish = [&] { ++finishes; };
    Play(0.8s);
    effect->Play();
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->IsPlaying());
    // Without the restart, 0.8 + 0.8 = 1.6 s would have passed the duration and counted a finish.
    Play(0.8s);
    EXPECT_EQ(finishes, 0);
    effect->Finished();
    Play(2s);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(effect->OnFinish);

    // The instance goes back at once with its time still running. If the return did not end that
    // time, the effect would return itself again during the next 2 s.
    pools.DeSpawn(pools.Spawn(Sparks()));
    Play(2s);
    EXPECT_TRUE(effect) << "A second return would have destroyed it";
}

TEST_F(PoolTest, AnEffectSortsAboveTheCanvasThatItLiesIn) {
    MakeTemplate("Burst", "components: [EffectController, ParticleSystem], children: [components: [ParticleSystem]]");
    LoadSceneText(R"(
objects:
  - layer: UI
    components: [Canvas: {sortingOrder: 100, sortingLayer: drag}]
    children:
      - {template: Burst, name: OnCanvas}
      - children: [{template: Burst, name: Apart}]
)");
    const auto sorting = [](const char* name) {
        std::vector<std::tuple<int, int, int>> all;
        for (const auto& renderer : FindObject(name)->GetComponentsInChildren<Renderer>()) {
            all.emplace_back(renderer->sortingOrder, renderer->sortingLayer.index, renderer->Owner().Layer());
        }
        return all;
    };
    EXPECT_THAT(sorting("OnCanvas"), ElementsAre(std::tuple(101, 1, 1), std::tuple(102, 1, 1)));
    // One plain object lies between this effect and the canvas, so its orders count from 0 instead
    // of 100 and its layers stay 0.
    EXPECT_THAT(sorting("Apart"), ElementsAre(std::tuple(1, 0, 0), std::tuple(2, 0, 0)));
}

}  // namespace
