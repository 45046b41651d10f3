/*
 * Rewrites the colours of a mesh in Reshape, which flattens it into a list of triangle corners,
 * six to a quad. A corner's place within its six picks a share from the table, the share mixes the
 * two end colours, and ChangeColor blends that shade into the corner. The finished list then
 * replaces the triangles of the mesh. The descriptions at the end register the fields and both
 * enumerations by name.
 */
#include "ui/widgets/gradient.h"

namespace Tarn::UI {
namespace {

using Engine::Color;
using Engine::UiMesh;

/// For each GradientType, how far each of a quad's six vertices is from the start colour to the end colour.
constexpr std::array<std::array<float, UiMesh::kIndicesPerQuad>, 4> kShares{{
    {1, 0, 0, 0, 1, 1},
    {0, 0, 1, 1, 1, 0},
    {0, 0.5F, 1, 1, 0.5F, 0},
    {0.5F, 0, 0.5F, 0.5F, 1, 0.5F},
}};

}  // namespace

void Gradient::Reshape(UiMesh& mesh) {
    if (!IsActive() || mesh.vertices.empty()) return;
    // The enumerator doubles as the row number, so the values of GradientType have to keep the
    // order of the table's rows.
    const auto& shares = kShares[Core::CheckIndex(static_cast<int>(Type), kShares.size())];
    std::vector<Engine::FlatVertex> vertices;
    mesh.ReadTriangles(vertices);
    // Corners after the last full six belong to no quad and keep their colour: of 14, the first 12
    // are shaded.
    const std::size_t inWholeQuads = vertices.size() - vertices.size() % shares.size();
    for (std::size_t i = 0; i < inWholeQuads; ++i) {
        ChangeColor(vertices, i, Engine::Lerp(StartColor.ToColor(), EndColor.ToColor(), shares[i % shares.size()]));
    }
    mesh.SetTriangles(vertices);
}

void Gradient::ChangeColor(std::vector<Engine::FlatVertex>& vertices, std::size_t index, Color color) const {
    const Color old = vertices[index].color.ToColor();
    Color blended = BlendColor(old, color, BlendMode);
    // Under Override the old colour is dropped, so this is what lets a faded graphic stay faded:
    // an old alpha of 0.5 under an opaque shade gives 0.5.
    if (UseGraphicAlpha) blended.a *= old.a;
    vertices[index].color = Engine::ByteColor::From(blended);
}

Color Gradient::BlendColor(Color oldColor, Color newColor, ColorBlendMode mode) {
    switch (mode) {
        case ColorBlendMode::Additive: return oldColor + newColor;
        case ColorBlendMode::Multiply: return oldColor * newColor;
        default: return newColor;
    }
}

void Gradient::Describe(Core::TypeBuilder<Gradient>& type) {
    type.Name("Tarn.UI.Gradient").Base<MeshEffect>();
    type.Field("Type", &Gradient::Type).Field("BlendMode", &Gradient::BlendMode);
    type.Field("StartColor", &Gradient::StartColor).Field("EndColor", &Gradient::EndColor);
    type.Field("UseGraphicAlpha", &Gradient::UseGraphicAlpha);
}
REGISTER_TYPE(Gradient);

void Describe(Core::TypeBuilder<Gradient::GradientType>& type) {
    using enum Gradient::GradientType;
    type.Name("Tarn.UI.Gradient.GradientType");
    type.Enumerators(
        {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"LeftBank", LeftBank}, {"RightBank", RightBank}});
}

void Describe(Core::TypeBuilder<Gradient::ColorBlendMode>& type) {
    using enum Gradient::ColorBlendMode;
    type.Name("Tarn.UI.Gradient.ColorBlendMode");
    type.Enumerators({{"Override", Override}, {"Additive", Additive}, {"Multiply", Multiply}});
}

}  // namespace Tarn::UI
