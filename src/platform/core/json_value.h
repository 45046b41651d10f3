#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

/// A value somewhere in a parsed JSON text, whose type is checked as it is read. Copies share the document.
/// Every failure is a FormatError that names the place, such as `AIs[2].Patrol`.
class JsonValue {
public:
    static JsonValue Parse(std::string_view text);

    /// A member of an object, which must be there.
    JsonValue operator[](const std::string& key) const;

    /// The items of an array.
    std::vector<JsonValue> Items() const;

    bool AsBool() const;
    std::string AsString() const;

    /// A number written with a fraction part or an exponent: `1.0`, but not `1`.
    double AsDouble() const;

private:
    struct Node;

    explicit JsonValue(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

    std::shared_ptr<const Node> node_;
};

}  // namespace Core
