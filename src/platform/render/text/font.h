#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"

namespace Engine {

class Typeface;

/// A family of installed typefaces. Each file is named by its path below one of the system's font folders, such as
/// "truetype/quicksand/Quicksand-Medium.ttf". Loading fails when one is missing or is not a font.
class Font : public Asset {
public:
    /// The resource "Fonts/Default". Throws AssetError when there is none.
    static std::shared_ptr<Font> Default();

    /// A typeface, and whether it has to be thickened to pass for bold.
    struct Choice {
        Typeface& typeface;
        bool thicken;
    };

    /// The typeface that draws a character. For one that none of them has, the regular one draws its placeholder.
    Choice Choose(char32_t character, bool inBold) const;

    /// The typeface that sets the height of a line.
    Typeface& Main() const;

    void OnLoaded() override;

    static void Describe(Core::TypeBuilder<Font>& type);

    std::string regular;
    std::string bold;      ///< Optional.
    std::string fallback;  ///< Optional: for the characters that the others lack.

private:
    Typeface* regular_ = nullptr;
    Typeface* bold_ = nullptr;
    Typeface* fallback_ = nullptr;
};

}  // namespace Engine
