/*
 * Writes JSON piece by piece to a stream, which is the caller's or a StringSink over a string.
 * Values go through WriteValue, brackets through Open and Close, and names through
 * WritePropertyName; each of them validates first, then adds the comma and line feed due, then the
 * text. The state of the innermost open container is in context_, with those around it on
 * ctx_stack_. After the root container is closed, Reset must come before another document if
 * Validate is on.
 */
#include "data/json/json_writer.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <fmt/core.h>

#include "data/json/json_exception.h"
#include "data/util/general_text.h"
#include "platform/core/text.h"

namespace Tarn::Data::Json {
namespace {

template <class T>
std::string FractionText(T value) {
    std::string text = GeneralText(value);
    if (!std::isfinite(value)) throw JsonException(fmt::format("Can't write {} as a JSON number", text));
    // Keeps a whole number recognisable as a fraction: 3 is written as 3.0, which JsonReader
    // reports as a Float and not as an Int.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

void AppendEscaped(std::string& json, char16_t unit) {
    switch (unit) {
        case '\b': json += "\\b"; break;
        case '\t': json += "\\t"; break;
        case '\n': json += "\\n"; break;
        case '\f': json += "\\f"; break;
        case '\r': json += "\\r"; break;
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        default:
            if (unit >= ' ' && unit <= '~') {
                json += static_cast<char>(unit);
            } else {
                json += fmt::format("\\u{:04X}", static_cast<int>(unit));
            }
    }
}

std::string Quoted(std::u16string_view text) {
    std::string json = "\"";
    for (const char16_t unit : text) AppendEscaped(json, unit);
    json += '"';
    return json;
}

}  // namespace

/// A stream that appends to a string.
class JsonWriter::StringSink : private std::streambuf, public std::ostream {
public:
    // The streambuf base comes first, so it is already constructed when its address goes to
    // std::ostream.
    explicit StringSink(std::string& target) : std::ostream(this), target_(target) {}

private:
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        target_.append(text, static_cast<std::size_t>(count));
        return count;
    }

    // No buffer area is set up, so single characters arrive here one by one. Returning 0, which is
    // not eof, reports success.
    int overflow(int c) override {
        if (c != std::char_traits<char>::eof()) target_ += static_cast<char>(c);
        return 0;
    }

    std::string& target_;
};

JsonWriter::JsonWriter()
    : string_sink_(std::make_unique<StringSink>(inst_string_builder_)), writer_(string_sink_.get()) {}

JsonWriter::JsonWriter(std::string& buffer)
    : string_sink_(std::make_unique<StringSink>(buffer)), writer_(string_sink_.get()) {}

JsonWriter::JsonWriter(std::ostream* writer) : writer_(writer) {
    if (!writer) throw Core::ArgumentNullError("writer");
}

JsonWriter::~JsonWriter() = default;

void JsonWriter::Write(bool value) {
    WriteValue(value ? "true" : "false");
}
void JsonWriter::Write(std::int32_t value) {
    WriteValue(std::to_string(value));
}
void JsonWriter::Write(std::int64_t value) {
    WriteValue(std::to_string(value));
}
void JsonWriter::Write(std::uint64_t value) {
    WriteValue(std::to_string(value));
}
void JsonWriter::Write(const Core::Decimal& value) {
    WriteValue(value.ToText());
}
void JsonWriter::Write(float value) {
    WriteValue(FractionText(value));
}
void JsonWriter::Write(double value) {
    WriteValue(FractionText(value));
}
void JsonWriter::Write(std::string_view text) {
    WriteValue(Quoted(Core::Text::ToUtf16(text)));
}
void JsonWriter::Write(std::nullopt_t) {
    WriteValue("null");
}
void JsonWriter::WriteArrayStart() {
    Open("[", {.InArray = true});
}
void JsonWriter::WriteArrayEnd() {
    Close("]", Condition::InArray);
}
void JsonWriter::WriteObjectStart() {
    Open("{", {.InObject = true});
}
void JsonWriter::WriteObjectEnd() {
    Close("}", Condition::InObject);
}

void JsonWriter::WritePropertyName(std::string_view name) {
    const std::u16string units = Core::Text::ToUtf16(name);
    DoValidation(Condition::Property);
    PutNewline(true);
    Put(Quoted(units));
    if (PrettyPrint) {
        // Lines up the colons with the longest name so far in this object: after "name", the name
        // "x" is followed by 4 spaces. Lines already written are not changed, and the length is
        // counted in UTF-16 units.
        context_.Padding = std::max(context_.Padding, units.size());
        Emit(std::string(context_.Padding - units.size() + 1, ' '));
    }
    Emit(PrettyPrint ? ": " : ":");
    // Set last, because Put and PutNewline go by it: from here the value follows on the same line,
    // without comma, line feed or indentation.
    context_.ExpectingValue = true;
}

// Clears the progress of the document but keeps settings such as PrettyPrint and Validate. The
// text in a caller's own string or stream stays.
void JsonWriter::Reset() {
    context_ = {};
    ctx_stack_.clear();
    has_reached_end_ = false;
    has_output_ = false;
    indentation_ = 0;
    inst_string_builder_.clear();
}

void JsonWriter::SetIndentValue(int tabs) {
    // With no tabs per level the indentation does not tell the level, but the stack does.
    const int open_levels = PrettyPrint ? static_cast<int>(ctx_stack_.size()) : 0;
    // Converts the present indentation to levels and back: 8 tabs at 4 per level are 2 levels, so
    // a new value of 2 gives 4 tabs. The old indent_value_ is needed for this, so it is replaced
    // afterwards.
    indentation_ = (indent_value_ != 0 ? indentation_ / indent_value_ : open_levels) * std::max(tabs, 0);
    indent_value_ = std::max(tabs, 0);
}

void JsonWriter::DoValidation(Condition condition) {
    // Counted even with Validate off, since PutNewline places commas by it. A value after a name
    // is not counted, because its name was.
    if (!context_.ExpectingValue) ++context_.Count;
    if (!Validate) return;

    const auto require = [](bool holds, const char* message) {
        if (!holds) throw JsonException(message);
    };
    require(!has_reached_end_, "A complete JSON symbol has already been written");
    // In an object with no name pending, just a name or the closing brace may follow. At the root
    // neither of these two flags holds, so a container may start there but a bare value is
    // refused.
    const bool name_due = context_.InObject && !context_.ExpectingValue;
    const bool value_due = context_.InArray || (context_.InObject && context_.ExpectingValue);
    switch (condition) {
        case Condition::InArray: return require(context_.InArray, "Can't close an array here");
        case Condition::InObject: return require(name_due, "Can't close an object here");
        case Condition::NotAProperty: return require(!name_due, "Expected a property");
        case Condition::Property: return require(name_due, "Can't add a property here");
        case Condition::Value: return require(value_due, "Can't add a value here");
    }
}

void JsonWriter::WriteValue(std::string_view json) {
    DoValidation(Condition::Value);
    PutNewline(true);
    Put(json);
    context_.ExpectingValue = false;
}

void JsonWriter::Open(std::string_view bracket, WriterContext context) {
    // Checked before any state changes or text goes out; the 1 is for the level about to be
    // opened.
    CheckNesting(static_cast<int>(ctx_stack_.size()) + 1);
    DoValidation(Condition::NotAProperty);
    PutNewline(true);
    Put(bracket);
    // The outer context is stacked only after the comma and the bracket have been written by it.
    // Its ExpectingValue may still be set, and Close clears that when it brings the context back.
    ctx_stack_.push_back(context_);
    context_ = context;
    Indent();
}

void JsonWriter::Close(std::string_view bracket, Condition condition) {
    DoValidation(condition);
    PutNewline(false);
    // With Validate off a bracket may come with nothing open; it is then written without touching
    // the stack.
    if (!ctx_stack_.empty()) {
        if (ctx_stack_.size() == 1) {
            has_reached_end_ = true;
        } else {
            context_ = ctx_stack_.back();
            context_.ExpectingValue = false;
        }
        ctx_stack_.pop_back();
        // Done before the bracket is written, so that it stands at the indentation of the line
        // that opened the container.
        Unindent();
    }
    Put(bracket);
}

void JsonWriter::Indent() {
    if (PrettyPrint) indentation_ += indent_value_;
}

void JsonWriter::Unindent() {
    // PrettyPrint can be switched on while levels opened without indentation are still open, and
    // the count must not go below 0 because Put uses it as a string length.
    if (PrettyPrint) indentation_ = std::max(indentation_ - indent_value_, 0);
}

void JsonWriter::Put(std::string_view text) {
    if (PrettyPrint && !context_.ExpectingValue) Emit(std::string(indentation_, '\t'));
    Emit(text);
}

void JsonWriter::PutNewline(bool add_comma) {
    if (context_.ExpectingValue) return;
    // Count already includes the item being written, so the first one sees 1 and gets no comma.
    if (add_comma && context_.Count > 1) Emit(",");
    if (PrettyPrint && has_output_) Emit("\n");
}

void JsonWriter::Emit(std::string_view text) {
    if (!writer_->write(text.data(), std::ssize(text))) throw Core::IoError("The JSON text could not be written");
    if (!text.empty()) has_output_ = true;
}

}  // namespace Tarn::Data::Json
