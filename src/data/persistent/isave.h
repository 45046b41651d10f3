#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/util/general_text.h"
#include "foundation/util/object_extension.h"

namespace Tarn::Data::Persistent {

/// The type that a value given as T is read back as: text of any kind comes back as std::string.
template <class T>
using Saved = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;

/// A back end of the save store. It keeps every value as text, under a key that may belong to a module. Changes last
/// beyond the run only after a Save.
class ISave {
public:
    virtual ~ISave() = default;

    template <class T>
    void Set(const std::string& module, const std::string& key, const T& value) {
        SetText(module, key, TextOf(value));
    }
    template <class T>
    void Set(const std::string& key, const T& value) {
        SetText(std::nullopt, key, TextOf(value));
    }

    /// The stored value. If there is none, `defaultValue` is stored and returned. A stored text that is no T reads as
    /// zero or false, and stays as it is.
    template <class T>
    Saved<T> Get(const std::string& module, const std::string& key, const T& defaultValue) {
        return GetOrStore<Saved<T>>(module, key, defaultValue);
    }
    template <class T>
    Saved<T> Get(const std::string& key, const T& defaultValue) {
        return GetOrStore<Saved<T>>(std::nullopt, key, defaultValue);
    }

    virtual void Delete(const std::string& module, const std::string& key) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void Clear() = 0;
    virtual void Save(const std::string& module) = 0;
    virtual void Save() = 0;

protected:
    using Module = std::optional<std::string>;
    using Text = std::optional<std::string>;

    virtual void SetText(const Module& module, const std::string& key, const Text& text) = 0;

    /// Nothing if the key counts as not stored.
    virtual Text GetText(const Module& module, const std::string& key) = 0;

private:
    template <class T>
    static Text TextOf(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return GeneralText(value);
        } else {
            return Util::ObjectExtension::CastType<Text>(value);
        }
    }

    template <class T>
    T GetOrStore(const Module& module, const std::string& key, const T& defaultValue) {
        if (const Text text = GetText(module, key)) return Util::ObjectExtension::CastType<T>(*text);
        SetText(module, key, TextOf(defaultValue));
        return defaultValue;
    }
};

}  // namespace Tarn::Data::Persistent
