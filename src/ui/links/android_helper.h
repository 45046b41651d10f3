#pragma once

#include <span>
#include <string>

#include "platform/host/java.h"

namespace Tarn::CrossPlatform {

/// One Java class and the instance that a static method of it hands out. The errors of the Java bridge pass through;
/// see platform/host/java.h for those, and for what arguments and results may be. Main thread only.
class AndroidHelper {
public:
    /// `packageName` is the full, dotted name of the class. The method takes no arguments.
    AndroidHelper(std::string packageName, std::string staticMethodName);

    template <class T = void>
    T Invoke(const std::string& methodName, const Engine::JavaArguments& args = {}) const {
        return JavaInstance.Call<T>(methodName, args);
    }

    /// Calls a method that takes its own name and then a String[].
    void Invoke(const std::string& methodName, std::span<const std::string> values) const;

    /// The static members are those of the instance's own class, which may derive from JavaClass.
    template <class T = void>
    T InvokeStatic(const std::string& methodName, const Engine::JavaArguments& args = {}) const {
        return JavaInstance.Class().CallStatic<T>(methodName, args);
    }

    template <class T>
    T Get(const std::string& fieldName) const {
        return JavaInstance.Get<T>(fieldName);
    }
    template <class T>
    T GetStatic(const std::string& fieldName) const {
        return JavaInstance.Class().GetStatic<T>(fieldName);
    }

    template <class T>
    void Set(const std::string& fieldName, const T& value) const {
        JavaInstance.Set(fieldName, value);
    }
    template <class T>
    void SetStatic(const std::string& fieldName, const T& value) const {
        JavaInstance.Class().SetStatic(fieldName, value);
    }

    std::string PackageName;
    std::string StaticMethodName;
    Engine::JavaClass JavaClass;
    Engine::JavaObject JavaInstance;

private:
    static Engine::JavaObject _javaArrayFromStrings(std::span<const std::string> values);
};

}  // namespace Tarn::CrossPlatform
