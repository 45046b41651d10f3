#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, ConvertsBetweenScreenAndWorld) {
    Screen::SetSize(200, 100);
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({1, 2, 3});
    camera->GetTransform().SetEuler({0, 90, 0});
    camera->fieldOfView = 90;
    camera->halfViewHeight = 5;
    for (const auto& [orthographic, topRight] : {std::pair{false, Vector3(5, 6, -5)}, {true, Vector3(5, 7, -7)}}) {
        camera->orthographic = orthographic;
        EXPECT_LT(Distance(camera->ScreenToWorld({200, 100, 4}), topRight), 0.001F);
        EXPECT_LT(Distance(camera->WorldToScreen(topRight), {200, 100, 4}), 0.001F);
        const Ray ray = camera->ScreenRay({200, 100});
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, topRight)), topRight), 0.001F);
    }
}

TEST_F(CameraTest, NarrowWindowKeepsTheSidesInView) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->fieldOfView = 90;
    camera->minAspect = 1;
    Screen::SetSize(100, 200);
    EXPECT_LT(Distance(camera->ViewportToWorld({1, 1, 1}), {1, 2, 1}), 0.001F);
}

TEST_F(CameraTest, FrustumTakesBoxesThatReachIntoIt) {
    Screen::SetSize(100, 100);
    const Ref<Camera> camera = Spawn<Camera>();
    camera->fieldOfView = 90;
    camera->farPlane = 20;
    const std::pair<Vector3, bool> centers[] = {{{0, 0, 10}, true},    {{11.5F, 0, 10}, true}, {{12.5F, 0, 10}, false},
                                                {{0, -13, 10}, false}, {{0, 0, 20.5F}, true},  {{0, 0, 21.5F}, false},
                                                {{0, 0, -1}, false}};
    for (const auto& [center, seen] : centers) {
        EXPECT_EQ(camera->GetFrustum().Touches({center, {2, 2, 2}}), seen) << center.x << " " << center.z;
    }
}

TEST_F(CameraTest, MainIsTheFirstActiveOneOnTheScreen) {
    const Ref<Camera> late = Spawn<Camera>();
    late->order = 1;
    Spawn<Camera>()->target = std::make_shared<RenderTarget>(8, 8);
    const Ref<Camera> early = Spawn<Camera>();
    EXPECT_EQ(Camera::Main(), early);
    early->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), late);
    DestroyNow(late);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace Engine
