/*
 * Turns dotted text into a vector of integers and back, and compares two such vectors as numbers.
 */
#include "data/util/version.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

Version::Version(std::string_view version) {
    for (const std::string& part : Core::Text::Split(version, '.')) num_array.push_back(Core::Number::Parse<int>(part));
}

void Version::Add(int index, int count) {
    int& part = num_array[Core::CheckIndex(index, num_array.size())];
    // A sum beyond the range of int wraps round: 2147483647 plus 1 becomes a negative part.
    part = Core::Number::WrapAdd(part, count);
}

int Version::CompareTo(const Version& other) const {
    // The longer version sets the number of rounds: 1.2 against 1.2.1 compares 0 with 1 at i = 2
    // and gives -1.
    for (int i = 0; i < std::max(Length(), other.Length()); ++i) {
        if (PartOrZero(i) != other.PartOrZero(i)) return PartOrZero(i) < other.PartOrZero(i) ? -1 : 1;
    }
    return 0;
}

std::string Version::ToString() const {
    std::vector<std::string> parts;
    parts.reserve(num_array.size());
    for (const int part : num_array) parts.push_back(std::to_string(part));
    return Core::Text::Join(parts, ".");
}
