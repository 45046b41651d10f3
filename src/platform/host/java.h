#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/reflection.h"

/// The Java bridge: public classes, methods and fields by name. Main thread only.
///
/// An argument is null, a bool, a char16_t, a signed integer, a float, a double, a std::string, a JavaObject or a
/// JavaClass. Overloads are chosen as Java would: exact types first, then widening, then boxing. A result can be taken
/// as any of those but the last, boxed or not; null gives a default one, and a wrong type throws InvalidCastError.
///
/// The virtual machine is loaded on first use. Where there is none, every operation throws NotSupportedError.
namespace Engine {

/// Java threw, or has no such class or member.
struct JavaError : Core::Exception {
    using Exception::Exception;
};

class JavaClass;
using JavaArguments = std::vector<Core::Value>;

namespace Java::Detail {

Core::Value Unwrap(const Core::Value& result, const Core::Type& wanted);

template <class T>
T ResultAs([[maybe_unused]] const Core::Value& result) {
    if constexpr (!std::is_void_v<T>) return Unwrap(result, Core::TypeOf<T>()).template AsOrDefault<T>();
}

}  // namespace Java::Detail

/// Keeps a Java object alive; copies share it. A null one tests false, and throws NullReferenceError when used.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<void> reference) : reference_(std::move(reference)) {}

    explicit operator bool() const { return reference_ != nullptr; }

    /// The global JNI reference.
    void* Reference() const { return reference_.get(); }

    JavaClass Class() const;

    template <class T = void>
    T Call(const std::string& method, const JavaArguments& arguments = {}) const {
        return Java::Detail::ResultAs<T>(Invoke(method, arguments));
    }
    template <class T>
    T Get(const std::string& field) const {
        return Java::Detail::ResultAs<T>(Read(field));
    }
    void Set(const std::string& field, const Core::Value& value) const;

private:
    Core::Value Invoke(const std::string& method, const JavaArguments& arguments) const;
    Core::Value Read(const std::string& field) const;

    std::shared_ptr<void> reference_;
};

/// A Java class, with its constructors and static members. As an argument it is its java.lang.Class object.
class JavaClass {
public:
    /// By its full name, such as "java.util.ArrayList".
    explicit JavaClass(const std::string& name);

    const JavaObject& AsObject() const { return class_; }

    JavaObject New(const JavaArguments& arguments = {}) const;

    template <class T = void>
    T CallStatic(const std::string& method, const JavaArguments& arguments = {}) const {
        return Java::Detail::ResultAs<T>(Invoke(method, arguments));
    }
    template <class T>
    T GetStatic(const std::string& field) const {
        return Java::Detail::ResultAs<T>(Read(field));
    }
    void SetStatic(const std::string& field, const Core::Value& value) const;

private:
    friend class JavaObject;
    explicit JavaClass(JavaObject object) : class_(std::move(object)) {}

    Core::Value Invoke(const std::string& method, const JavaArguments& arguments) const;
    Core::Value Read(const std::string& field) const;

    JavaObject class_;
};

namespace Java {

struct Settings {
    /// The virtual machine's shared library. When empty: the one under $JAVA_HOME, else the system's default.
    std::filesystem::path library;
    std::vector<std::filesystem::path> classPath;
};

/// Counts only until a virtual machine has started. One that the process already runs is used as it is.
void Configure(Settings settings);

/// The activity that hosts the application, as the host has set it. A desktop has none, and asking starts nothing.
const JavaObject& CurrentActivity();
void SetCurrentActivity(JavaObject activity);

}  // namespace Java
}  // namespace Engine
