#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "data/json/json_util.h"
#include "data/persistent/isave.h"

namespace Tarn::Data::Persistent {

/// The key-value save store: bool, int, float, text, and objects as JSON. Every change is written at once, so it suits
/// few, small values. Main thread only, while an Engine::Loop runs.
///
/// Reading a key that holds nothing stores the default, which reaches the disk with the next save. A float keeps 7
/// significant digits. SavePreferences and SaveJson tell where the values go, and what can fail.
class SaveData {
public:
    enum class SaveType { Preferences = 1, Json = 2 };

    /// Chooses the back end. Only its value at the first use of the store counts; an unknown one throws
    /// Core::InvalidOperationError then.
    static inline SaveType Type = SaveType::Preferences;

    template <class T>
    static void SetValue(const std::string& key, const T& value) {
        SaveImpl().Set(key, value);
        SaveImpl().Save();
    }
    template <class T>
    static void SetValue(const std::string& module, const std::string& key, const T& value) {
        SaveImpl().Set(module, key, value);
        SaveImpl().Save(module);
    }

    /// Stores the object's JSON text. Throws Json::JsonException, storing nothing, for a bare number, bool or text.
    template <class T>
    static void SetObject(const std::string& key, const T& value) {
        SetValue(key, Json::JsonUtil::ToJson(value));
    }

    template <class T>
    static Saved<T> GetValue(const std::string& key, const T& defaultValue = T()) {
        return SaveImpl().Get(key, defaultValue);
    }
    template <class T>
    static Saved<T> GetValue(const std::string& module, const std::string& key, const T& defaultValue) {
        return SaveImpl().Get(module, key, defaultValue);
    }

    /// Not for text, where a second argument is the default.
    template <class T>
        requires std::is_arithmetic_v<T>
    static T GetValue(const std::string& module, const std::string& key) {
        return GetValue(module, key, T());
    }

    template <class T>
    static T GetObject(const std::string& key, T defaultValue = T()) {
        const std::string text = GetValue<std::optional<std::string>>(key).value_or("");
        return text.empty() ? std::move(defaultValue) : Json::JsonUtil::ToObject<T>(text);
    }

    static void Delete(const std::string& module, const std::string& key);
    static void Delete(const std::string& key);
    static void Clear();
    static void Save();

private:
    static ISave& SaveImpl();
};

}  // namespace Tarn::Data::Persistent
