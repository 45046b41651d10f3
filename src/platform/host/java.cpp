/*
 * Forwards the public Java classes to the one JavaVm of the process, which Vm starts when an
 * operation first needs it. Objects and classes differ only in the receiver they pass: an
 * instance, or a class marked as such for its static members.
 */
#include "platform/host/java.h"

#include "platform/host/java_vm.h"

namespace Engine {
namespace {

// Read when the virtual machine starts; a later Configure changes nothing.
Java::Settings settings;
JavaObject activity;

JavaVm& Vm() {
    // Never destroyed: a process can start a virtual machine only once. A failed start is tried again.
    static JavaVm* const vm = JavaVm::Start(settings).release();
    return *vm;
}

// Callers run this before Vm, so a null object is reported as such without starting a virtual
// machine.
JavaVm::Receiver InstanceOf(const JavaObject& object) {
    if (!object) throw Core::NullReferenceError("The Java object is null");
    return {object, false};
}

}  // namespace

JavaClass JavaObject::Class() const {
    return JavaClass(Call<JavaObject>("getClass"));
}

Core::Value JavaObject::Invoke(const std::string& method, const JavaArguments& arguments) const {
    const JavaVm::Receiver receiver = InstanceOf(*this);
    return Vm().Invoke(receiver, method, arguments);
}

Core::Value JavaObject::Read(const std::string& field) const {
    const JavaVm::Receiver receiver = InstanceOf(*this);
    return Vm().Read(receiver, field);
}

void JavaObject::Set(const std::string& field, const Core::Value& value) const {
    const JavaVm::Receiver receiver = InstanceOf(*this);
    Vm().Write(receiver, field, value);
}

JavaClass::JavaClass(const std::string& name) : class_(Vm().FindClass(name)) {}

JavaObject JavaClass::New(const JavaArguments& arguments) const {
    return Vm().Construct(class_, arguments);
}

Core::Value JavaClass::Invoke(const std::string& method, const JavaArguments& arguments) const {
    return Vm().Invoke({class_, true}, method, arguments);
}

Core::Value JavaClass::Read(const std::string& field) const {
    return Vm().Read({class_, true}, field);
}

void JavaClass::SetStatic(const std::string& field, const Core::Value& value) const {
    Vm().Write({class_, true}, field, value);
}

namespace Java {

// Lets a caller ask for a plain type where Java returned an object: an Integer of 5, wanted as an
// int, becomes 5. When a JavaObject is wanted, the box is left as it is.
Core::Value Detail::Unwrap(const Core::Value& result, const Core::Type& wanted) {
    const JavaObject* object = result.TryGet<JavaObject>();
    return object && wanted != Core::TypeOf<JavaObject>() ? Vm().Unbox(*object) : result;
}

void Configure(Settings chosen) {
    settings = std::move(chosen);
}

const JavaObject& CurrentActivity() {
    return activity;
}

void SetCurrentActivity(JavaObject current) {
    activity = std::move(current);
}

}  // namespace Java
}  // namespace Engine
