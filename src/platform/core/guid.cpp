#include "platform/core/guid.h"

#include <array>
#include <bit>

#include <fmt/core.h>

#include "platform/core/digest.h"
#include "platform/core/reflection.h"

namespace Core {

Guid Guid::New() {
    std::array<std::uint8_t, sizeof(Guid)> bytes{};
    FillWithRandomBytes(bytes);
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(bytes);
    Guid guid;
    guid.high_ = (halves[0] & ~std::uint64_t{0xF000}) | 0x4000;  // Version 4.
    guid.low_ = halves[1] >> 2 | std::uint64_t{1} << 63;         // The standard variant: its first bits are 10.
    return guid;
}

std::string Guid::ToText() const {
    std::string text = fmt::format("{:016x}{:016x}", high_, low_);
    for (const std::size_t at : {8, 13, 18, 23}) text.insert(at, "-");
    return text;
}

void Guid::Describe(TypeBuilder<Guid>& type) {
    type.Name("Core.Guid").ValueType().Mark(Serializable{});
    type.Field("high", &Guid::high_).Private();
    type.Field("low", &Guid::low_).Private();
    type.Method("ToString", &Guid::ToText);
}
[[maybe_unused]] static const bool kRegistered = Types::Register(TypeOf<Guid>(), "Core");

}  // namespace Core
