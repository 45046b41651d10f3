#pragma once

#include <string>
#include <vector>

#include "platform/core/reflection.h"
#include "ui/markup/markup.h"

/// Wraps a text, or the text form of any other value, in rich-text tags. A null value throws NullReferenceError.
namespace MarkupExtension {

std::string ToMarkup(const Core::Value& obj, const std::vector<Tarn::UI::Markup::MarkupAdapter>& markups);
std::string ToMarkup(const Core::Value& obj, Engine::Color color);

}  // namespace MarkupExtension
