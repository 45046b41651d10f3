/*
 * Takes screenshots of gizmo shapes and reads single pixels at places where the geometry says a
 * line, a filled area or nothing must be. World points are turned into screen points by the main
 * camera, so a scene with a camera must be loaded first. Gizmos are hidden until SetShown turns
 * them on. One test needs no scene and checks the order of the members that the shape types
 * describe.
 */
#include "platform/render/gizmos.h"

#include "foundation/render/gizmo_shapes.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace Tarn::Render {
namespace {

using namespace Engine;
using Testing::LooksLike;
using Testing::Screenshot;

class GizmosTest : public Testing::EngineTest {
protected:
    /// Loads the objects behind a black wall, and in front of a camera.
    void Show(const std::string& objects) {
        // The wall at z = -5 stands between the camera and shapes near z = 0, so a shape that
        // shows up was drawn over the scene regardless of depth. The text given is appended to the
        // list of objects and must keep its indentation.
        LoadSceneText(R"(
objects:
  - {position: [0, 0, -10], components: [Camera]}
  - {position: [0, 0, -5], scale: 40, components: [{MeshRenderer: {mesh: {$type: QuadMesh}, color: "#000"}}]}
)" + objects);
        Gizmos::SetShown(true);
    }

    static Color At(const Screenshot& shot, Vector3 world) {
        return shot.At(Camera::Main()->WorldToScreen(world).XY());
    }
};

TEST_F(GizmosTest, AreOffUntilAskedFor) {
    LoadSceneText("objects: [{position: [0, 0, -10], components: [Camera]}, {components: [GizmosCube]}]");
    EXPECT_THAT(At(Screenshot(), {}), LooksLike(Color::Black()));
    Gizmos::SetShown(true);
    EXPECT_THAT(At(Screenshot(), {}), LooksLike({0, 0, 0.5F}));
    Gizmos::SetShown(false);
    EXPECT_THAT(At(Screenshot(), {}), LooksLike(Color::Black()));
}

TEST_F(GizmosTest, ShapesAreSolidOrWireAndLieOverTheScene) {
    Show(R"(
  - {position: [-5, 2, 0], components: [{GizmosCube: {Size: 2, Color: "#f00", IsWire: true}}]}
  - {position: [0, 2, 0], components: [{GizmosSphere: {Radius: 1.5, Color: "#0f0", IsWire: true}}]}
  - {position: [0, -2, 0], components: [{GizmosSphere: {Color: "#0f0"}}]}
  - {position: [5, -2, 0], components: [{GizmosCuboid: {Size: [3, 1, 1], Color: "#00f"}}]}
  - {position: [5, 2, 0], active: false, components: [GizmosCube]}
)");
    const Screenshot shot;
    // The cube has size 2 and its centre at y = 2, so its upper front edge runs through y = 3, z =
    // -1. Its centre must stay black, as a wire cube has no faces.
    EXPECT_THAT(At(shot, {-5, 3, -1}), LooksLike(Color::Red()));
    EXPECT_THAT(At(shot, {-5, 2, 0}), LooksLike(Color::Black(), 0.15F));
    // The offset from the centre is (0.9, 1.2), whose length is 1.5, exactly the radius. The next
    // point is about 1.17 away, inside the ring, and so must be black.
    EXPECT_THAT(At(shot, {0.9F, 3.2F, 0}), LooksLike(Color::Green()));
    EXPECT_THAT(At(shot, {0.6F, 3, 0}), LooksLike(Color::Black(), 0.15F));
    EXPECT_THAT(At(shot, {0.3F, -2, 0}), LooksLike(Color::Green(), 0.15F));
    // A width of 3 reaches 1.5 from the centre, so a point 1.3 away is inside. It would lie
    // outside a cube of size 1.
    EXPECT_THAT(At(shot, {6.3F, -2, 0}), LooksLike(Color::Blue(), 0.15F));
    EXPECT_THAT(At(shot, {5, 2, 0}), LooksLike(Color::Black(), 0.15F));
}

TEST(GizmoShapes, DescribeTheirExtentThenTheirColourThenTheirLook) {
    const std::pair<const Core::Type*, std::vector<std::string>> cases[] = {
        {&Core::TypeOf<GizmosCube>(), {"Size", "Color", "IsWire"}},
        {&Core::TypeOf<GizmosCuboid>(), {"Size", "Color", "IsWire"}},
        {&Core::TypeOf<GizmosSphere>(), {"Radius", "Color", "IsWire"}},
    };
    for (const auto& [type, names] : cases) {
        std::vector<std::string> own;
        for (const Core::DataMember* member : type->DataMembers()) {
            // Drops the members declared by Behaviour or a type it derives from, so that those the
            // shape adds itself remain, in the order of their description.
            if (!Core::TypeOf<Behaviour>().IsA(member->DeclaredBy())) own.push_back(member->Name());
        }
        EXPECT_EQ(own, names) << type->FullName();
    }
}

TEST_F(GizmosTest, RevolutionShowsItsArmAndItsOrbit) {
    Show(R"(
  - id: sun
  - position: [2, 0, 0]
    components: [{Revolution: {RevolutionTarget: $sun, RevolutionSelf: $self, ZRotateSpeed: 0, ShowGizmos: true}}]
)");
    const Screenshot shot;
    // The arm starts at the sun in the origin and passes through this point.
    EXPECT_THAT(At(shot, {2, 0, 0}), LooksLike(Color::Red()));
    // The object starts 2 away from the sun and its orbit is twice as wide, so the ring is met at
    // a distance of 4, below and to the right. A ZRotateSpeed of 0 keeps it flat at z = 0.
    EXPECT_THAT(At(shot, {0, -4, 0}), LooksLike(Color::Blue()));
    EXPECT_THAT(At(shot, {4, -0.1F, 0}), LooksLike(Color::Blue()));
}

}  // namespace
}  // namespace Tarn::Render
