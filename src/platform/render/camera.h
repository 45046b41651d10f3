#pragma once

#include <array>
#include <memory>

#include "platform/render/texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace Engine {

/// The volume that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    /// False when the box lies wholly outside one of the six planes.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vector4, 6> planes_;
};

/// What a camera draws over.
enum class Backdrop {
    Sky,    ///< That of the scene's Atmosphere; `background` when there is none.
    Color,  ///< `background`.
    Keep,   ///< The picture of the cameras before it.
};
void Describe(Core::TypeBuilder<Backdrop>& type);

/// Fades out what hangs over a camera's focus, so that an upper floor does not hide the one being played on.
struct Cutaway {
    bool enabled = false;
    float height = 2;   ///< A renderer whose underside is this far above the focus starts to fade,
    float fade = 1.5F;  ///< and this much higher it is gone.
    float radius = 40;  ///< Scenery farther out from the focus stays.

    static void Describe(Core::TypeBuilder<Cutaway>& type);
};

/// A view of the scene along its object's z axis. Scale is ignored. The conversions need no graphics device.
///
/// Screen points are pixels from the bottom left, and viewport points run from (0, 0) there to (1, 1). The z of either
/// is the distance in front of the camera in world units.
class Camera : public Component {
public:
    /// The active camera that draws to the screen first; unset when there is none.
    static Ref<Camera> Main();

    /// That of the target, or of the screen.
    Vector2 PixelSize() const;
    float Aspect() const;

    Matrix4 WorldToView() const;
    Matrix4 ViewToClip() const;
    Frustum GetFrustum() const { return Frustum(ViewToClip() * WorldToView()); }

    /// How far in front of the camera a point lies.
    float DepthOf(Vector3 world) const;

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;

    /// From the near plane into the scene.
    Ray ScreenRay(Vector2 screen) const;

    void OnActivate() override;
    void OnDeactivate() override;
    static void Describe(Core::TypeBuilder<Camera>& type);

    bool orthographic = false;
    float halfViewHeight = 5;  ///< Half the height of the view.
    float fieldOfView = 60;    ///< Degrees from bottom to top.

    /// In a window narrower than this the perspective view widens, so that it loses nothing at the sides.
    float minAspect = 0;
    float nearPlane = 0.3F;
    float farPlane = 1000;

    int order = 0;  ///< Cameras draw from the lowest up.
    LayerSet visibleLayers = LayerSet::All();
    Backdrop backdrop = Backdrop::Sky;
    Color background = Color::Black();
    std::shared_ptr<RenderTarget> target;  ///< Null for the screen.

    Cutaway cutaway;
    Ref<Transform> focus;  ///< What `cutaway` keeps in sight. The camera rig sets it to whatever it follows.

private:
    /// Half the width and height of the view at a distance.
    Vector2 HalfExtent(float depth) const;
};

}  // namespace Engine
