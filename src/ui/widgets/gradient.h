#pragma once

#include <vector>

#include "platform/canvas/graphic.h"

namespace Tarn::UI {

/// Shades each quad of its graphic, so each character of a text, from one colour to another. Call Invalidate after
/// changing a field.
class Gradient : public Engine::MeshEffect {
public:
    /// Where `StartColor` lies: at the right, the top, the top left and the top right.
    enum class GradientType { Horizontal = 0, Vertical = 1, LeftBank = 2, RightBank = 3 };

    /// How the shade meets the graphic's own colour, in all four channels.
    enum class ColorBlendMode { Override = 0, Additive = 1, Multiply = 2 };

    void Reshape(Engine::UiMesh& mesh) override;

    static void Describe(Core::TypeBuilder<Gradient>& type);

    GradientType Type = GradientType::Vertical;
    ColorBlendMode BlendMode = ColorBlendMode::Override;
    Engine::ByteColor StartColor{255, 255, 255, 255};
    Engine::ByteColor EndColor{0, 0, 0, 255};
    bool UseGraphicAlpha = true;  ///< Whether the result is multiplied by the graphic's alpha.

private:
    void ChangeColor(std::vector<Engine::FlatVertex>& vertices, std::size_t index, Engine::Color color) const;
    static Engine::Color BlendColor(Engine::Color oldColor, Engine::Color newColor, ColorBlendMode mode);
};

void Describe(Core::TypeBuilder<Gradient::GradientType>& type);
void Describe(Core::TypeBuilder<Gradient::ColorBlendMode>& type);

}  // namespace Tarn::UI
