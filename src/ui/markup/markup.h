#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/maths/color.h"

namespace Tarn::UI::Markup {

/// One pair of rich-text tags.
class MarkupAdapter {
public:
    MarkupAdapter(std::string leftMark, std::string rightMark)
        : leftMark_(std::move(leftMark)), rightMark_(std::move(rightMark)) {}

    const std::string& LeftMark() const { return leftMark_; }
    const std::string& RightMark() const { return rightMark_; }

    /// The text between the two. Safe on any thread.
    std::string ToString(std::string_view str) const;

private:
    static inline std::mutex builderLock_;
    static inline std::string StringBuilder;

    std::string leftMark_;
    std::string rightMark_;
};

/// The tags that a text on the canvas renders.
namespace Markup {

/// Wraps the text in each pair in turn, so the first is the innermost.
std::string Create(std::string_view str, const std::vector<MarkupAdapter>& markups);

/// Each channel is cut down to a whole 255th. One outside 0 to 1 is not clamped, and makes a tag that no text reads.
MarkupAdapter Color(Engine::Color color);

/// At least 1.
MarkupAdapter Size(int size);

/// At least 0.
MarkupAdapter Material(int index);

/// An inline picture: a part of a material's texture, or of a named sprite. The first form takes a negative index as 0,
/// the second a negative size.
MarkupAdapter Quad(int materialIndex, int size, float x, float y, float width, float height);
MarkupAdapter Quad(std::string_view name, int size, float x, float y, float width, float height);

inline const MarkupAdapter Red = Color({1, 0, 0});
inline const MarkupAdapter Green = Color({0, 1, 0});
inline const MarkupAdapter Blue = Color({0, 0, 1});
inline const MarkupAdapter White = Color({1, 1, 1});
inline const MarkupAdapter Black = Color({0, 0, 0});
inline const MarkupAdapter Yellow = Color({1, 0.92156857F, 0.015686279F});
inline const MarkupAdapter Cyan = Color({0, 1, 1});
inline const MarkupAdapter Magenta = Color({1, 0, 1});
inline const MarkupAdapter Gray = Color({0.5F, 0.5F, 0.5F});
inline const MarkupAdapter Clear = Color({0, 0, 0, 0});
inline const MarkupAdapter Blod{"<b>", "</b>"};
inline const MarkupAdapter Italic{"<i>", "</i>"};

}  // namespace Markup
}  // namespace Tarn::UI::Markup
