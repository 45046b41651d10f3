#include "platform/physics/physics_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

class RigidBodyTest : public PhysicsTest {
protected:
    RigidBodyTest() { frameTime = 0.02; }

    template <class Shape = SphereCollider>
    Ref<RigidBody> Body(const std::string& name, Vector3 position) {
        return Place<Shape>(name, position)->Owner().template AddComponent<RigidBody>();
    }
};

TEST_F(RigidBodyTest, EveryShapeComesToRestOnTheFloor) {
    LoadSceneText(R"(
objects:
  - {name: Box, position: [0, 3, 0], scale: 2, components: [BoxCollider, RigidBody]}
  - {name: Ball, position: [4, 3, 0], components: [RigidBody, SphereCollider: {radius: 1}]}
  - {name: Pill, position: [8, 3, 0], components: [CapsuleCollider, RigidBody: {lockRotation: true}]}
  - {name: Prism, position: [-4, 3, 0], components: [ConvexCollider: {height: 2, radius: 1}, RigidBody]}
  - name: Pyramid
    position: [-8, 3, 0]
    components:
      - RigidBody
      - ConvexCollider: {points: [[1, -1, 1], [1, -1, -1], [-1, -1, 1], [-1, -1, -1], [0, 0.5, 0]]}
  - name: Sledge
    position: [0, 3, 6]
    components: [RigidBody]
    children:
      - {position: [1, -0.5, 0], components: [BoxCollider]}
      - {position: [-1, -0.5, 0], components: [BoxCollider]}
)");
    Floor();
    Play(6s);
    for (const Ref<RigidBody>& body : FindComponents<RigidBody>()) {
        EXPECT_NEAR(body->Position().y, 1, 0.03) << body->Owner().Name();
        EXPECT_TRUE(body->IsAsleep()) << body->Owner().Name();
    }
}

TEST_F(RigidBodyTest, ForceModes) {
    const std::pair<PushMode, float> cases[] = {{PushMode::Force, 0.05F},
                                                {PushMode::Acceleration, 0.2F},
                                                {PushMode::Impulse, 2.5F},
                                                {PushMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        auto body = Body("Ball", {});
        body->feelsGravity = false;
        body->SetMass(4);
        body->Push({10, 0, 0}, mode);
        Play(1s);
        EXPECT_TRUE(IsNear(body->Velocity(), Vector3(speed, 0, 0), 1e-4F));
        EXPECT_NEAR(body->Position().x, speed, speed * 0.03);
        DestroyNow(body->Owner());
    }
}

TEST_F(RigidBodyTest, ASleeperFallsWhenItsSupportVanishesOrMovesAway) {
    const std::function<void(Collider&)> removals[] = {[](Collider& floor) { floor.Owner().SetActive(false); },
                                                       [](Collider& floor) { Destroy(floor); },
                                                       [](Collider& floor) { floor.SetTrigger(true); },
                                                       [](Collider& floor) {
                                                           floor.GetTransform().SetPosition({500, 0, 0});
                                                       }};
    for (const auto& remove : removals) {
        RestartLoop();
        auto floor = Floor();
        auto lower = Body<BoxCollider>("Lower", {0, 0.5F, 0});
        auto upper = Body<BoxCollider>("Upper", {0, 1.5F, 0});
        ASSERT_TRUE(PlayUntil([&] { return lower->IsAsleep() && upper->IsAsleep(); }));
        remove(*floor);
        Play(1s);
        EXPECT_LT(upper->Position().y, -2);
    }
}

TEST_F(RigidBodyTest, FollowsItsTransformAndForgetsItsVelocityWhenDeactivated) {
    Floor();
    auto body = Body("Ball", {0, 0.5F, 0});
    ASSERT_TRUE(PlayUntil([&] { return body->IsAsleep(); }));
    body->GetTransform().SetPosition({30, 0.5F, 0});
    Play(1s);
    EXPECT_TRUE(IsNear(body->Position(), Vector3(30, -4.5F, 0), 0.2F));

    body->Owner().SetActive(false);
    body->GetTransform().SetPosition({0, 5, 0});
    body->Owner().SetActive(true);
    Step();
    EXPECT_TRUE(IsNear(body->Position(), Vector3(0, 5, 0), 0.01F));
}

TEST_F(RigidBodyTest, ABodyWalkedIntoAWallByItsTransformStaysOutAndAtRest) {
    Floor();
    Box("Wall", {2.5F, 2, 0}, {1, 4, 9});
    auto body = Body<CapsuleCollider>("Walker", {0, 1, 0});
    body->lockRotation = true;
    for (int i = 0; i < 100; ++i) {
        body->GetTransform().SetPosition(body->Position() + Vector3(0.14F, 0, 0));
        Step();
    }
    EXPECT_TRUE(IsNear(body->Position(), Vector3(1.5F, 1, 0), 0.06F));
    EXPECT_TRUE(IsNear(body->Velocity(), Vector3(), 0.05F));
}

TEST_F(RigidBodyTest, AKinematicBodyCarriesItsLoad) {
    auto lift = Floor()->Owner().AddComponent<RigidBody>();
    lift->kinematic = true;
    auto crate = Body<BoxCollider>("Crate", {0, 0.5F, 0});
    ASSERT_TRUE(PlayUntil([&] { return crate->IsAsleep(); }));
    for (int i = 0; i < 100; ++i) {
        lift->MoveTo(lift->Position() + Vector3(0.01F, 0.01F, 0));
        Step();
    }
    EXPECT_TRUE(IsNear(lift->Position(), Vector3(1, 0.5F, 0), 1e-3F));
    EXPECT_TRUE(IsNear(crate->Position(), Vector3(1, 1.5F, 0), 0.1F));
}

TEST_F(RigidBodyTest, IsShownEvenlyBetweenSteps) {
    struct Viewer : Behaviour {
        void OnLateFrame() override { seen.push_back(GetTransform().Position().x); }
        std::vector<float> seen;
    };
    frameTime = 1.0 / 144;
    auto body = Body("Ball", {});
    body->feelsGravity = false;
    body->SetVelocity({14.4F, 0, 0});
    Play(0.1s);
    auto viewer = body->Owner().AddComponent<Viewer>();
    Step(30);
    for (std::size_t i = 1; i < 30; ++i) EXPECT_NEAR(viewer->seen.at(i) - viewer->seen[i - 1], 0.1, 1e-3);
}

TEST_F(RigidBodyTest, APileFallsTheSameWayEachTime) {
    std::vector<Vector3> runs[2];
    for (std::vector<Vector3>& positions : runs) {
        RestartLoop();
        Floor();
        for (int i = 0; i < 24; ++i) Body<BoxCollider>("Crate", Vector3(i % 3 * 0.4F, 1 + i * 1.1F, i % 4 * 0.3F));
        Play(4s);
        for (const Ref<RigidBody>& body : FindComponents<RigidBody>()) positions.push_back(body->Position());
    }
    EXPECT_TRUE(runs[0] == runs[1]);
}

TEST_F(RigidBodyTest, TheBodyHearsOfItsChildrensCollidersAndOfOnesSwitchedOff) {
    auto floor = Floor();
    auto body = Place<RigidBody>("Body", {0, 1, 0});
    SceneObject::Create("Foot", body->GetTransform())->AddComponent<SphereCollider>();
    auto bodyWitness = Watch(body);
    auto floorWitness = Watch(floor);
    Play(1s);
    floor->SetEnabled(false);
    Step();
    EXPECT_THAT(bodyWitness->heard, ElementsAre("contact enter Floor", "contact stay Floor", "contact exit Floor"));
    EXPECT_THAT(floorWitness->heard, ElementsAre("contact enter Foot", "contact stay Foot", "contact exit Foot"));
}

/// A ball that falls through a trigger onto a floor, in 3D and in 2D.
class CallbackTest : public PhysicsTest, public testing::WithParamInterface<bool> {
protected:
    void LoadDrop() {
        LoadSceneText(GetParam() ? R"(
objects:
  - {name: Floor, scale: [9, 1, 1], components: [BoxCollider2D]}
  - {name: Gate, position: [0, 4, 0], components: [BoxCollider2D: {trigger: true}]}
  - {name: Ball, position: [0, 6, 0], components: [CircleCollider2D, RigidBody2D]}
)"
                                 : R"(
objects:
  - {name: Floor, scale: [9, 1, 9], components: [BoxCollider]}
  - {name: Gate, position: [0, 4, 0], rotation: [20, 0, 0], components: [BoxCollider: {trigger: true}]}
  - {name: Ball, position: [0, 6, 0], components: [SphereCollider, RigidBody]}
)");
    }
};
INSTANTIATE_TEST_SUITE_P(Flat, CallbackTest, testing::Bool());

TEST_P(CallbackTest, BothPartiesHearEnterStayAndExit) {
    LoadDrop();
    auto ball = Watch(FindObject("Ball"));
    auto gate = Watch(FindObject("Gate"));
    auto floor = Watch(FindObject("Floor"));
    Play(3s);
    EXPECT_NEAR(ball->GetTransform().Position().y, 1, 0.03);
    ball->GetTransform().SetPosition({0, 30, 0});
    Play(0.1s);

    EXPECT_THAT(ball->heard, ElementsAre("overlap enter Gate", "overlap stay Gate", "overlap exit Gate",
                                         "contact enter Floor", "contact stay Floor", "contact exit Floor"));
    EXPECT_THAT(gate->heard, ElementsAre("overlap enter Ball", "overlap stay Ball", "overlap exit Ball"));
    EXPECT_THAT(floor->heard, ElementsAre("contact enter Ball", "contact stay Ball", "contact exit Ball"));
    EXPECT_TRUE(IsNear(ball->normal, Vector3::Up(), 0.01F));
    EXPECT_TRUE(IsNear(floor->normal, -Vector3::Up(), 0.01F));
}

TEST_P(CallbackTest, EitherPartyMayBeDestroyedInsideTheCallback) {
    for (const char* obstacle : {"Gate", "Floor"}) {
        for (const char* listener : {obstacle, "Ball"}) {
            for (const char* victim : {obstacle, "Ball"}) {
                LoadDrop();
                const Ref<SceneObject> doomed = FindObject(victim);
                Watch(FindObject(listener))->react = [&](SceneObject& other) {
                    if (listener == obstacle || other.Name() == obstacle) DestroyNow(doomed);
                };
                const auto ball = Watch(FindObject("Ball"));
                Watch(FindObject(obstacle));
                Play(2s);
                EXPECT_FALSE(doomed) << listener << " destroys " << victim;
                if (ball && !FindObject("Floor")) {
                    EXPECT_LT(ball->GetTransform().Position().y, 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace Testing
