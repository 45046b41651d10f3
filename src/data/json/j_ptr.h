#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/error.h"

namespace Tarn::Data::Json {

class JToken;
class JValue;
class JCollection;
class JArray;
class JObject;

/// A shared reference to a token, or to none. Following it to none throws Core::NullReferenceError.
/// A token lives as long as something refers to it, so a tree that contains itself is never freed.
template <class T>
class JPtr {
public:
    JPtr() = default;
    JPtr(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    JPtr(std::shared_ptr<U> token) : token_(std::move(token)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    JPtr(JPtr<U> other) : token_(std::move(other.token_)) {}

    /// What T::Parse makes of `text`, for an object or an array: `JObjectPtr(text)`. Only ever explicit, so that text
    /// never passes where a token is asked for.
    explicit JPtr(std::string_view text)
        requires(std::same_as<T, JObject> || std::same_as<T, JArray>)
        : JPtr(T::Parse(text)) {}

    /// Whether there is a token. To convert the token itself, cast what this points to: `bool(*token)`.
    explicit operator bool() const { return token_ != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!token_) throw Core::NullReferenceError("There is no JSON token here");
        return *token_;
    }

    /// The token's indexers, so that lookups chain: `root["items"][0]`.
    auto operator[](int index) const { return (**this)[index]; }
    auto operator[](std::string_view name) const { return (**this)[name]; }

private:
    template <class U>
    friend class JPtr;

    std::shared_ptr<T> token_;
};

/// Makes a token: `New<JObject>()`, `New<JInt>(5)`.
template <class T, class... Args>
JPtr<T> New(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A reference to a leaf. A plain value converts to a new leaf, and absent text to a JString without text.
class JValuePtr : public JPtr<JValue> {
public:
    using JPtr::JPtr;
    JValuePtr(JPtr token) : JPtr(std::move(token)) {}

    JValuePtr(bool value);
    JValuePtr(std::int32_t value);
    JValuePtr(std::int64_t value);
    JValuePtr(float value);
    JValuePtr(double value);
    JValuePtr(const char* text);
    JValuePtr(std::string text);
    JValuePtr(std::optional<std::string> text);

    /// Other pointers would pass as bool.
    JValuePtr(const void*) = delete;
};

/// The plain types that have a kind of leaf.
template <class T>
concept LeafValue = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
                    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

/// A reference to any token. A plain value converts to a new leaf, and absent text or an empty optional to a JNull.
class JTokenPtr : public JPtr<JToken> {
public:
    using JPtr::JPtr;
    JTokenPtr(JPtr token) : JPtr(std::move(token)) {}
    JTokenPtr(std::nullopt_t);
    JTokenPtr(const char* text);

    template <LeafValue T>
    JTokenPtr(T value) : JPtr(Leaf(std::move(value))) {}

    template <LeafValue T>
    JTokenPtr(std::optional<T> value) : JTokenPtr(value ? JTokenPtr(std::move(*value)) : JTokenPtr(std::nullopt)) {}

private:
    static JPtr Leaf(JValuePtr leaf);
};

using JCollectionPtr = JPtr<JCollection>;
using JArrayPtr = JPtr<JArray>;
using JObjectPtr = JPtr<JObject>;

/// True if neither refers to a token, or both do and JToken::Equals holds.
bool operator==(const JTokenPtr& left, const JTokenPtr& right);

}  // namespace Tarn::Data::Json
