#pragma once

#include <string>

#include "platform/core/reflection.h"

/// Names a value of an enumeration in an asset file: `{type: Vek.Stage.StartType, value: WhenEnabled}`.
class EventItem {
public:
    /// As StringEx::GetTypeByName finds it; null while that does not.
    const Core::Type* Type();

    /// Throws ArgumentError when the type is unknown, and FormatError when it has no such value.
    const Core::Value& Value();

    static void Describe(Core::TypeBuilder<EventItem>& type);

private:
    std::string type_;
    std::string value_;
    const Core::Type* resolvedType_ = nullptr;
    Core::Value resolvedValue_;
};
