#include "platform/core/json_value.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/error.h"

namespace Core {

using Json = nlohmann::json;

struct JsonValue::Node {
    std::shared_ptr<const Json> document;
    const Json* value;
    std::string place;  ///< Empty for the root.

    JsonValue Child(const Json& child, std::string childPlace) const {
        return JsonValue(std::make_shared<Node>(Node{document, &child, std::move(childPlace)}));
    }

    const Json& Expect(Json::value_t type, std::string_view what) const {
        if (value->type() == type) return *value;
        throw FormatError(fmt::format("{} must be {}", place.empty() ? "The JSON text" : place, what));
    }
};

JsonValue JsonValue::Parse(std::string_view text) {
    try {
        const auto document = std::make_shared<const Json>(Json::parse(text));
        return JsonValue(std::make_shared<Node>(Node{document, document.get()}));
    } catch (const Json::exception& error) {
        // The message starts with the library's own tag in brackets.
        const std::string_view message = error.what();
        throw FormatError(fmt::format("Not valid JSON:{}", message.substr(message.find(']') + 1)));
    }
}

JsonValue JsonValue::operator[](const std::string& key) const {
    const Json& object = node_->Expect(Json::value_t::object, "an object");
    const std::string place = node_->place.empty() ? key : node_->place + "." + key;
    const auto member = object.find(key);
    if (member == object.end()) throw FormatError(place + " is missing");
    return node_->Child(*member, place);
}

std::vector<JsonValue> JsonValue::Items() const {
    std::vector<JsonValue> items;
    for (const Json& item : node_->Expect(Json::value_t::array, "an array")) {
        items.push_back(node_->Child(item, fmt::format("{}[{}]", node_->place, items.size())));
    }
    return items;
}

bool JsonValue::AsBool() const {
    return node_->Expect(Json::value_t::boolean, "true or false").get<bool>();
}

std::string JsonValue::AsString() const {
    return node_->Expect(Json::value_t::string, "a string").get<std::string>();
}

double JsonValue::AsDouble() const {
    return node_->Expect(Json::value_t::number_float, "a number with a fraction part, such as 1.0").get<double>();
}

}  // namespace Core
