#include "data/json/j_object.h"

#include "data/json/j_value.h"
#include "data/json/json_writer.h"

namespace Tarn::Data::Json {
namespace {

constexpr std::size_t kMostPlacesScanned = 32;

}  // namespace

JObjectPtr JObject::Parse(std::string_view text) {
    const JTokenPtr root = JToken::Parse(text);
    return root ? root->GetObject() : nullptr;
}

JObjectPtr JObject::OptParse(std::string_view text) {
    return OptParse(text, New<JObject>());
}

JObjectPtr JObject::OptParse(std::string_view text, JObjectPtr def) {
    const JTokenPtr root = JToken::OptParse(text, nullptr);
    return root ? root->OptObject(def) : def;
}

JTokenPtr JObject::operator[](std::string_view name) const {
    if (const auto place = Find(name)) return _dict[*place].token;
    return New<JNone>(name);
}

void JObject::Set(std::string_view name, JTokenPtr value) {
    Put(std::string(name), OrNull(std::move(value)));
}

void JObject::Put(std::string name, JTokenPtr value) {
    std::optional<std::size_t> place = Find(name);
    if (!place) {
        place = TakePlace();
        if (index_) index_->emplace(name, *place);
        _dict[*place].name = std::move(name);
    }
    value->Name = _dict[*place].name;
    _dict[*place].token = std::move(value);
}

void JObject::Remove(std::string_view name) {
    const auto place = Find(name);
    if (!place) return;
    if (index_) index_->erase(_dict[*place].name);
    free_places_.push_back(*place);
    _dict[*place].token = nullptr;
}

std::vector<JTokenPtr> JObject::Children() const {
    std::vector<JTokenPtr> children;
    for (JTokenPtr token : *this) children.push_back(std::move(token));
    return children;
}

void JObject::Write(JsonWriter& writer) const {
    writer.WriteObjectStart();
    for (const auto& [name, token] : _dict) {
        if (!token) continue;
        writer.WritePropertyName(name);
        token->Write(writer);
    }
    writer.WriteObjectEnd();
}

std::optional<std::size_t> JObject::Find(std::string_view name) const {
    if (index_) {
        const auto found = index_->find(name);
        return found == index_->end() ? std::nullopt : std::optional(found->second);
    }
    for (std::size_t place = 0; place < _dict.size(); ++place) {
        if (_dict[place].name == name && _dict[place].token) return place;
    }
    return std::nullopt;
}

std::size_t JObject::TakePlace() {
    if (!free_places_.empty()) {
        const std::size_t place = free_places_.back();
        free_places_.pop_back();
        return place;
    }
    if (_dict.empty()) _dict.reserve(kFirstCapacity);
    if (_dict.size() == kMostPlacesScanned) {
        index_ = std::make_unique<Index>();
        for (std::size_t place = 0; place < _dict.size(); ++place) index_->emplace(_dict[place].name, place);
    }
    _dict.emplace_back();
    return _dict.size() - 1;
}

}  // namespace Tarn::Data::Json
