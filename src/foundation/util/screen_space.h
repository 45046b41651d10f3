#pragma once

#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Util {

/// The world rectangle that the screen shows through an orthographic camera, taken as centred on the origin.
///
/// It is measured on first use and by SetLockRadio, SetCamera and UpdateScreenParam, and at no other time. Without a
/// camera it stays as it was, at first empty. Screen coordinates here are normalised: they run from (min, min) at the
/// top left to (max, max) at the bottom right. Main thread only.
class ScreenSpace : public Engine::Behaviour {
public:
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    /// Height over width of the portrait screen that layouts are designed for.
    static constexpr float DesignRadio() { return 16.0f / 9; }

    /// Whether the height follows from the width by DesignRadio, as it does at first, instead of from the camera.
    static bool LockRadio();
    static void SetLockRadio(bool value);

    /// The main camera takes over whenever this one is absent at a measurement.
    static Core::Ref<Engine::Camera> ScreenCamera();
    static void SetCamera(Core::Ref<Engine::Camera> camera);
    static void UpdateScreenParam();

    static float WorldSpaceLeftX() { return -WorldSpaceRightX(); }
    static float WorldSpaceRightX();
    static float WorldSpaceTopY();
    static float WorldSpaceBottomY() { return -WorldSpaceTopY(); }

    static Vector3 WorldSpaceLeftTop() { return {WorldSpaceLeftX(), WorldSpaceTopY(), 0}; }
    static Vector3 WorldSpaceRightTop() { return {WorldSpaceRightX(), WorldSpaceTopY(), 0}; }
    static Vector3 WorldSpaceLeftBottom() { return {WorldSpaceLeftX(), WorldSpaceBottomY(), 0}; }
    static Vector3 WorldSpaceRightBottom() { return {WorldSpaceRightX(), WorldSpaceBottomY(), 0}; }
    static Vector3 WorldSpaceCenter() { return {}; }

    static float WorldSpaceWidth() { return WorldSpaceRightX() - WorldSpaceLeftX(); }
    static float WorldSpaceHeight() { return WorldSpaceTopY() - WorldSpaceBottomY(); }
    static Vector2 WorldSpaceSize() { return {WorldSpaceWidth(), WorldSpaceHeight()}; }

    /// Unlike other rectangles, its (x, y) is the *top* left corner.
    static Engine::Rect WorldSpaceRect();

    /// Whether a world point lies in the rectangle widened by `offset` on all four sides.
    static bool WorldSpcaeContains(Vector2 pos, float offset);

    /// With `clamp`, what is off the screen counts as on its nearest edge.
    static Vector3 ScreenToWorldByMinMax(Vector2 screenPos, float min = -1, float max = 1, bool clamp = false);
    static Vector3 ScreenToWorldByMinMax(float x, float y, float min = -1, float max = 1, bool clamp = false);
    static Vector2 WorldToScreenByMinMax(Vector2 screenPos, float min = -1, float max = 1, bool clamp = false);
    static Vector2 WorldToScreenByMinMax(float x, float y, float min = -1, float max = 1, bool clamp = false);

    /// From -1 to 1.
    static Vector3 ScreenToWorld(Vector2 screenPos, bool clamp = false);
    static Vector3 ScreenToWorld(float x, float y, bool clamp = false);
    static Vector2 WorldToScreen(Vector2 screenPos, bool clamp = false);
    static Vector2 WorldToScreen(float x, float y, bool clamp = false);

    /// From 0 to 1.
    static Vector3 ScreenToWorldByZeroOne(Vector2 screenPos, bool clamp = false);
    static Vector3 ScreenToWorldByZeroOne(float x, float y, bool clamp = false);
    static Vector2 WorldToScreenByZeroOne(Vector2 screenPos, bool clamp = false);
    static Vector2 WorldToScreenByZeroOne(float x, float y, bool clamp = false);

    static void Describe(Core::TypeBuilder<ScreenSpace>& type);
};

/// A component without members of its own, for scenes that lay themselves out with ScreenSpace.
class ScreenSpaceHelper : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<ScreenSpaceHelper>& type);
};

}  // namespace Tarn::Util
