/*
 * Draws gizmos as flat triangles over what a screen camera sees. While shown, the Overlay gives
 * each visible source a pen of its own, and whatever the source draws goes into the camera's
 * FlatList. Wire shapes come down to Line, which makes quads that face the eye; solid ones are
 * scaled from the Overlay's meshes and shaded here, since flat triangles are unlit.
 */
#include "platform/render/gizmos.h"

#include <limits>

#include "platform/render/camera.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kLinePixels = 2;
constexpr int kCircleSegments = 48;
// The brightness where a solid surface is seen edge-on; one that faces the eye has 1.
constexpr float kEdgeOnBrightness = 0.6F;
constexpr Vector3 kAxes[] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};

/// Calls `draw(a, b, c)` with each axis in turn as `a`, and the other two.
template <class F>
void ForEachAxis(F draw) {
    // The order stays cyclic: for Up, `draw` gets Up, Forward, Right.
    for (int axis = 0; axis < 3; ++axis) draw(kAxes[axis], kAxes[(axis + 1) % 3], kAxes[(axis + 2) % 3]);
}

}  // namespace

class Gizmos::Overlay : public Painter {
public:
    void PaintThrough(const Camera& camera, FlatList& list) override {
        if (!shown || camera.target) return;
        list.Begin({.hiddenBySolids = false}, {.layer = {std::numeric_limits<int>::max()}});
        for (const Ref<GizmoSource>& source : FindComponents<GizmoSource>()) {
            const Component& component = *source.As<Component>();
            if (!camera.visibleLayers.Has(component.Owner().Layer())) continue;
            // A source that throws is reported and the others still draw. What it added before
            // that stays in the list.
            try {
                Gizmos pen(camera, list);
                source->OnGizmos(pen);
            } catch (...) {
                ReportHookError(component);
            }
        }
    }

    bool shown = false;
    BoxMesh box;
    SphereMesh sphere;
};

void Gizmos::SetShown(bool shown) {
    Loop::Service<Overlay>().shown = shown;
}

void Gizmos::Line(Vector3 from, Vector3 to) {
    // The quad widens at right angles to both the line and the line of sight. Each end is scaled
    // by its own PixelAt, so the line keeps its width on screen as it recedes: where a pixel
    // measures 0.01 units, the corners lie 0.01 to either side. An end behind a perspective camera
    // gets a negative width, which keeps the visible part right.
    const Vector3 side = Cross((to - from).Normalized(), LineOfSight(from)).Normalized() * (kLinePixels / 2);
    const auto corner = [&](Vector3 end, float sign) {
        return FlatVertex{end + side * (sign * PixelAt(end)), ByteColor::From(color)};
    };
    list_->AddQuads(std::array{corner(from, -1), corner(from, 1), corner(to, 1), corner(to, -1)});
}

void Gizmos::Box(Vector3 center, Vector3 size, Look look) {
    if (look == Look::Solid) return Solid(Loop::Service<Overlay>().box, center, size);
    // Four edges along each of three axes make the twelve. For size 2 at the origin, the first
    // runs from (-1, 1, 1) to (1, 1, 1).
    ForEachAxis([&](Vector3 along, Vector3 right, Vector3 up) {
        for (const Vector3 edge : {right + up, right - up, -right + up, -right - up}) {
            Line(center + (edge - along) * size / 2, center + (edge + along) * size / 2);
        }
    });
}

void Gizmos::Sphere(Vector3 center, float radius, Look look) {
    if (look == Look::Solid) return Solid(Loop::Service<Overlay>().sphere, center, Vector3::One() * (2 * radius));
    ForEachAxis([&](Vector3 /*along*/, Vector3 right, Vector3 up) { Circle(center, right * radius, up * radius); });
}

// `right` and `up` already have the length of the radius. Each segment spans 7.5 degrees, and the
// last one ends at the full turn, where the first began.
void Gizmos::Circle(Vector3 center, Vector3 right, Vector3 up) {
    const auto point = [&](int index) {
        const float angle = 2 * kPi * static_cast<float>(index) / kCircleSegments;
        return center + right * std::cos(angle) + up * std::sin(angle);
    };
    for (int index = 0; index < kCircleSegments; ++index) Line(point(index), point(index + 1));
}

void Gizmos::Solid(const Mesh& unitShape, Vector3 center, Vector3 size) {
    const Geometry& shape = unitShape.GetGeometry();
    const auto corner = [&](std::size_t index) {
        const MeshVertex& vertex = shape.vertices[shape.indices[index]];
        // A negative size would mirror the shape and reverse its winding, and the test below would
        // then keep the wrong faces.
        const Vector3 position = center + vertex.position * Abs(size);
        const float brightness = Lerp(kEdgeOnBrightness, 1.0F, -Dot(vertex.normal, LineOfSight(position)));
        // Alpha is set again so that shading does not change the opacity.
        return FlatVertex{position, ByteColor::From((color * brightness).WithAlpha(color.a))};
    };
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        const std::array face{corner(first), corner(first + 1), corner(first + 2)};
        // The face is flat, so the line of sight to one corner tells for all of it whether it
        // faces the eye.
        const Vector3 outward = Cross(face[1].position - face[0].position, face[2].position - face[0].position);
        // Flat geometry is two-sided, and the far side would show through the near one.
        if (Dot(outward, LineOfSight(face[0].position)) < 0) list_->AddTriangles(face);
    }
}

Vector3 Gizmos::LineOfSight(Vector3 point) const {
    const Transform& eye = camera_->GetTransform();
    return camera_->orthographic ? eye.Forward() : (point - eye.Position()).Normalized();
}

float Gizmos::PixelAt(Vector3 point) const {
    const float depth = camera_->DepthOf(point);
    // The world height of the view at this depth, shared out among the pixel rows: 10 units over
    // 1000 pixels give 0.01. The product with Up keeps the sign.
    const Vector3 height = camera_->ViewportToWorld({0, 1, depth}) - camera_->ViewportToWorld({0, 0, depth});
    return Dot(height, camera_->GetTransform().Up()) / camera_->PixelSize().y;
}

void Gizmos::Describe(Core::TypeBuilder<Gizmos>& type) {
    type.Name("Engine.Gizmos").Method("SetShown", &Gizmos::SetShown, {"shown"});
}
REGISTER_TYPE(Gizmos);

}  // namespace Engine
