/*
 * Turns a camera's place and lens settings into matrices, a frustum for culling, and conversions
 * between world, viewport and screen points. HalfExtent holds the size of the view at a depth, and
 * both the projection matrix and the point conversions build on it, so they agree. Active cameras
 * list themselves with the render scene, where Main looks for the one that draws to the screen
 * first.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/render_scene.h"
#include "platform/render/screen.h"

namespace Engine {

// A point is inside when each of its clip x, y and z lies between -w and w, so every axis gives
// two planes, w + axis and w - axis, both positive inside. They are not normalised, which is
// enough for Touches, as it looks only at signs.
Frustum::Frustum(const Matrix4& worldToClip) {
    const auto row = [&columns = worldToClip.columns](float Vector4::*part) {
        return Vector4(columns[0].*part, columns[1].*part, columns[2].*part, columns[3].*part);
    };
    const Vector4 w = row(&Vector4::w);
    std::size_t next = 0;
    for (const auto axis : {&Vector4::x, &Vector4::y, &Vector4::z}) {
        planes_[next++] = w + row(axis);
        planes_[next++] = w - row(axis);
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::all_of(planes_.begin(), planes_.end(), [&](const Vector4& plane) {
        // Half the box's size as seen along the plane's normal, in the plane's own scale. The box
        // is outside only if even its nearest corner is, so a box beyond an edge of the frustum
        // may still pass.
        const float reach =
            (std::abs(plane.x) * box.size.x + std::abs(plane.y) * box.size.y + std::abs(plane.z) * box.size.z) / 2;
        return Dot(plane.XYZ(), box.center) + plane.w + reach >= 0;
    });
}

void Describe(Core::TypeBuilder<Backdrop>& type) {
    type.Name("Engine.Backdrop");
    type.Enumerators({{"Sky", Backdrop::Sky}, {"Color", Backdrop::Color}, {"Keep", Backdrop::Keep}});
}

void Cutaway::Describe(Core::TypeBuilder<Cutaway>& type) {
    type.Name("Engine.Cutaway").ValueType().Field("enabled", &Cutaway::enabled).Field("height", &Cutaway::height);
    type.Field("fade", &Cutaway::fade).Field("radius", &Cutaway::radius);
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : RenderScene::Current().cameras) {
        // The strict comparison lets the camera activated first win among equal orders.
        if (!camera->target && (!main || camera->order < main->order)) main = camera;
    }
    return main;
}

Vector2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Vector2 Camera::HalfExtent(float depth) const {
    const float aspect = Aspect();
    if (orthographic) return Vector2(aspect, 1) * halfViewHeight;
    // Below minAspect the height grows by as much as the width falls short. With 60 degrees,
    // minAspect 1 and aspect 0.5, the half extent at depth 10 is about 5.8 by 11.5, as wide as in
    // a square window.
    return Vector2(aspect, 1) * (depth * std::tan(fieldOfView * kDegToRad / 2) * std::max(minAspect / aspect, 1.0F));
}

Matrix4 Camera::WorldToView() const {
    const Quaternion back = GetTransform().Rotation().Inverse();
    return Matrix4::Compose(back * -GetTransform().Position(), back, Vector3::One());
}

Matrix4 Camera::ViewToClip() const {
    // Half the view at depth 1. In perspective the clip w is the depth itself, so the division by
    // w does the rest. Either projection takes the near plane to z = -1 and the far plane to 1.
    const Vector2 half = HalfExtent(1);
    const float range = farPlane - nearPlane;
    const float middle = (farPlane + nearPlane) / range;
    Matrix4 matrix;
    matrix.columns[0].x = 1 / half.x;
    matrix.columns[1].y = 1 / half.y;
    matrix.columns[2] = orthographic ? Vector4(0, 0, 2 / range, 0) : Vector4(0, 0, middle, 1);
    matrix.columns[3] = orthographic ? Vector4(0, 0, -middle, 1) : Vector4(0, 0, -2 * farPlane * nearPlane / range, 0);
    return matrix;
}

float Camera::DepthOf(Vector3 world) const {
    return Dot(world - GetTransform().Position(), GetTransform().Forward());
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 local = WorldToView().Point(world);
    const Vector2 extent = HalfExtent(local.z) * 2;
    // In perspective the view has no size at the camera's own depth, so such points go to the
    // middle instead of dividing by zero.
    if (extent.y == 0) return {0.5F, 0.5F, local.z};
    return {local.x / extent.x + 0.5F, local.y / extent.y + 0.5F, local.z};
}

Vector3 Camera::ViewportToWorld(Vector3 viewport) const {
    const Vector3 local((viewport.XY() * 2 - Vector2::One()) * HalfExtent(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    return WorldToViewport(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    const Vector2 size = PixelSize();
    return ViewportToWorld({screen.x / size.x, screen.y / size.y, screen.z});
}

Ray Camera::ScreenRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorld(Vector3(screen, nearPlane));
    // Two points at the same pixel give the direction for both projections: spreading in
    // perspective, parallel when orthographic.
    return {origin, (ScreenToWorld(Vector3(screen, farPlane)) - origin).Normalized()};
}

void Camera::OnActivate() {
    RenderScene::Current().cameras.push_back(this);
}

void Camera::OnDeactivate() {
    std::erase(RenderScene::Current().cameras, this);
}

void Camera::Describe(Core::TypeBuilder<Camera>& type) {
    type.Name("Engine.Camera").Base<Component>();
    type.Field("orthographic", &Camera::orthographic).Field("halfViewHeight", &Camera::halfViewHeight);
    type.Field("fieldOfView", &Camera::fieldOfView).Field("minAspect", &Camera::minAspect);
    type.Field("nearPlane", &Camera::nearPlane).Field("farPlane", &Camera::farPlane);
    type.Field("target", &Camera::target);
    type.Field("order", &Camera::order).Field("visibleLayers", &Camera::visibleLayers);
    type.Field("backdrop", &Camera::backdrop).Field("background", &Camera::background);
    type.Field("cutaway", &Camera::cutaway).Field("focus", &Camera::focus);
}
REGISTER_TYPE(Camera);

}  // namespace Engine
