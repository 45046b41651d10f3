/*
 * Checks the mapping between the screen and world units for an orthographic camera on a screen of
 * 900 by 2000 pixels. The measured size is kept in static state, so each test places its cameras
 * first and then triggers a measurement through a first read, SetCamera or UpdateScreenParam.
 */
#include "foundation/util/screen_space.h"

#include "foundation/util/camera_extension.h"
#include "support/engine_test.h"

namespace Tarn::Util {
namespace {

using Engine::Vector2;
using S = ScreenSpace;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Distance(Vector2(arg.x, arg.y), Vector2(x, y)) < 1e-3f;
}

class ScreenSpaceTest : public Testing::EngineTest {
protected:
    ScreenSpaceTest() { Engine::Screen::SetSize(900, 2000); }

    Core::Ref<Engine::Camera> AddCamera(float size) {
        auto camera = Spawn<Engine::Camera>();
        camera->orthographic = true;
        camera->halfViewHeight = size;
        return camera;
    }
};

TEST_F(ScreenSpaceTest, MeasuresOnFirstUseAndThenOnlyWhenAsked) {
    auto camera = AddCamera(10);
    // A half height of 10 shows 20 units over 2000 pixels, so 900 pixels are 9 units wide. The
    // locked ratio then takes the height from the width: 9 * 16 / 9 = 16, not 20.
    EXPECT_THAT(S::WorldSpaceSize(), IsAt(9, 16));
    EXPECT_THAT(S::WorldSpaceRect(), IsAt(-4.5, 8));
    EXPECT_FLOAT_EQ(CameraExtension::PixelsPerUnit(*camera), 100);
    EXPECT_FLOAT_EQ(CameraExtension::UnitsPerPixel(*camera), 0.01f);

    camera->halfViewHeight = 20;
    Step();
    EXPECT_THAT(S::WorldSpaceSize(), IsAt(9, 16));
    // Unlocking measures again, so the doubled camera shows up now, with its full height of 40.
    S::SetLockRadio(false);
    EXPECT_THAT(S::WorldSpaceSize(), IsAt(18, 40));
}

TEST_F(ScreenSpaceTest, FallsBackToTheMainCamera) {
    S::UpdateScreenParam();
    EXPECT_THAT(S::WorldSpaceSize(), IsAt(0, 0));

    auto main = AddCamera(10);
    auto other = AddCamera(20);
    S::SetCamera(other);
    EXPECT_THAT(S::WorldSpaceSize(), IsAt(18, 32));

    Engine::Destroy(other);
    Step();
    S::UpdateScreenParam();
    EXPECT_EQ(S::ScreenCamera(), main);
    EXPECT_THAT(S::WorldSpaceSize(), IsAt(9, 16));
}

TEST_F(ScreenSpaceTest, NormalisedCoordinatesRunFromTheTopLeft) {
    S::SetCamera(AddCamera(10));
    // Coordinates run from -1 to 1 with y pointing down, so 2 * 4.5 = 9 and 0.5 * 8 = 4. The flag
    // in the next call clamps x to the edge at 4.5.
    EXPECT_THAT(S::ScreenToWorld({2, -0.5f}), IsAt(9, 4));
    EXPECT_THAT(S::ScreenToWorld({2, -0.5f}, true), IsAt(4.5, 4));
    EXPECT_THAT(S::ScreenToWorldByZeroOne({0, 1}), IsAt(-4.5, -8));
    EXPECT_THAT(S::ScreenToWorldByMinMax({50, 25}, 0, 100), IsAt(0, 4));
    EXPECT_THAT(S::WorldToScreen({9, 4}), IsAt(2, -0.5));
    EXPECT_THAT(S::WorldToScreenByZeroOne({9, 4}, true), IsAt(1, 0.25));
    EXPECT_THAT(S::WorldToScreenByMinMax({0, 4}, 0, 100), IsAt(50, 25));

    // Each point lies half a unit beyond an edge at x = 4.5 or y = 8, so only the margin lets it
    // in.
    for (Vector2 justOutside : {Vector2(5, 0), {-5, 0}, {0, 8.5f}, {0, -8.5f}}) {
        EXPECT_FALSE(S::WorldSpcaeContains(justOutside, 0));
        EXPECT_TRUE(S::WorldSpcaeContains(justOutside, 1));
    }
}

}  // namespace
}  // namespace Tarn::Util
