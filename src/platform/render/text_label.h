#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/render/text/text_layout.h"

namespace Engine {

/// A plain text in the world, centred on its object in the x-y plane and read from -z. Its colour is the renderer's,
/// so fading it costs no new layout.
class TextLabel : public Renderer {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    /// Null for the default font.
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);

    /// The colour of a line around the letters, which `color` tints too; clear for none.
    Color Outline() const { return outline_; }
    void SetOutline(Color outline);

    Bounds WorldBounds() const override;
    void Draw(View& view) const override;
    static void Describe(Core::TypeBuilder<TextLabel>& type);

    float height = 0.25F;  ///< The size of the font, in the object's units.

private:
    const TextLayout& Layout() const;
    Matrix4 LayoutToWorld() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    Color outline_;
    mutable TextLayout layout_;
    mutable bool arranged_ = false;
};

}  // namespace Engine
