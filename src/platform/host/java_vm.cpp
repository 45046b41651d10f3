/*
 * Carries out the bridge's operations on a Java virtual machine, either one that the process
 * already runs or one that it loads and starts. JniVm opens a Session for each operation, which
 * provides the thread's JNIEnv, frees local references at the end and turns Java's exceptions into
 * JavaError. Reflection lists the members, Choose packs the arguments for each candidate and keeps
 * the best fit, and Accessors make the call for the right kind of value. Results leave as plain
 * values or as JavaObjects that hold a global reference. Without HAVE_JNI, Start only throws.
 */
#include "platform/host/java_vm.h"

#ifdef HAVE_JNI

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include <dlfcn.h>
#include <fmt/core.h>
#include <jni.h>

#include "platform/core/convert.h"
#include "platform/core/text.h"

namespace Engine {
namespace {

using Core::Value;

constexpr jint kJniVersion = JNI_VERSION_1_6;
// The bit for static in the result of Java's getModifiers.
constexpr jint kStaticModifier = 8;
constexpr int kBoxingCost = 100;  ///< More than any widening.

/// A receiver in JNI's terms. Without an object, the members meant are static.
struct Target {
    jclass type;
    jobject object;
};

/// The JNI functions that exist once for each kind of value.
struct Accessors {
    jvalue (*call)(JNIEnv*, Target, jmethodID, const jvalue*);
    jvalue (*get)(JNIEnv*, Target, jfieldID);
    void (*set)(JNIEnv*, Target, jfieldID, jvalue);
};

// Pastes `Kind` into the names of the JNI functions, and keeps values in the `slot` of a jvalue.
// JNI_ACCESSORS(Int, i) uses CallIntMethodA for an object, and CallStaticIntMethodA when there is
// none. Nothing here looks for a Java exception; that is left to the caller. There is no set for
// void, which Invoke handles by itself.
#define JNI_ACCESSORS(Kind, slot)                                                                      \
    Accessors {                                                                                        \
        [](JNIEnv* env, Target on, jmethodID id, const jvalue* arguments) {                            \
            return jvalue{.slot = on.object ? env->Call##Kind##MethodA(on.object, id, arguments)       \
                                            : env->CallStatic##Kind##MethodA(on.type, id, arguments)}; \
        },                                                                                             \
            [](JNIEnv* env, Target on, jfieldID id) {                                                  \
                return jvalue{.slot = on.object ? env->Get##Kind##Field(on.object, id)                 \
                                                : env->GetStatic##Kind##Field(on.type, id)};           \
            },                                                                                         \
            [](JNIEnv* env, Target on, jfieldID id, jvalue value) {                                    \
                on.object ? env->Set##Kind##Field(on.object, id, value.slot)                           \
                          : env->SetStatic##Kind##Field(on.type, id, value.slot);                      \
            }                                                                                          \
    }

// One of Java's primitive types with its box and its conversions. `box` is written with slashes,
// as FindClass expects it.
struct Primitive {
    std::string name;
    std::string box;
    char code;  ///< In signatures.
    int width;  ///< A primitive widens to any of greater width. 0 for bool, which takes no part.
    Core::LazyType type;
    jvalue (*pack)(const Value&);
    Value (*unpack)(jvalue);
    Accessors access;

    /// How far it is from `wider`; nothing if it does not widen to it.
    std::optional<int> DistanceTo(const Primitive& wider) const {
        // Compares addresses, which works because the only instances are those in the table of
        // PrimitiveWhere.
        if (this == &wider) return 0;
        // A byte (1) reaches an int (3) at a distance of 2, but an int does not reach a short.
        // Equal widths keep char and short apart, and nothing widens to char, as in Java.
        if (width == 0 || width >= wider.width || wider.type() == Core::TypeOf<char16_t>()) return {};
        return wider.width - width;
    }
};

// `T` is the engine's type and `kSlot` the member of jvalue that carries it. Their types can
// differ, as bool and jboolean do, hence the cast in `unpack`. Neither lambda captures anything,
// so both can be stored as plain function pointers.
template <class T, auto kSlot>
Primitive MakePrimitive(const char* name, const std::string& box, char code, int width, Accessors access) {
    const auto pack = [](const Value& value) {
        // By way of an integer, since a character does not convert to a float.
        const Value plain = value.Is<char16_t>() ? Value(static_cast<int>(value.As<char16_t>())) : value;
        jvalue packed{};
        packed.*kSlot = Core::Convert::To<T>(plain);
        return packed;
    };
    const auto unpack = [](jvalue value) { return Value(static_cast<T>(value.*kSlot)); };
    return {name, "java/lang/" + box, code, width, &Core::TypeOf<T>, pack, unpack, access};
}

// Finds a primitive in a table built on first use. The table is never destroyed before the program
// ends, so the pointers may be kept. Null means that nothing matched, which the callers take to
// mean a reference type.
const Primitive* PrimitiveWhere(const std::function<bool(const Primitive&)>& matches) {
    static const std::array primitives{
        MakePrimitive<bool, &jvalue::z>("boolean", "Boolean", 'Z', 0, JNI_ACCESSORS(Boolean, z)),
        MakePrimitive<std::int8_t, &jvalue::b>("byte", "Byte", 'B', 1, JNI_ACCESSORS(Byte, b)),
        MakePrimitive<char16_t, &jvalue::c>("char", "Character", 'C', 2, JNI_ACCESSORS(Char, c)),
        MakePrimitive<std::int16_t, &jvalue::s>("short", "Short", 'S', 2, JNI_ACCESSORS(Short, s)),
        MakePrimitive<std::int32_t, &jvalue::i>("int", "Integer", 'I', 3, JNI_ACCESSORS(Int, i)),
        MakePrimitive<std::int64_t, &jvalue::j>("long", "Long", 'J', 4, JNI_ACCESSORS(Long, j)),
        MakePrimitive<float, &jvalue::f>("float", "Float", 'F', 5, JNI_ACCESSORS(Float, f)),
        MakePrimitive<double, &jvalue::d>("double", "Double", 'D', 6, JNI_ACCESSORS(Double, d))};
    const auto found = std::ranges::find_if(primitives, matches);
    return found == primitives.end() ? nullptr : &*found;
}

// A null primitive stands for any reference type; they all go through JNI's Object functions.
const Accessors& AccessorsOf(const Primitive* primitive) {
    static const Accessors objects = JNI_ACCESSORS(Object, l);
    return primitive ? primitive->access : objects;
}

JNIEnv* EnvOf(JavaVM* vm) {
    void* env = nullptr;
    // A JNIEnv belongs to one thread, and a thread new to Java has to be attached first. As a
    // daemon it does not hold up the end of the virtual machine.
    if (vm->GetEnv(&env, kJniVersion) != JNI_OK) vm->AttachCurrentThreadAsDaemon(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

/// One operation's use of JNI. The local references made through it go with it.
class Session {
public:
    explicit Session(JavaVM* vm) : vm_(vm), env_(EnvOf(vm)) {
        // When this throws, the destructor does not run, so no frame is popped that was not
        // pushed.
        if (!env_ || env_->PushLocalFrame(kLocalReferences) != JNI_OK) throw JavaError("Java is out of resources");
    }
    // Frees the local references made since the matching push. No jobject may be used after its
    // Session; Keep makes one that lasts.
    ~Session() { env_->PopLocalFrame(nullptr); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    JNIEnv* Env() const { return env_; }

    /// Passes the result of a JNI call on, unless that call threw.
    template <class T>
    T Checked(T result) const {
        // The JNI call has already run as the argument, so any exception pending here is its own.
        ThrowPending();
        return result;
    }

    void ThrowPending() const {
        const jthrowable thrown = env_->ExceptionOccurred();
        if (!thrown) return;
        // Must come before Ask, since JNI forbids most calls while an exception is pending.
        env_->ExceptionClear();
        throw JavaError(Text(Ask(thrown, "toString", "()Ljava/lang/String;")));
    }

    jclass Class(const std::string& path) const { return Checked(env_->FindClass(path.c_str())); }

    jmethodID MethodOf(jobject object, const std::string& name, const std::string& signature) const {
        // Starts from the object's own class, so for a reflected member it finds the methods of
        // Method, Field or Constructor.
        return Checked(env_->GetMethodID(env_->GetObjectClass(object), name.c_str(), signature.c_str()));
    }

    /// Calls a method of known signature that returns an object.
    template <class... Args>
    jobject Ask(jobject object, const char* name, const char* signature, Args... arguments) const {
        // MethodOf runs first, being an argument, and throws by itself if the method is missing.
        return Checked(env_->CallObjectMethod(object, MethodOf(object, name, signature), arguments...));
    }

    // Copies an array of objects into a vector of local references, which hold as long as the
    // Session's frame.
    std::vector<jobject> Items(jobject array) const {
        const auto items = static_cast<jobjectArray>(array);
        std::vector<jobject> list(env_->GetArrayLength(items));
        // A class can have more methods than the frame has room for. The extra allowance leaves
        // space for the calls that follow.
        Checked(env_->EnsureLocalCapacity(static_cast<jint>(list.size()) + kLocalReferences));
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i] = env_->GetObjectArrayElement(items, static_cast<jsize>(i));
        return list;
    }

    /// Of a reflected class, method or field.
    std::string NameOf(jobject reflected) const { return Text(Ask(reflected, "getName", "()Ljava/lang/String;")); }
    bool IsStatic(jobject member) const {
        return (Checked(env_->CallIntMethod(member, MethodOf(member, "getModifiers", "()I"))) & kStaticModifier) != 0;
    }
    const Primitive* PrimitiveOf(jobject type) const {
        // Class.getName gives "int" for the primitive but "java.lang.Integer" for its box, so
        // boxes and other classes yield null here.
        const std::string name = NameOf(type);
        return PrimitiveWhere([&](const Primitive& primitive) { return primitive.name == name; });
    }

    std::string Text(jobject object) const {
        if (!object) return {};
        const auto text = static_cast<jstring>(object);
        // Goes through UTF-16 because JNI's own UTF-8 is a modified form, which writes characters
        // beyond the basic plane differently.
        std::vector<jchar> units(env_->GetStringLength(text));
        env_->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
        return Core::Text::ToUtf8(std::u16string(units.begin(), units.end()));
    }

    jobject NewString(std::string_view text) const {
        const std::u16string units = Core::Text::ToUtf16(text);
        const std::vector<jchar> chars(units.begin(), units.end());
        return Checked(env_->NewString(chars.data(), static_cast<jsize>(chars.size())));
    }

    // Turns a local reference into a global one that outlives the Session. The last copy of the
    // JavaObject releases it, perhaps on another thread, so the deleter looks up the JNIEnv afresh
    // instead of keeping this one.
    JavaObject Keep(jobject local) const {
        const auto release = [vm = vm_](void* global) {
            if (JNIEnv* env = EnvOf(vm)) env->DeleteGlobalRef(static_cast<jobject>(global));
        };
        return JavaObject(std::shared_ptr<void>(env_->NewGlobalRef(local), release));
    }

    /// `primitive` is null for a reference.
    Value ToValue(jvalue result, const Primitive* primitive) const {
        if (primitive) return primitive->unpack(result);
        // Java's null becomes a null Value, not a JavaObject that holds nothing.
        return result.l ? Value(Keep(result.l)) : Value();
    }

    Target TargetOf(const JavaVm::Receiver& receiver) const {
        const auto object = static_cast<jobject>(receiver.object.Reference());
        // For a static receiver the reference is itself the class. For an instance the class is
        // that of the object at run time, so its members are found whatever type declared it.
        return receiver.isClass ? Target{static_cast<jclass>(object), nullptr}
                                : Target{env_->GetObjectClass(object), object};
    }

private:
    static constexpr jint kLocalReferences = 64;

    JavaVM* vm_;
    JNIEnv* env_;
};

/// A value on its way into Java.
class Argument {
public:
    // Prepares the value once for all the overloads it will be tried on. A primitive is boxed at
    // once, in case a parameter wants an object. The result holds local references, so it must not
    // outlive the Session.
    Argument(const Session& java, const Value& value) : value_(value) {
        primitive_ = PrimitiveWhere([&](const Primitive& primitive) { return value.GetType() == &primitive.type(); });
        object_ = primitive_ ? Box(java) : ReferenceTo(java);
    }

    /// Stores it in `packed` as a `type` and returns how poor the fit is; nothing when it does not fit.
    std::optional<int> Pack(const Session& java, jobject type, jvalue& packed) const {
        // Only a primitive value fits a primitive parameter. A null does not, nor does a boxed
        // JavaObject, since nothing is unboxed on the way in.
        if (const Primitive* wanted = java.PrimitiveOf(type)) {
            const std::optional<int> cost = primitive_ ? primitive_->DistanceTo(*wanted) : std::nullopt;
            if (cost) packed = wanted->pack(value_);
            return cost;
        }
        // JNI counts null as an instance of every class, so a null argument fits any reference
        // parameter, at no cost.
        if (!java.Env()->IsInstanceOf(object_, static_cast<jclass>(type))) return {};
        packed.l = object_;
        // An int passed to an int costs 0, to a long 1, and to an Object 100.
        return primitive_ ? kBoxingCost : 0;
    }

private:
    jobject Box(const Session& java) const {
        const jclass box = java.Class(primitive_->box);
        // For an int this reads "(I)Ljava/lang/Integer;", the signature of Integer.valueOf.
        const std::string signature = fmt::format("({})L{};", primitive_->code, primitive_->box);
        const jmethodID valueOf = java.Checked(java.Env()->GetStaticMethodID(box, "valueOf", signature.c_str()));
        const jvalue packed = primitive_->pack(value_);
        return java.Checked(java.Env()->CallStaticObjectMethodA(box, valueOf, &packed));
    }

    jobject ReferenceTo(const Session& java) const {
        if (value_.IsNull()) return nullptr;
        if (const auto* text = value_.TryGet<std::string>()) return java.NewString(*text);
        // A JavaObject that holds nothing yields a null reference, and so arrives in Java as null.
        if (const auto* object = value_.TryGet<JavaObject>()) return static_cast<jobject>(object->Reference());
        if (const auto* type = value_.TryGet<JavaClass>()) return static_cast<jobject>(type->AsObject().Reference());
        throw Core::ArgumentError("A " + value_.GetType()->FullName() + " cannot be passed to Java");
    }

    Value value_;
    const Primitive* primitive_ = nullptr;
    jobject object_ = nullptr;
};

/// A method or constructor that takes the arguments at hand.
struct Overload {
    jobject member;
    std::vector<jobject> parameters;
    std::vector<jvalue> packed;
    int cost = 0;

    // The lower cost wins. On a tie, the one whose every parameter can be assigned to the other's
    // is better: for a string, f(String) beats f(Object), though both cost 0. If neither is more
    // specific, Choose keeps the one it met first.
    bool IsBetterThan(const Overload& other, JNIEnv* env) const {
        if (cost != other.cost) return cost < other.cost;
        return std::ranges::equal(parameters, other.parameters, [env](jobject own, jobject others) {
            return env->IsAssignableFrom(static_cast<jclass>(own), static_cast<jclass>(others)) == JNI_TRUE;
        });
    }
};

std::optional<Overload> TryOverload(const Session& java, jobject member, const std::vector<Argument>& arguments) {
    Overload overload{member, java.Items(java.Ask(member, "getParameterTypes", "()[Ljava/lang/Class;"))};
    // The counts must agree exactly. A variable argument list is not gathered up; such a method
    // counts as taking an array.
    if (overload.parameters.size() != arguments.size()) return {};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Adds an empty jvalue for Pack to fill, in the order in which Java will read them.
        const std::optional<int> cost = arguments[i].Pack(java, overload.parameters[i], overload.packed.emplace_back());
        if (!cost) return {};
        overload.cost += *cost;
    }
    return overload;
}

/// `what` names the members for the error when none fits.
Overload Choose(const Session& java, const std::vector<jobject>& members, const JavaArguments& values,
                const std::string& what) {
    // Converted once, ahead of the search, so that the same boxes and strings serve every
    // candidate.
    std::vector<Argument> arguments;
    for (const Value& value : values) arguments.emplace_back(java, value);
    std::optional<Overload> best;
    for (const jobject member : members) {
        std::optional<Overload> overload = TryOverload(java, member, arguments);
        if (overload && (!best || overload->IsBetterThan(*best, java.Env()))) best = std::move(overload);
    }
    // Also reached when `members` is empty, as for a method name that the class does not have.
    if (!best) throw JavaError(fmt::format("There is no {} that takes these {} arguments", what, values.size()));
    return *best;
}

// A public field, found by name, with all that is needed to read or write it. It holds local
// references, and lives no longer than the Session it was made with.
struct Field {
    Field(const Session& java, const JavaVm::Receiver& receiver, const std::string& name)
        : target(java.TargetOf(receiver)) {
        // getField also finds inherited fields. When there is none, Java throws, and Ask turns
        // that into a JavaError.
        const jobject field =
            java.Ask(target.type, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", java.NewString(name));
        // The accessors choose between static and instance functions by the receiver alone, so a
        // field of the other sort must be stopped here.
        if (java.IsStatic(field) != receiver.isClass) {
            throw JavaError(fmt::format("The field {} is {}static", name, receiver.isClass ? "not " : ""));
        }
        id = java.Checked(java.Env()->FromReflectedField(field));
        type = java.Ask(field, "getType", "()Ljava/lang/Class;");
        primitive = java.PrimitiveOf(type);
    }

    Target target;
    jfieldID id;
    jobject type;
    const Primitive* primitive;
};

/// Finds members through Java's reflection, and uses them through JNI, which also reaches those of hidden classes.
class JniVm final : public JavaVm {
public:
    explicit JniVm(JavaVM* vm) : vm_(vm) {}

    JavaObject FindClass(const std::string& name) override {
        const Session java(vm_);
        // "java.util.ArrayList" becomes "java/util/ArrayList". A nested class needs Java's own
        // name for it, such as "java.util.Map$Entry".
        return java.Keep(java.Class(Core::Text::Replace(name, ".", "/")));
    }

    JavaObject Construct(const JavaObject& type, const JavaArguments& arguments) override {
        const Session java(vm_);
        const auto made = static_cast<jclass>(type.Reference());
        const auto constructors = java.Items(java.Ask(made, "getConstructors", "()[Ljava/lang/reflect/Constructor;"));
        const Overload chosen = Choose(java, constructors, arguments, "constructor of " + java.NameOf(made));
        const jmethodID id = java.Checked(java.Env()->FromReflectedMethod(chosen.member));
        // The new object is kept before `java` goes, for its local reference goes too.
        return java.Keep(java.Checked(java.Env()->NewObjectA(made, id, chosen.packed.data())));
    }

    Value Invoke(const Receiver& receiver, const std::string& method, const JavaArguments& arguments) override {
        const Session java(vm_);
        const Target target = java.TargetOf(receiver);
        auto methods = java.Items(java.Ask(target.type, "getMethods", "()[Ljava/lang/reflect/Method;"));
        // Keeps the methods of that name that are static exactly when the receiver is a class. The
        // inner Session frees the few references each test makes; otherwise they would pile up
        // over a class with hundreds of methods.
        std::erase_if(methods, [&](jobject member) {
            const Session inner(vm_);
            return inner.NameOf(member) != method || inner.IsStatic(member) != receiver.isClass;
        });
        const Overload chosen = Choose(java, methods, arguments, "method " + java.NameOf(target.type) + "." + method);
        const jmethodID id = java.Checked(java.Env()->FromReflectedMethod(chosen.member));
        const jobject returned = java.Ask(chosen.member, "getReturnType", "()Ljava/lang/Class;");
        // A void method leaves no jvalue to check or convert, so it is called directly and its
        // exception is looked for separately.
        if (java.NameOf(returned) == "void") {
            target.object ? java.Env()->CallVoidMethodA(target.object, id, chosen.packed.data())
                          : java.Env()->CallStaticVoidMethodA(target.type, id, chosen.packed.data());
            java.ThrowPending();
            return {};
        }
        const Primitive* primitive = java.PrimitiveOf(returned);
        const jvalue result = AccessorsOf(primitive).call(java.Env(), target, id, chosen.packed.data());
        // Checked comes first, because a result means nothing when the method threw.
        return java.ToValue(java.Checked(result), primitive);
    }

    Value Read(const Receiver& receiver, const std::string& name) override {
        const Session java(vm_);
        const Field field(java, receiver, name);
        return java.ToValue(AccessorsOf(field.primitive).get(java.Env(), field.target, field.id), field.primitive);
    }

    void Write(const Receiver& receiver, const std::string& name, const Value& value) override {
        const Session java(vm_);
        const Field field(java, receiver, name);
        jvalue packed{};
        // The field is treated like a single parameter, by the rules of Pack: an int may go into a
        // long or an Object field, but a null does not fit a primitive one.
        if (!Argument(java, value).Pack(java, field.type, packed)) {
            throw JavaError(fmt::format("The field {} takes a {}", name, java.NameOf(field.type)));
        }
        AccessorsOf(field.primitive).set(java.Env(), field.target, field.id, packed);
    }

    // Turns a String or a box into a plain value, and hands any other object back unchanged.
    Value Unbox(const JavaObject& object) override {
        const Session java(vm_);
        const Target target = java.TargetOf({object});
        const std::string path = Core::Text::Replace(java.NameOf(target.type), ".", "/");
        if (path == "java/lang/String") return java.Text(target.object);
        const Primitive* primitive = PrimitiveWhere([&](const Primitive& each) { return each.box == path; });
        if (!primitive) return object;
        // For an Integer this is intValue with the signature "()I".
        const jmethodID id =
            java.MethodOf(target.object, primitive->name + "Value", fmt::format("(){}", primitive->code));
        return primitive->unpack(java.Checked(primitive->access.call(java.Env(), target, id, nullptr)));
    }

private:
    JavaVM* vm_;
};

JavaVM* RunningVm() {
    // Searches only what the process has loaded, so asking never loads a virtual machine. Where no
    // library offers the function, the result is null.
    const auto list = reinterpret_cast<decltype(&JNI_GetCreatedJavaVMs)>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    JavaVM* vm = nullptr;
    jsize count = 0;
    return list && list(&vm, 1, &count) == JNI_OK && count > 0 ? vm : nullptr;
}

std::filesystem::path DefaultLibrary() {
    const char* home = std::getenv("JAVA_HOME");
    // An empty JAVA_HOME counts as none.
    return std::filesystem::path(home && *home ? home : "/usr/lib/jvm/default-java") / "lib/server/libjvm.so";
}

JavaVM* CreateVm(const Java::Settings& settings) {
    const std::filesystem::path path = settings.library.empty() ? DefaultLibrary() : settings.library;
    // Not closed again, since the virtual machine runs from it until the process ends.
    void* library = dlopen(path.c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    // dlerror tells of whichever step failed, the loading or the search for the symbol.
    if (!entry) throw Core::NotSupportedError(fmt::format("There is no Java virtual machine: {}", dlerror()));

    const std::vector<std::string> folders(settings.classPath.begin(), settings.classPath.end());
    std::string classPath = "-Djava.class.path=" + Core::Text::Join(folders, ":");
    std::string leaveSignals = "-Xrs";  // So that an interrupt still reaches the game, which saves on it.
    // The options point into the two strings above, which must therefore live until the call below
    // returns.
    std::array options{JavaVMOption{classPath.data(), nullptr}, JavaVMOption{leaveSignals.data(), nullptr}};
    // JNI_FALSE makes an option that the virtual machine does not know an error, where it would
    // otherwise be ignored.
    JavaVMInitArgs arguments{kJniVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (const jint code = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(entry)(&vm, &env, &arguments); code != JNI_OK) {
        throw Core::NotSupportedError(fmt::format("The Java virtual machine did not start: error {}", code));
    }
    return vm;
}

}  // namespace

std::unique_ptr<JavaVm> JavaVm::Start(const Java::Settings& settings) {
    // Looked for first, because a process can hold only one; a second start would fail.
    JavaVM* running = RunningVm();
    return std::make_unique<JniVm>(running ? running : CreateVm(settings));
}

}  // namespace Engine

#else

// Throws the same type as a machine without the library does, so callers need to handle only one
// case.
std::unique_ptr<Engine::JavaVm> Engine::JavaVm::Start(const Java::Settings& /*settings*/) {
    throw Core::NotSupportedError("There is no Java virtual machine: this program was built without JNI");
}

#endif
