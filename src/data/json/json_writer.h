#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/decimal.h"

namespace Tarn::Data::Json {

/// Writes JSON as plain ASCII, one token at a time, and checks that the calls form one object or array.
/// A call that does not fit throws JsonException and writes nothing; Reset starts afresh.
class JsonWriter {
public:
    /// Writes into a buffer of its own, which ToString returns.
    JsonWriter();

    /// Appends to a string that the caller keeps alive.
    explicit JsonWriter(std::string& buffer);

    /// Writes to a stream that the caller keeps alive. Throws Core::ArgumentNullError for null; a write throws
    /// Core::IoError once the stream has failed.
    explicit JsonWriter(std::ostream* writer);

    ~JsonWriter();

    void Write(bool value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(const Core::Decimal& value);

    /// At most 7 (float) or 15 (double) significant digits, with a point or an exponent. NaN and infinity throw.
    void Write(float value);
    void Write(double value);

    /// A quoted string; absent text is written as null.
    void Write(std::string_view text);
    void Write(const std::string& text) { Write(std::string_view(text)); }
    void Write(const char* text) { text ? Write(std::string_view(text)) : Write(std::nullopt); }
    void Write(const std::optional<std::string>& text) { text ? Write(*text) : Write(std::nullopt); }
    void Write(std::nullopt_t);

    /// Opening more than kMaxNesting containers throws, with or without Validate.
    void WriteArrayStart();
    void WriteArrayEnd();
    void WriteObjectStart();
    void WriteObjectEnd();
    void WritePropertyName(std::string_view name);

    /// Forgets the document so far and empties the writer's own buffer. The settings stay.
    void Reset();

    /// What the writer's own buffer holds; empty if it writes elsewhere.
    const std::string& ToString() const { return inst_string_builder_; }

    /// Where the characters go.
    std::ostream& TextWriter() { return *writer_; }

    /// Tabs per level of nesting in the pretty form. Setting it rescales the current indentation.
    int IndentValue() const { return indent_value_; }
    void SetIndentValue(int tabs);

    /// One item to a line, indented, each member name padded to the longest one before it.
    bool PrettyPrint = false;

    /// When off, the writer emits whatever the calls ask for.
    bool Validate = true;

private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    struct WriterContext {
        int Count = 0;  ///< Items so far; every one after the first needs a comma.
        bool InArray = false;
        bool InObject = false;
        bool ExpectingValue = false;  ///< A member name was written last.
        std::size_t Padding = 0;      ///< The longest member name so far.
    };

    class StringSink;

    void DoValidation(Condition condition);
    void WriteValue(std::string_view json);
    void Open(std::string_view bracket, WriterContext context);
    void Close(std::string_view bracket, Condition condition);
    void Indent();
    void Unindent();
    void Put(std::string_view text);
    void PutNewline(bool add_comma);
    void Emit(std::string_view text);

    std::string inst_string_builder_;
    std::unique_ptr<StringSink> string_sink_;
    std::ostream* writer_;

    WriterContext context_;
    std::vector<WriterContext> ctx_stack_;  ///< The contexts around `context_`, the root's first.
    bool has_reached_end_ = false;
    bool has_output_ = false;
    int indentation_ = 0;
    int indent_value_ = 1;
};

}  // namespace Tarn::Data::Json
