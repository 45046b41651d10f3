/*
 * Builds the geometry of the built-in shapes from their fields. Each OnLoaded checks its fields
 * first and calls SetGeometry last, so refused values leave the earlier geometry standing. Smooth
 * round shapes are outlines listed from bottom to top that Revolve turns around the y axis; flat
 * faces come from AddSheet, AddBand and AddCap. All triangles pass through AddTriangle, which
 * winds them by their normals, so a builder must get the normals right but need not care about the
 * order of corners.
 */
#include "platform/render/mesh_shapes.h"

#include <algorithm>

namespace Engine {
namespace {

// Limits the vertices: a sphere of 256 sides already has 257 columns by 129 rows, or 33153.
constexpr int kMaxSides = 256;

/// A point of an outline to turn around the y axis: x is the distance from the axis.
struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
};
using Outline = std::vector<OutlinePoint>;

void Require(bool condition, const char* rule) {
    if (!condition) throw Core::ArgumentError(rule);
}

void RequireRound(float radius, int sides) {
    // Written as what must hold, so a NaN radius is refused too.
    Require(radius > 0, "radius must be above zero");
    Require(sides >= 3 && sides <= kMaxSides, "sides must be 3 to 256");
}

float Fraction(std::size_t part, std::size_t whole) {
    // Converted before dividing: 1 of 4 gives 0.25, where whole numbers would give 0.
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Leaves out a triangle without area, and orders the corners so that it faces the way of its normals.
void AddTriangle(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::vector<MeshVertex>& v = geometry.vertices;
    // With edges of length one, the length of the cross product is the sine of the angle at `a`,
    // so the test below judges the shape of a triangle and not its size.
    const Vector3 facing =
        Cross((v[b].position - v[a].position).Normalized(), (v[c].position - v[a].position).Normalized());
    if (facing.Length() < kTinyLength) return;
    // Swapping two corners turns the triangle to face the other way.
    if (Dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

/// Adds a sheet of `columns` by `rows` vertices, each made by `vertexAt(column, row)`.
template <class F>
void AddSheet(Geometry& geometry, std::uint32_t columns, std::uint32_t rows, F vertexAt) {
    for (std::uint32_t row = 0; row < rows; ++row) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(geometry.vertices.size());
            geometry.vertices.push_back(vertexAt(column, row));
            // A cell is closed by its last corner, so the first row and column add no triangles;
            // their indices would fall below zero. With 3 columns, vertex 4 closes the first cell
            // with the triangles 4 3 0 and 4 0 1.
            if (row == 0 || column == 0) continue;
            AddTriangle(geometry, here, here - 1, here - columns - 1);
            AddTriangle(geometry, here, here - columns - 1, here - columns);
        }
    }
}

/// `turns` of a full circle from +z toward +x.
Vector3 Turned(Vector2 point, float turns) {
    return {point.x * std::sin(turns * 2 * kPi), point.y, point.x * std::cos(turns * 2 * kPi)};
}

Geometry Revolve(const Outline& outline, int sides) {
    Geometry geometry;
    // One column more than there are sides: the last lies on the first, but has u = 0 where that
    // has u = 1, so the texture can close. The outline needs at least two points, as v is divided
    // by their number less one.
    AddSheet(geometry, sides + 1, outline.size(), [&](std::uint32_t column, std::uint32_t row) {
        const float turns = Fraction(column, sides);
        // u falls as the turn grows, because +x lies to the left when the +z side is seen from
        // outside. A quarter turn has u = 0.75.
        return MeshVertex{Turned(outline[row].position, turns),
                          Turned(outline[row].normal, turns),
                          {1 - turns, Fraction(row, outline.size() - 1)}};
    });
    return geometry;
}

/// Angles count from outward (0) toward up (90).
void AddArc(Outline& outline, Vector2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    // Both ends are included, so 6 steps make 7 points.
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(fromDegrees, toDegrees, Fraction(step, steps)) * kDegToRad;
        const Vector2 normal(std::cos(angle), std::sin(angle));
        outline.push_back({center + normal * radius, normal});
    }
}

Vector2 OutwardNormal(Vector2 lower, Vector2 upper) {
    // The edge turned a quarter clockwise, which points outward only when `lower` really comes
    // first. From (0.5, -0.5) to (0.5, 0.5) it gives (1, 0); with the upper point at (0, 0.5) it
    // leans upward.
    return Vector2(upper.y - lower.y, lower.x - upper.x).Normalized();
}

/// A flat regular polygon that faces up or down, with the texture laid over it as seen from above.
void AddCap(Geometry& geometry, Vector2 corner, float facing, int sides) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (int side = 0; side < sides; ++side) {
        // The direction ignores the corner's radius, so the texture spans the cap at any size.
        // Side 0 points to +z and gets the uv (0.5, 1).
        const Vector3 direction = Turned({1, 0}, Fraction(side, sides));
        geometry.vertices.push_back(
            {Turned(corner, Fraction(side, sides)), {0, facing, 0}, Vector2(direction.x + 1, direction.z + 1) / 2});
        // A fan around the first corner, which starts at the third: 6 sides make 4 triangles.
        if (side >= 2) AddTriangle(geometry, first, first + side - 1, first + side);
    }
}

/// The flat faces between two corners of a prism's outline.
void AddBand(Geometry& geometry, Vector2 lower, Vector2 upper, int sides) {
    // The middle of a flat face is nearer to the axis than its corners, by this factor: 0.866 for
    // 6 sides. The slope of the face has to be measured there.
    const Vector2 toFaceMiddle(std::cos(kPi / static_cast<float>(sides)), 1);
    const Vector2 normal = OutwardNormal(lower * toFaceMiddle, upper * toFaceMiddle);
    for (int side = 0; side < sides; ++side) {
        // Each face has four vertices of its own, all with the normal of its middle, 1/12 of a
        // turn for the first of 6. Sharing them with the next face would shade the edge as round.
        AddSheet(geometry, 2, 2, [&](std::uint32_t column, std::uint32_t row) {
            return MeshVertex{Turned(row ? upper : lower, Fraction(side + column, sides)),
                              Turned(normal, Fraction(2 * side + 1, 2 * sides)),
                              {1 - Fraction(column, 1), Fraction(row, 1)}};
        });
    }
}

/// One face of a box, with its half of each rounded edge.
void AddBoxFace(Geometry& geometry, Vector3 size, float bevel, Vector3 outward, Vector3 up) {
    // Points right as seen from outside, for either sign of `outward`, so the texture is not
    // mirrored.
    const Vector3 right = Cross(outward, up);
    // The box without its rounding. Each vertex is a point of this core moved by `bevel` along its
    // normal: for size 1 and bevel 0.1 the core reaches 0.4 and the face 0.5.
    const Vector3 core = size / 2 - Vector3::One() * bevel;
    // With a bevel the four lines have the sides -1, -1, 1, 1 and the leans -1, 0, 0, 1. The inner
    // two bound the flat part; the outer two lean halfway to the neighbouring face, whose outer
    // line has the same positions and normals, so the faces meet without a gap.
    const std::uint32_t lines = bevel > 0 ? 4 : 2;
    const auto side = [&](std::uint32_t line) { return line < lines / 2 ? -1.0F : 1.0F; };
    const auto lean = [&](std::uint32_t line) { return bevel > 0 && line % 3 == 0 ? side(line) : 0; };
    AddSheet(geometry, lines, lines, [&](std::uint32_t column, std::uint32_t row) {
        const Vector3 normal = (outward + right * lean(column) + up * lean(row)).Normalized();
        const Vector3 position = (outward + right * side(column) + up * side(row)) * core + normal * bevel;
        // The dot product with the absolute axis picks the box's length along it, and the result
        // is measured from the middle of the face.
        const Vector2 uv(Dot(position, right) / Dot(size, Abs(right)), Dot(position, up) / Dot(size, Abs(up)));
        return MeshVertex{position, normal, uv + Vector2(0.5F, 0.5F)};
    });
}

}  // namespace

void BoxMesh::OnLoaded() {
    const float shortest = std::min({size.x, size.y, size.z});
    Require(shortest > 0, "size must be above zero");
    Require(bevel >= 0 && bevel <= shortest / 2, "bevel must be 0 to half the shortest side");
    Geometry geometry;
    for (const float sign : {1.0F, -1.0F}) {
        AddBoxFace(geometry, size, bevel, Vector3::Right() * sign, Vector3::Up());
        AddBoxFace(geometry, size, bevel, Vector3::Forward() * sign, Vector3::Up());
        // These two faces need another `up`, since the cross product of parallel vectors is zero.
        AddBoxFace(geometry, size, bevel, Vector3::Up() * sign, Vector3::Forward());
    }
    SetGeometry(std::move(geometry));
}

void SphereMesh::OnLoaded() {
    RequireRound(radius, sides);
    Outline outline;
    // A quarter circle gets a quarter of the sides, rounded up: 12 sides make 3 steps a quarter, 6
    // in all. The number is even, so one row lies on the equator.
    AddArc(outline, {}, radius, -90, 90, (sides + 3) / 4 * 2);
    SetGeometry(Revolve(outline, sides));
}

void CapsuleMesh::OnLoaded() {
    RequireRound(radius, sides);
    // Keeps the centre of the lower cap from rising above that of the upper one.
    Require(height >= 2 * radius, "height must be at least twice the radius");
    Outline outline;
    // Both arcs have a point at 0 degrees, and the band between those two is the straight wall.
    // For radius 0.5 and height 2 it runs from y = -0.5 to 0.5.
    AddArc(outline, {0, radius - height / 2}, radius, -90, 0, (sides + 3) / 4);
    AddArc(outline, {0, height / 2 - radius}, radius, 0, 90, (sides + 3) / 4);
    SetGeometry(Revolve(outline, sides));
}

void CylinderMesh::OnLoaded() {
    RequireRound(radius, sides);
    Require(height > 0 && taper >= 0, "height must be above zero, and taper not below");
    Require(bevel >= 0 && bevel <= std::min(radius, height / 2), "bevel must fit the radius and half the height");
    const Vector2 bottom(radius, -height / 2);
    const Vector2 top(radius * taper, height / 2);
    const Vector2 wall = OutwardNormal(bottom, top);
    const Vector2 bottomCap(bottom.x - bevel, bottom.y);
    // A cone's top has radius 0, from which a bevel would otherwise lead to a negative one.
    const Vector2 topCap(std::max(top.x - bevel, 0.0F), top.y);
    // The wall stops short of both ends by the bevel's share of the height: for height 1 and bevel
    // 0.1 it runs from y = -0.4 to 0.4. Without a bevel it spans the full height.
    Outline outline{{Lerp(bottom, top, bevel / height), wall}, {Lerp(top, bottom, bevel / height), wall}};
    if (bevel > 0) {
        // Vertical normals at the caps let the shading pass smoothly from wall to cap. Inserting
        // this point in front keeps the outline in order from bottom to top.
        outline.insert(outline.begin(), {bottomCap, {0, -1}});
        outline.push_back({topCap, {0, 1}});
    }
    Geometry geometry = Revolve(outline, sides);
    // The caps have vertices of their own, with vertical normals.
    AddCap(geometry, bottomCap, -1, sides);
    AddCap(geometry, topCap, 1, sides);
    SetGeometry(std::move(geometry));
}

void PrismMesh::OnLoaded() {
    RequireRound(radius, sides);
    Require(height > 0 && underside >= 0, "height must be above zero, and underside not below");
    Require(bevel >= 0 && bevel < std::min(radius, height), "bevel must be less than the radius and the height");
    const Vector2 bottom(radius * underside, -height / 2);
    const Vector2 shoulder(radius, height / 2 - bevel);
    const Vector2 top(radius - bevel, height / 2);
    Geometry geometry;
    AddCap(geometry, top, 1, sides);
    // Without a bevel `shoulder` and `top` are the same point, and an edge of no length has no
    // normal.
    if (bevel > 0) AddBand(geometry, shoulder, top, sides);
    AddBand(geometry, bottom, shoulder, sides);
    AddCap(geometry, bottom, -1, sides);
    SetGeometry(std::move(geometry));
}

void RingMesh::OnLoaded() {
    RequireRound(radius, sides);
    // The tube's inner side, at radius - thickness / 2, may touch the axis but not cross it.
    Require(thickness > 0 && thickness <= 2 * radius, "thickness must be above zero and at most twice the radius");
    Outline outline;
    // Seven points 60 degrees apart. The first and last meet on the inner side, with v = 0 and v =
    // 1.
    AddArc(outline, {radius, 0}, thickness / 2, -180, 180, 6);
    SetGeometry(Revolve(outline, sides));
}

void QuadMesh::OnLoaded() {
    Require(size.x > 0 && size.y > 0, "size must be above zero");
    Geometry geometry;
    AddSheet(geometry, 2, 2, [&](std::uint32_t column, std::uint32_t row) {
        const Vector2 uv(Fraction(column, 1), Fraction(row, 1));
        // Centres the rectangle: a size of (2, 1) runs from (-1, -0.5) to (1, 0.5).
        return MeshVertex{Vector3(uv * size - size / 2), -Vector3::Forward(), uv};
    });
    SetGeometry(std::move(geometry));
}

// Like the descriptions below, offers only the measures by name; the vertices follow from them in
// OnLoaded.
void BoxMesh::Describe(Core::TypeBuilder<BoxMesh>& type) {
    type.Name("Engine.BoxMesh").Base<Mesh>().Field("size", &BoxMesh::size).Field("bevel", &BoxMesh::bevel);
}
REGISTER_TYPE(BoxMesh);

void SphereMesh::Describe(Core::TypeBuilder<SphereMesh>& type) {
    type.Name("Engine.SphereMesh").Base<Mesh>().Field("radius", &SphereMesh::radius).Field("sides", &SphereMesh::sides);
}
REGISTER_TYPE(SphereMesh);

void CapsuleMesh::Describe(Core::TypeBuilder<CapsuleMesh>& type) {
    type.Name("Engine.CapsuleMesh").Base<Mesh>().Field("radius", &CapsuleMesh::radius);
    type.Field("height", &CapsuleMesh::height).Field("sides", &CapsuleMesh::sides);
}
REGISTER_TYPE(CapsuleMesh);

void CylinderMesh::Describe(Core::TypeBuilder<CylinderMesh>& type) {
    type.Name("Engine.CylinderMesh").Base<Mesh>().Field("radius", &CylinderMesh::radius);
    type.Field("height", &CylinderMesh::height).Field("taper", &CylinderMesh::taper);
    type.Field("bevel", &CylinderMesh::bevel).Field("sides", &CylinderMesh::sides);
}
REGISTER_TYPE(CylinderMesh);

void PrismMesh::Describe(Core::TypeBuilder<PrismMesh>& type) {
    type.Name("Engine.PrismMesh").Base<Mesh>().Field("radius", &PrismMesh::radius);
    type.Field("height", &PrismMesh::height).Field("bevel", &PrismMesh::bevel);
    type.Field("underside", &PrismMesh::underside).Field("sides", &PrismMesh::sides);
}
REGISTER_TYPE(PrismMesh);

void RingMesh::Describe(Core::TypeBuilder<RingMesh>& type) {
    type.Name("Engine.RingMesh").Base<Mesh>().Field("radius", &RingMesh::radius);
    type.Field("thickness", &RingMesh::thickness).Field("sides", &RingMesh::sides);
}
REGISTER_TYPE(RingMesh);

void QuadMesh::Describe(Core::TypeBuilder<QuadMesh>& type) {
    type.Name("Engine.QuadMesh").Base<Mesh>().Field("size", &QuadMesh::size);
}
REGISTER_TYPE(QuadMesh);

}  // namespace Engine
