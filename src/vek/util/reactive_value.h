#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/convert.h"
#include "platform/core/nrbf.h"
#include "vek/util/bindable.h"

namespace Vek::Util {

/// A value that announces its changes. Models and binders hold it by shared_ptr. Only the value itself is saved.
/// Main thread only.
template <class T>
class ReactiveValue : public Core::Object, public IBindable<T>, public Core::CustomSerializable {
public:
    ReactiveValue() = default;
    explicit ReactiveValue(T value) : value_(std::move(value)) {}

    const T& Value() const override { return value_; }
    operator const T&() const { return value_; }

    /// Does nothing for an equal value. NaN equals NaN here, and shared objects compare by their own == if they have
    /// it.
    void SetValue(T value) {
        if (Equal(value_, value)) return;
        oldValue_ = std::exchange(value_, value);
        OnChange.Raise(value);
    }

    /// The value before the last change; a default T until there has been one.
    const T& OldValue() const { return oldValue_; }

    void Add(const Core::Handler<T>& onChange) override { OnChange.Add(onChange); }
    void Remove(const Core::Handler<T>& onChange) override { OnChange.Remove(onChange); }

    const Core::Type& GetType() const override { return Core::TypeOf<ReactiveValue>(); }

    /// The text of the value; empty for null.
    std::string ToString() const override { return Core::Convert::ToText(value_); }

    virtual void GetObjectData(Core::EntrySet& entries) { entries.Add(kEntry, value_); }

    /// Raised with the new value, once it is stored.
    Core::Event<T> OnChange;

    static void Describe(Core::TypeBuilder<ReactiveValue>& type) {
        type.Name("Vek.Util.ReactiveValue<" + Core::TypeOf<T>().FullName() + ">").Mark(Core::Serializable{});
        type.Property("Value", &ReactiveValue::Value, &ReactiveValue::SetValue);
    }

private:
    static constexpr const char* kEntry = "value";

    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a) && std::isnan(b)) return true;
        } else if constexpr (Core::kIsInstanceOf<T, std::shared_ptr>) {
            if constexpr (std::equality_comparable<typename T::element_type>) {
                if (a && b) return *a == *b;
            }
        }
        return a == b;
    }

    void WriteEntries(Core::EntrySet& entries) final { GetObjectData(entries); }
    void ReadEntries(const Core::EntrySet& entries) final { value_ = entries.at(kEntry).template As<T>(); }

    T value_{};
    T oldValue_{};
};

}  // namespace Vek::Util
