/*
 * Steps small scenes through time and compares where objects end up after a path walk, a grid
 * layout and a camera shake. The path tests share a fixture whose walker writes its callbacks into
 * a string, so that the order of points and laps can be compared as text. The other two load their
 * scene from text and find their components by object name.
 */
#include "foundation/components/camera_shake.h"
#include "foundation/components/grid_tool.h"
#include "foundation/components/line_point_move_ctr.h"
#include "platform/scene/maths/shapes.h"
#include "support/engine_test.h"
#include "support/is_near.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Testing::IsNear;

class PathTest : public Testing::EngineTest {
protected:
    PathTest() {
        // Each point reached adds its index and each finished lap a bar, so one lap over three
        // points reads 12|.
        walker->OnNextPoint = [this](int index) { story += std::to_string(index); };
        walker->OnFinished = [this] { story += "|"; };
    }

    Vector3 Position() const { return walker->GetTransform().Position(); }

    const std::vector<Vector3> path = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    Ref<LinePointMoveCtr> walker = Spawn<LinePointMoveCtr>();
    std::string story;
};

TEST_F(PathTest, WalksAtItsSpeedForAsManyLapsAsAsked) {
    walker->Speed = 2;
    walker->Move(path);
    Play(0.25s);
    // Speed 2 for a quarter of a second covers half a unit of the first leg, which runs from the
    // origin along x.
    EXPECT_TRUE(IsNear(Position(), {0.5F, 0, 0}));

    walker->Speed = 1000;
    // The count is of extra laps, so 1 walks twice, and -2 walks once like 0. With -1 the walker
    // goes on without end: the twelve steps below make four laps of three points.
    const std::pair<int, std::string> cases[] = {{0, "12|"}, {1, "12|12|"}, {-2, "12|"}, {-1, "12|12|12|12|"}};
    for (const auto& [loop, expected] : cases) {
        story.clear();
        walker->loop = loop;
        walker->Move(path);
        Step(12);
        EXPECT_EQ(story, expected);
        EXPECT_TRUE(IsNear(Position(), path.back()));
    }
}

TEST_F(PathTest, GoesNowhereWithoutAPointAhead) {
    walker->Move(std::vector<Vector3>());
    walker->SetNearestIndex();
    Step();
    // Start index 3 equals the size of the path, which is accepted and leaves nothing to walk to,
    // while -1 throws.
    walker->Move(path, 3);
    EXPECT_THROW(walker->Move(path, -1), Core::IndexError);
    Step();
    EXPECT_EQ(Position(), Vector3());
    EXPECT_EQ(story, "");

    // From the origin, points 0 and 2 are both one unit away and point 1 is farther.
    walker->SetNearestIndex();
    EXPECT_EQ(walker->cur_index, 2) << "the later of two as near";
}

TEST_F(PathTest, ChasesTransformsWithStepsThatTheCallerMayChange) {
    Transform& hare = SceneObject::Create()->GetTransform();
    walker->OnMove = [](Vector3 step) { return step * 0.5F; };
    walker->Move(path);
    walker->Move(std::vector<Ref<Transform>>{hare});
    // The target moves after Move has been called, so the walker has to read its position while
    // walking.
    hare.SetPosition({0, 0, 9});
    Play(1s);
    EXPECT_TRUE(IsNear(Position(), {0, 0, 0.5F}));
}

using MoversTest = Testing::EngineTest;

TEST_F(MoversTest, GridLaysOutOnlyWhenItsSpacingChanges) {
    LoadSceneText("objects: [{name: Row, components: [GridTool], children: [{}, {}, {name: C, position: [1, 1, 1]}]}]");
    Transform& third = *Find<Transform>("C");
    Step();
    EXPECT_EQ(third.LocalPosition(), Vector3::One());
    // The third child has index 2, so a spacing of 2 puts it at 4 along x.
    Find<GridTool>("Row")->value = 2;
    Step();
    EXPECT_EQ(third.LocalPosition(), Vector3(4, 0, 0));
    third.SetLocalPosition({});
    Step();
    EXPECT_EQ(third.LocalPosition(), Vector3());
}

TEST_F(MoversTest, CameraShakesAcrossItsViewAndSettlesWithOrWithoutARig) {
    for (const std::string rig : {"", ", CameraRig"}) {
        LoadSceneText("objects: [{name: Eye, position: [0, 5, 0], rotation: [0, 90, 0], components: [_CameraShake" +
                      rig + "]}, {position: [0, 5, 0], rotation: [0, 90, 0], components: [VirtualCamera]}]");
        CameraShake_& shake = *Find<CameraShake_>("Eye");
        // The box starts as a point at rest and grows with each frame. The camera is turned 90
        // degrees about y, so a shake across its view moves it in y and z and leaves x alone.
        Bounds swept{{0, 5, 0}, {}};
        shake.Shake();
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            swept.Enclose(shake.GetTransform().Position());
        }
        EXPECT_TRUE(IsNear(swept.size, {0, 0.3F, 0.3F}, 0.1F)) << rig;
        EXPECT_TRUE(IsNear(shake.GetTransform().Position(), {0, 5, 0}));

        shake.Shake();
        // Disabling in the middle of a shake must also put the camera back at its resting place.
        shake.SetEnabled(false);
        Step();
        EXPECT_TRUE(IsNear(shake.GetTransform().Position(), {0, 5, 0}));
    }
}

}  // namespace
