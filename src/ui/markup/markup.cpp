#include "ui/markup/markup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "platform/core/number.h"

namespace Tarn::UI::Markup {

std::string MarkupAdapter::ToString(std::string_view str) const {
    const std::lock_guard lock(builderLock_);
    return StringBuilder.assign(leftMark_).append(str).append(rightMark_);
}

namespace Markup {
namespace {

std::string ColorToMarkup(Engine::Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(Core::Number::Saturate(channel * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string NumberText(float value) {
    return std::isfinite(value) ? fmt::format("{:.7G}", value) : Core::Number::ToText(value);
}

MarkupAdapter QuadOf(std::string_view source, int size, float x, float y, float width, float height) {
    return {fmt::format("<quad {} size={} x={} y={} width={} height={}>", source, size, NumberText(x), NumberText(y),
                        NumberText(width), NumberText(height)),
            "</quad>"};
}

}  // namespace

std::string Create(std::string_view str, const std::vector<MarkupAdapter>& markups) {
    std::string text(str);
    for (const MarkupAdapter& markup : markups) text = markup.ToString(text);
    return text;
}

MarkupAdapter Color(Engine::Color color) {
    return {fmt::format("<color={}>", ColorToMarkup(color)), "</color>"};
}

MarkupAdapter Size(int size) {
    return {fmt::format("<size={}>", std::max(size, 1)), "</size>"};
}

MarkupAdapter Material(int index) {
    return {fmt::format("<material={}>", std::max(index, 0)), "</material>"};
}

MarkupAdapter Quad(int materialIndex, int size, float x, float y, float width, float height) {
    return QuadOf(fmt::format("material={}", std::max(materialIndex, 0)), size, x, y, width, height);
}

MarkupAdapter Quad(std::string_view name, int size, float x, float y, float width, float height) {
    return QuadOf(fmt::format("name={}", name), std::max(size, 0), x, y, width, height);
}

}  // namespace Markup
}  // namespace Tarn::UI::Markup
