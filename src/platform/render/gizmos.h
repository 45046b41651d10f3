#pragma once

#include "platform/render/flat_list.h"

namespace Engine {

class Gizmos;
class Mesh;

/// A component with this interface has something to show to whoever lays out a scene, such as a zone or a path.
class GizmoSource {
public:
    virtual ~GizmoSource() = default;

    /// Called for each camera that draws to the screen, while gizmos are shown and the component's object is active.
    /// Must not change the scene.
    virtual void OnGizmos(Gizmos& gizmos) const = 0;
};

/// A pen for the gizmo overlay, which lies over what the cameras see. Positions and sizes are in the world.
class Gizmos {
public:
    enum class Look { Solid, Wire };

    /// The overlay is off, and costs nothing, until this turns it on.
    static void SetShown(bool shown);

    void Line(Vector3 from, Vector3 to);

    /// Aligned with the world's axes.
    void Box(Vector3 center, Vector3 size, Look look);
    void Sphere(Vector3 center, float radius, Look look);

    static void Describe(Core::TypeBuilder<Gizmos>& type);

    Color color = Color::White();  ///< Of what is drawn next.

private:
    class Overlay;

    Gizmos(const Camera& camera, FlatList& list) : camera_(&camera), list_(&list) {}

    void Circle(Vector3 center, Vector3 right, Vector3 up);
    void Solid(const Mesh& unitShape, Vector3 center, Vector3 size);
    Vector3 LineOfSight(Vector3 point) const;

    /// How large a pixel is at a point, in world units; negative behind a perspective camera.
    float PixelAt(Vector3 point) const;

    const Camera* camera_;
    FlatList* list_;
};

}  // namespace Engine
