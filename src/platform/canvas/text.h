#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/render/sprite.h"
#include "platform/render/text/text_layout.h"

namespace Engine {

/// A text in the object's rectangle, rendered at the size at which its canvas shows it. Its mesh has one quad for each
/// character; outline and shadow are added under those that the mesh effects leave. Unlike other graphics it lets the
/// pointer through by default.
///
/// In files, the fields of TextStyle are written beside "text", with "fontSize" for the size.
class Text : public Graphic {
public:
    Text() { catchesPointer = false; }

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return style_; }
    void SetStyle(TextStyle style) { Change(style_, std::move(style)); }

    /// Null for the default font.
    const std::shared_ptr<Font>& GetFont() const { return style_.font; }
    void SetFont(std::shared_ptr<Font> font) { Change(style_.font, std::move(font)); }

    float FontSize() const { return style_.size; }
    void SetFontSize(float size) { Change(style_.size, size); }

    /// The text as it is set now.
    const TextLayout& Layout();

    static void Describe(Core::TypeBuilder<Text>& type);

    /// What the tags refer to: <material=N> and <quad material=N> by index, <quad name=...> by the sprite's name.
    /// Call Invalidate after changing them.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::shared_ptr<Sprite>> pictures;

protected:
    void BuildMesh(UiMesh& mesh) override;
    void Paint(const UiMesh& mesh, UiPainter painter) const override;

private:
    /// How the letters from one on are drawn, up to the next change.
    struct Look {
        std::size_t firstLetter = 0;
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
    };

    template <auto kField>
    static void DescribeStyle(Core::TypeBuilder<Text>& type, std::string_view name);

    void PaintBacking(std::size_t letterCount, const UiPainter& painter) const;
    std::shared_ptr<Material> MaterialOf(const StyledCharacter& character) const;
    const Sprite* PictureOf(const StyledCharacter& character) const;

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    std::vector<Look> looks_;
};

}  // namespace Engine
