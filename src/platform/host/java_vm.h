#pragma once

#include <memory>
#include <string>

#include "platform/host/java.h"

namespace Engine {

/// What the Java bridge needs of a virtual machine. Results are null, a primitive's C++ counterpart, or a JavaObject.
class JavaVm {
public:
    /// An object; or a class, for its static members.
    struct Receiver {
        JavaObject object;
        bool isClass = false;
    };

    virtual ~JavaVm() = default;

    /// Throws NotSupportedError when this build or this system has none.
    static std::unique_ptr<JavaVm> Start(const Java::Settings& settings);

    virtual JavaObject FindClass(const std::string& name) = 0;
    virtual JavaObject Construct(const JavaObject& type, const JavaArguments& arguments) = 0;
    virtual Core::Value Invoke(const Receiver& receiver, const std::string& method, const JavaArguments& arguments) = 0;
    virtual Core::Value Read(const Receiver& receiver, const std::string& field) = 0;
    virtual void Write(const Receiver& receiver, const std::string& field, const Core::Value& value) = 0;

    /// The C++ counterpart of a string or a boxed primitive; any other object as it is.
    virtual Core::Value Unbox(const JavaObject& object) = 0;
};

}  // namespace Engine
