#pragma once

#include <map>
#include <string>
#include <utility>

#include "data/persistent/save_data.h"
#include "platform/core/convert.h"
#include "platform/core/event.h"

namespace Tarn::Data::Persistent {

/// Something bound to one key of the save store.
class SaveParamBase : public Core::Object {
public:
    std::string Key;

protected:
    explicit SaveParamBase(std::string key) : Key(std::move(key)) {}
};

/// A bool, int, float or std::string that lives in the save store. Main thread only.
///
/// It reads the store when first asked and after each of its own assignments, and in between does not see what others
/// store under its key.
template <class T>
class SaveParam : public SaveParamBase {
public:
    using Callback = Core::Event<T>;

    /// `defaultValue` is stored, and returned, if a read finds nothing under the key.
    explicit SaveParam(std::string key, T defaultValue = T())
        : SaveParamBase(std::move(key)), _defaultValue(std::move(defaultValue)) {
        ParamDic()[Key] = this;
    }

    const T& Value() const {
        if (_needUpdateValue) {
            _currentValue = SaveData::GetValue(Key, _defaultValue);
            _needUpdateValue = false;
        }
        return _currentValue;
    }

    /// Saves and raises the key's callback, also when the value is the same as before.
    void SetValue(T value) {
        // First, because the store keeps the new value even if writing its file fails.
        _needUpdateValue = true;
        SaveData::SetValue(Key, value);
        OnChangeValue().Raise(std::move(value));
    }

    /// The change callback belongs to the key and T: all their value objects share it, and it outlives them.
    static Callback& GetCallback(const std::string& key) { return OnChangeValueDic()[key]; }
    Callback& OnChangeValue() const { return GetCallback(Key); }
    void SetOnChangeValue(const Callback& callback) { OnChangeValue() = callback; }

    std::string ToString() const override {
        if constexpr (std::is_arithmetic_v<T>) {
            return GeneralText(Value());
        } else {
            return Core::Convert::ToText(Value());
        }
    }

    /// The value object constructed last for each key, for as long as it lives.
    static std::map<std::string, Core::Ref<SaveParam>>& ParamDic() {
        static std::map<std::string, Core::Ref<SaveParam>> params;
        return params;
    }

protected:
    static std::map<std::string, Callback>& OnChangeValueDic() {
        static std::map<std::string, Callback> callbacks;
        return callbacks;
    }

private:
    T _defaultValue;
    mutable T _currentValue{};
    mutable bool _needUpdateValue = true;
};

}  // namespace Tarn::Data::Persistent
