#include "data/json/j_array.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/json/json_writer.h"
#include "platform/core/number.h"

namespace Tarn::Data::Json {
namespace {

void RequireIndex(int index, int last) {
    if (index < 0 || index > last) throw Core::ArgumentRangeError(fmt::format("Index {} is out of range", index));
}

}  // namespace

JArrayPtr JArray::Parse(std::string_view text) {
    const JTokenPtr root = JToken::Parse(text);
    return root ? root->GetArray() : nullptr;
}

JArrayPtr JArray::OptParse(std::string_view text) {
    return OptParse(text, New<JArray>());
}

JArrayPtr JArray::OptParse(std::string_view text, JArrayPtr def) {
    const JTokenPtr root = JToken::OptParse(text, nullptr);
    return root ? root->OptArray(def) : def;
}

JTokenPtr JArray::operator[](int index) const {
    return _list[Position(index)];
}

void JArray::Set(int index, JTokenPtr value) {
    _list[Position(index)] = OrNull(std::move(value));
}

JTokenPtr JArray::operator[](std::string_view name) const {
    const std::optional<int> index = Core::Number::TryParse<int>(name);
    return index ? (*this)[*index] : JToken::operator[](name);
}

void JArray::Set(std::string_view name, JTokenPtr value) {
    const std::optional<int> index = Core::Number::TryParse<int>(name);
    index ? Set(*index, std::move(value)) : JToken::Set(name, std::move(value));
}

void JArray::Add(JTokenPtr item) {
    if (_list.empty()) _list.reserve(kFirstCapacity);
    _list.push_back(OrNull(std::move(item)));
}

void JArray::Insert(int index, JTokenPtr item) {
    RequireIndex(index, Count());
    _list.insert(_list.begin() + index, OrNull(std::move(item)));
}

void JArray::RemoveAt(int index) {
    RequireIndex(index, Count() - 1);
    _list.erase(_list.begin() + index);
}

bool JArray::Remove(const JTokenPtr& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

int JArray::IndexOf(const JTokenPtr& item) const {
    const auto found = std::find(_list.begin(), _list.end(), item);
    return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

void JArray::Write(JsonWriter& writer) const {
    writer.WriteArrayStart();
    for (const JTokenPtr& element : _list) element->Write(writer);
    writer.WriteArrayEnd();
}

std::size_t JArray::Position(int index) const {
    if (index < 0 || index >= Count()) {
        throw JIndexOutOfRangeException(
            fmt::format(R"(Index {} out of array range! (count={},name="{}"))", index, Count(), Name.value_or("")));
    }
    return static_cast<std::size_t>(index);
}

}  // namespace Tarn::Data::Json
