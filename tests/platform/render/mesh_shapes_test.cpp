/*
 * Loads shapes from asset files written by the test and measures the geometry that comes out. The
 * bounds give the size and the centre, and the volume shows whether the surface is closed and
 * faces outward. Shapes that cannot be built have to fail while they load.
 */
#include "platform/assets/resources.h"
#include "platform/render/mesh.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class MeshShapesTest : public Testing::EngineTest {
protected:
    std::shared_ptr<Mesh> Load(const std::string& fields) {
        // Each shape gets a file name not used before in the test, so that no load can be answered
        // with an earlier one.
        const std::string name = "Shape" + std::to_string(++count_);
        WriteAsset(name + ".yaml", "{$type: " + fields + "}");
        return Resources::Load<Mesh>(name);
    }

private:
    int count_ = 0;
};

/// Comes out right only for a closed surface whose triangles all face outward. It is measured from a point away from
/// the shape, so that no face can go missing unnoticed.
float Volume(const Geometry& geometry) {
    const auto corner = [&](std::size_t at) {
        return geometry.vertices[geometry.indices[at]].position + Vector3(3, 4, 5);
    };
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        // Each term is the signed volume between a triangle and the origin. Faces turned away from
        // the origin add and those turned toward it subtract, so the shift cancels out over a
        // closed surface.
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST_F(MeshShapesTest, ShapesAreClosedAndOfTheirStatedSize) {
    const float root3 = std::sqrt(3.0F);
    // The capsule is a cylinder of height 1 and a whole sphere: kPi + 4 * kPi / 3. A bevelled box
    // must come within 1% of 5.93, at most 5.99, so one left with sharp edges fails. With 64
    // sides, round shapes lose far less than that 1%.
    const std::tuple<const char*, Vector3, float> shapes[] = {
        {"BoxMesh, size: [1, 2, 3]", {1, 2, 3}, 6},
        {"BoxMesh, size: [1, 2, 3], bevel: 0.1", {1, 2, 3}, 5.93F},
        {"SphereMesh, radius: 1, sides: 64", {2, 2, 2}, 4 * kPi / 3},
        {"CapsuleMesh, radius: 1, height: 3, sides: 64", {2, 3, 2}, 7 * kPi / 3},
        {"CylinderMesh, radius: 1, height: 3, bevel: 0.05, sides: 64", {2, 3, 2}, 3 * kPi},
        {"CylinderMesh, radius: 1, height: 3, taper: 0, sides: 64", {2, 3, 2}, kPi},
        {"PrismMesh, radius: 1, height: 2, bevel: 0.05", {root3, 2, 2}, 3 * root3},
        {"PrismMesh, radius: 1, height: 2, underside: 0", {root3, 2, 2}, root3},
        {"RingMesh, radius: 1, thickness: 1, sides: 64", {3, root3 / 2, 3}, 0.75F * root3 * kPi},
    };
    for (const auto& [fields, size, volume] : shapes) {
        SCOPED_TRACE(fields);
        const std::shared_ptr<Mesh> mesh = Load(fields);
        EXPECT_LT(Distance(mesh->GetBounds().size, size), 0.001F);
        EXPECT_LT(mesh->GetBounds().center.Length(), 0.001F);
        EXPECT_NEAR(Volume(mesh->GetGeometry()), volume, volume * 0.01F);
    }
}

TEST_F(MeshShapesTest, ImpossibleShapesAreRefused) {
    for (const char* fields : {"BoxMesh, bevel: 0.6", "SphereMesh, sides: 2", "CapsuleMesh, height: 0.5",
                               "PrismMesh, radius: -1", "QuadMesh, size: [0, 1]"}) {
        EXPECT_THROW(Load(fields), AssetError) << fields;
    }
    // Index 2 points past the two vertices.
    EXPECT_THROW(Mesh().SetGeometry({{{}, {}}, {0, 1, 2}}), Core::ArgumentError);
}

}  // namespace
}  // namespace Engine
