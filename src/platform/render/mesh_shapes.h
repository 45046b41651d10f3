#pragma once

#include "platform/render/mesh.h"

// The built-in shapes, all centred on the origin with y as their axis. OnLoaded builds the geometry from the fields and
// throws ArgumentError for ones that make no shape; code that sets fields calls it too.
namespace Engine {

/// Each face shows the whole texture.
class BoxMesh : public Mesh {
public:
    BoxMesh() { BoxMesh::OnLoaded(); }
    void OnLoaded() override;
    static void Describe(Core::TypeBuilder<BoxMesh>& type);

    Vector3 size = Vector3::One();
    float bevel = 0;  ///< The radius of the rounded edges.
};

class SphereMesh : public Mesh {
public:
    SphereMesh() { SphereMesh::OnLoaded(); }
    void OnLoaded() override;
    static void Describe(Core::TypeBuilder<SphereMesh>& type);

    float radius = 0.5F;
    int sides = 12;
};

class CapsuleMesh : public Mesh {
public:
    CapsuleMesh() { CapsuleMesh::OnLoaded(); }
    void OnLoaded() override;
    static void Describe(Core::TypeBuilder<CapsuleMesh>& type);

    float radius = 0.5F;
    float height = 2;  ///< With the caps.
    int sides = 12;
};

class CylinderMesh : public Mesh {
public:
    CylinderMesh() { CylinderMesh::OnLoaded(); }
    void OnLoaded() override;
    static void Describe(Core::TypeBuilder<CylinderMesh>& type);

    float radius = 0.5F;
    float height = 1;
    float taper = 1;  ///< The top's radius as a fraction of the bottom's; 0 makes a cone.
    float bevel = 0;
    int sides = 12;
};

/// A regular polygon with one corner toward +z, drawn out along y, with flat faces and a cut upper edge.
class PrismMesh : public Mesh {
public:
    PrismMesh() { PrismMesh::OnLoaded(); }
    void OnLoaded() override;
    static void Describe(Core::TypeBuilder<PrismMesh>& type);

    float radius = 0.5F;  ///< To the corners.
    float height = 1;
    float bevel = 0;
    float underside = 1;  ///< The bottom's radius as a fraction of `radius`.
    int sides = 6;
};

class RingMesh : public Mesh {
public:
    RingMesh() { RingMesh::OnLoaded(); }
    void OnLoaded() override;
    static void Describe(Core::TypeBuilder<RingMesh>& type);

    float radius = 0.5F;  ///< To the middle of the tube.
    float thickness = 0.2F;
    int sides = 12;
};

/// A rectangle in the x-y plane, seen from -z.
class QuadMesh : public Mesh {
public:
    QuadMesh() { QuadMesh::OnLoaded(); }
    void OnLoaded() override;
    static void Describe(Core::TypeBuilder<QuadMesh>& type);

    Vector2 size = Vector2::One();
};

}  // namespace Engine
