#pragma once

#include "data/json/parser_token.h"
#include "platform/core/error.h"

namespace Tarn::Data::Json {

/// The error of the whole JSON library: reader, writer, token tree and mapper.
class JsonException : public Core::Exception {
public:
    using Exception::Exception;
    JsonException();

    /// The grammar does not allow `token` where it stands.
    explicit JsonException(ParserToken token, std::exception_ptr inner = nullptr);

    /// `character` cannot start or continue a token where it stands.
    explicit JsonException(char32_t character, std::exception_ptr inner = nullptr);
};

/// A token was used as a kind that it is not, or a value has no token kind.
struct JInvalidTypeException : JsonException {
    using JsonException::JsonException;
};

/// An index lies outside its JArray.
struct JIndexOutOfRangeException : JsonException {
    using JsonException::JsonException;
};

/// How many arrays and objects may be open at once. The reader and the writer both refuse more, which keeps hostile
/// texts and cyclic trees from overflowing the stack of whoever recurses over them.
inline constexpr int kMaxNesting = 512;

/// Throws JsonException if `depth` exceeds kMaxNesting.
void CheckNesting(int depth);

}  // namespace Tarn::Data::Json
