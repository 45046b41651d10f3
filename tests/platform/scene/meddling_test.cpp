#include "platform/assets/scenes.h"
#include "platform/core/random.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

/// Changes the scene at random from inside every hook, and checks that its own hooks still come in order.
class Meddler : public Behaviour {
public:
    ~Meddler() override { EXPECT_THAT(phase_, testing::AnyOf(Phase::New, Phase::TornDown)); }

    /// Does one random thing to a random object, while the budget lasts.
    static void Meddle() {
        const std::vector<Ref<Transform>> all = FindComponents<Transform>(Inactive::Include);
        if (all.empty() || budget <= 0) return;
        --budget;
        const auto pick = [&] { return all[Draw(static_cast<int>(all.size()))]; };
        const Ref<Transform> one = pick();
        const Ref<Transform> other = pick();
        const Ref<Meddler> meddler = one->GetComponent<Meddler>();
        switch (Draw(10)) {
            case 0: return DestroyNow(one->Owner());
            case 1: return DestroyNow(meddler);
            case 2: return Destroy(one->Owner());
            case 3: return one->Owner().SetActive(!one->Owner().IsSwitchedOn());
            case 4: return meddler ? meddler->SetEnabled(Draw(2) == 0) : void();
            case 5: return one->SetParent(other->IsWithin(*one) ? nullptr : other);
            case 6: return one->SetParent({});
            case 7: return all.size() < 30 ? Refusable([&] { Clone(one, other); }) : void();
            case 8: return Refusable([&] { one->Owner().AddComponent<Meddler>(); });
            default: return Refusable([&] { SceneObject::Create("Child", one)->AddComponent<Meddler>(); });
        }
    }

    /// Makes something, which is refused when a hook asks for a copy of an object that is being created or made, or of
    /// the tree around it; where creations nest too deep; or while the world is being torn down.
    template <class F>
    static void Refusable(F make) {
        try {
            make();
        } catch (const Core::InvalidOperationError& refusal) {
            EXPECT_THAT(refusal.what(), testing::AnyOf(testing::HasSubstr(" cannot be cloned while "),
                                                       testing::HasSubstr(" nest at most 8 deep"),
                                                       testing::HasSubstr(" while the world is being torn down")));
        }
    }

    /// What must hold whenever no hook is running.
    void ExpectAtRest() const {
        const bool shouldBeActive = IsEnabled() && Owner().IsActive();
        EXPECT_EQ(phase_ == Phase::Active, shouldBeActive);
        EXPECT_NE(phase_, Phase::TornDown);
    }

    static inline int budget = 0;

private:
    enum class Phase { New, Idle, Active, TornDown };

    static int Draw(int count) { return Core::Random::Shared().Range(0, count); }

    void Go(Phase from, Phase to) {
        EXPECT_EQ(std::exchange(phase_, to), from);
        Meddle();
    }

    Routine Fidget() {
        while (true) {
            co_await NextFrame();
            EXPECT_TRUE(Owner().IsActive());
            Meddle();
        }
    }

    void OnCreate() override { Go(Phase::New, Phase::Idle); }
    void OnActivate() override { Go(Phase::Idle, Phase::Active); }
    void OnBegin() override { StartRoutine(Fidget()); }
    void OnFrame() override { Go(Phase::Active, Phase::Active); }
    void OnDeactivate() override { Go(Phase::Active, Phase::Idle); }
    void OnTeardown() override { Go(Phase::Idle, Phase::TornDown); }
    void OnHierarchyChanged(Transform&, bool) override { Meddle(); }

    Phase phase_ = Phase::New;
};

using MeddlingTest = Testing::EngineTest;

TEST_F(MeddlingTest, HooksComeInOrderWhateverOtherHooksDoToTheScene) {
    WriteAsset("Scenes/Empty.yaml", "objects: []");
    for (int frame = 0; frame < 1000 && !HasFailure(); ++frame) {
        SCOPED_TRACE(frame);
        Meddler::budget = 20;
        Spawn<Meddler>();
        if (frame % 20 == 0) Scenes::Load("Empty");
        Step();
        for (const Ref<Meddler>& meddler : FindComponents<Meddler>(Inactive::Include)) meddler->ExpectAtRest();
    }
}

}  // namespace
