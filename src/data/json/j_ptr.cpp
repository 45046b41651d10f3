/*
 * Turns plain C++ values into newly made leaves and compares token references by content. The
 * constructors are defined where the leaf classes are complete, which New needs to allocate them.
 */
#include "data/json/j_ptr.h"

#include "data/json/j_value.h"

namespace Tarn::Data::Json {

JValuePtr::JValuePtr(bool value) : JPtr(New<JBool>(value)) {}
JValuePtr::JValuePtr(std::int32_t value) : JPtr(New<JInt>(value)) {}
JValuePtr::JValuePtr(std::int64_t value) : JPtr(New<JLong>(value)) {}
JValuePtr::JValuePtr(float value) : JPtr(New<JFloat>(value)) {}
JValuePtr::JValuePtr(double value) : JPtr(New<JDouble>(value)) {}
JValuePtr::JValuePtr(const char* text) : JPtr(text ? New<JString>(text) : New<JString>(std::nullopt)) {}
JValuePtr::JValuePtr(std::string text) : JPtr(New<JString>(std::move(text))) {}
JValuePtr::JValuePtr(std::optional<std::string> text) : JPtr(New<JString>(std::move(text))) {}

JTokenPtr::JTokenPtr(std::nullopt_t) : JPtr(New<JNull>()) {}
JTokenPtr::JTokenPtr(const char* text) : JPtr(text ? Leaf(text) : JPtr(New<JNull>())) {}

JPtr<JToken> JTokenPtr::Leaf(JValuePtr leaf) {
    return JPtr(std::move(leaf));
}

bool operator==(const JTokenPtr& left, const JTokenPtr& right) {
    // Presence is tested first because following an empty reference throws. An empty reference and
    // one to a JNull are therefore unequal.
    return left && right ? left->Equals(*right) : !left && !right;
}

}  // namespace Tarn::Data::Json
