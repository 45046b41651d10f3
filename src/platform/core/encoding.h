#pragma once

#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace Core {

/// A way of writing text as bytes. No byte-order mark is written or skipped. Safe on any thread.
class Encoding {
public:
    /// By its iconv name, such as "ISO-8859-1". Throws NotSupportedError if the system lacks it.
    explicit Encoding(std::string name);

    static Encoding Utf8() { return Encoding("UTF-8"); }
    static Encoding Utf16() { return Encoding("UTF-16LE"); }
    static Encoding Ascii() { return Encoding("ASCII"); }

    /// Code page 936, which extends GB2312.
    static Encoding Gbk() { return Encoding("GBK"); }

    /// A character that the encoding cannot hold is written as "?".
    Bytes Encode(std::string_view text) const;

    /// Bytes that mean nothing in the encoding read as U+FFFD.
    std::string Decode(ByteView bytes) const;

private:
    std::string name_;
};

}  // namespace Core
