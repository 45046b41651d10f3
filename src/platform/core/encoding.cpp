#include "platform/core/encoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <iconv.h>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace Core {
namespace {

constexpr const char* kUtf8 = "UTF-8";

class Converter {
public:
    Converter(const std::string& from, const std::string& to) : handle_(iconv_open(to.c_str(), from.c_str())) {
        if (reinterpret_cast<std::intptr_t>(handle_) == -1) {
            throw NotSupportedError("Cannot convert text from " + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// Converts up to the end or the first thing that cannot be converted, and returns what is left.
    std::string_view Convert(std::string_view input, std::string& output) {
        char* next = const_cast<char*>(input.data());  // iconv only reads it.
        std::size_t left = input.size();
        while (left > 0 && Step(&next, &left, output)) {
        }
        return input.substr(input.size() - left);
    }

    /// Lets an encoding with shift states return to its first one.
    void Finish(std::string& output) { Step(nullptr, nullptr, output); }

private:
    bool Step(char** input, std::size_t* left, std::string& output) {
        std::array<char, 1024> chunk;
        char* end = chunk.data();
        std::size_t room = chunk.size();
        const bool failed = iconv(handle_, input, left, &end, &room) == static_cast<std::size_t>(-1) && errno != E2BIG;
        output.append(chunk.data(), end);
        return !failed;
    }

    iconv_t handle_;
};

}  // namespace

Encoding::Encoding(std::string name) : name_(std::move(name)) {
    const Converter available(kUtf8, name_);
}

Bytes Encoding::Encode(std::string_view text) const {
    Converter converter(kUtf8, name_);
    std::string bytes;
    while (!(text = converter.Convert(text, bytes)).empty()) {
        Text::TakeCodePoint(text);
        converter.Convert("?", bytes);
    }
    converter.Finish(bytes);
    return ToBytes(bytes);
}

std::string Encoding::Decode(ByteView bytes) const {
    Converter converter(name_, kUtf8);
    std::string text;
    std::string_view input = AsText(bytes);
    std::size_t unitSize = 0;
    while (!(input = converter.Convert(input, text)).empty()) {
        // Skipping less than a whole unit would misread everything after it.
        if (unitSize == 0) unitSize = std::max<std::size_t>(Encode("??").size() - Encode("?").size(), 1);
        input.remove_prefix(std::min(unitSize, input.size()));
        Text::AppendCodePoint(text, Text::kReplacement);
    }
    converter.Finish(text);
    return text;
}

}  // namespace Core
