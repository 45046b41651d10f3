/*
 * Parses delimited text into pairs, and looks up reflected types by name.
 */
#include "vek/string_ex.h"

#include "platform/core/reflection.h"
#include "platform/core/text.h"

namespace Vek::StringEx {

std::vector<std::pair<std::string, std::string>> ToKVList(std::string_view str, char firstSp, char secondSp) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& piece : Core::Text::Split(str, firstSp)) {
        const std::vector<std::string> sides = Core::Text::Split(piece, secondSp);
        if (sides.size() < 2) throw Core::IndexError("'" + piece + "' has no '" + secondSp + "'");
        // With ';' and '=', the piece "a=1=2" splits into three sides and yields the pair a and 1.
        pairs.emplace_back(sides[0], sides[1]);
    }
    return pairs;
}

const Core::Type* GetTypeByName(std::string_view name) {
    const Core::Type* type = Core::Types::Find(name);
    // A type from any other module is treated like an unknown name, so the caller has one null
    // case to handle.
    return type && (type->Module() == REFLECTION_MODULE || type->Module() == "Core") ? type : nullptr;
}

}  // namespace Vek::StringEx
