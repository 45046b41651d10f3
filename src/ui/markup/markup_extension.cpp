#include "ui/markup/markup_extension.h"

#include "platform/core/convert.h"

namespace MarkupExtension {

namespace Markup = Tarn::UI::Markup::Markup;

std::string ToMarkup(const Core::Value& obj, const std::vector<Tarn::UI::Markup::MarkupAdapter>& markups) {
    if (obj.IsNull()) throw Core::NullReferenceError("There is no object to mark up");
    return Markup::Create(Core::Convert::ToText(obj), markups);
}

std::string ToMarkup(const Core::Value& obj, Engine::Color color) {
    return ToMarkup(obj, std::vector{Markup::Color(color)});
}

}  // namespace MarkupExtension
