#include "ui/links/android_helper.h"

namespace Tarn::CrossPlatform {

AndroidHelper::AndroidHelper(std::string packageName, std::string staticMethodName)
    : PackageName(std::move(packageName)),
      StaticMethodName(std::move(staticMethodName)),
      JavaClass(PackageName),
      JavaInstance(JavaClass.CallStatic<Engine::JavaObject>(StaticMethodName)) {}

void AndroidHelper::Invoke(const std::string& methodName, std::span<const std::string> values) const {
    JavaInstance.Call(methodName, {methodName, _javaArrayFromStrings(values)});
}

Engine::JavaObject AndroidHelper::_javaArrayFromStrings(std::span<const std::string> values) {
    const Engine::JavaClass arrays("java.lang.reflect.Array");
    const Engine::JavaClass strings("java.lang.String");
    const auto count = static_cast<int>(values.size());
    auto array = arrays.CallStatic<Engine::JavaObject>("newInstance", {strings, count});
    for (int i = 0; i < count; ++i) arrays.CallStatic("set", {array, i, strings.New({values[i]})});
    return array;
}

}  // namespace Tarn::CrossPlatform
