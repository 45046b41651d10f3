#include "platform/core/guid.h"

#include "platform/core/digest.h"

namespace Core {

Guid Guid::New() {
    constexpr int kVersionByte = 6;
    constexpr int kVariantByte = 8;
    Guid guid;
    FillWithRandomBytes(guid.bytes_);
    guid.bytes_[kVersionByte] = (guid.bytes_[kVersionByte] & 0x0F) | 0x40;
    guid.bytes_[kVariantByte] = (guid.bytes_[kVariantByte] & 0x3F) | 0x80;
    return guid;
}

std::string Guid::ToText() const {
    std::string text = ToHex(bytes_);
    for (const std::size_t at : {8, 13, 18, 23}) text.insert(at, "-");
    return text;
}

}  // namespace Core
