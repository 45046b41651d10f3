#include "foundation/util/reflection_util.h"

#include <gmock/gmock.h>

#include "foundation/util/enum_extension.h"
#include "foundation/util/object_extension.h"

namespace Tarn::Util {

// Outside the unnamed namespace: only exported functions have names on the stack.
[[gnu::noinline]] std::string AskWhoCalls() {
    return "by " + ReflectionUtil::GetFatherMethod();
}

[[gnu::noinline]] std::string CallFromHere() {
    return "called " + AskWhoCalls();
}

namespace {

using namespace ObjectExtension;
using namespace ReflectionUtil;
using Core::TypeOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Maker {
    std::string name;
};

enum class Lock { Key, Dial };

void Describe(Core::TypeBuilder<Lock>& type) {
    type.Name("Vault.Lock").Enumerators({{"Key", Lock::Key}, {"Dial", Lock::Dial}});
}
REGISTER_TYPE(Lock);

class Box : public Core::Object {
public:
    static inline int count = 0;
    static int Count() { return count; }
    static void SetCount(int value) { count = value; }

    int Code() const { return code_; }
    void SetCode(int code) { code_ = code; }

    static void Describe(Core::TypeBuilder<Box>& type) {
        type.Name("Vault.Box").Mark(Maker{"first"}).Mark(Maker{"second"});
        type.Field("code", &Box::code_).Private();
        type.StaticField("count", &count);
        type.Property("Code", &Box::Code, &Box::SetCode);
        type.Property("Secret", &Box::Code, &Box::SetCode).Private();
        type.Property("Sealed", [](const Box&) { return true; });
        type.StaticProperty("Made", &Box::Count, &Box::SetCount);
        type.StaticProperty("Brand", [] { return std::string("Stout"); });
        type.Method("Count", &Box::Count);
        type.Method("Plus", &Box::Plus).Private();
        type.Method("Overloaded", &Box::Code).Method("Overloaded", &Box::SetCode);
    }

private:
    int Plus(int more) const { return code_ + more; }

    int code_ = 1;
};
REGISTER_TYPE(Box);

struct Safe : Box {
    static void Describe(Core::TypeBuilder<Safe>& type) { type.Name("Vault.Safe").Base<Box>(); }
};
REGISTER_TYPE(Safe);

struct WallSafe : Safe {
    static void Describe(Core::TypeBuilder<WallSafe>& type) { type.Name("Home.Vault.WallSafe").Base<Safe>(); }
};
REGISTER_TYPE(WallSafe);

TEST(ObjectExtensionTest, CastTypeGivesTheDefaultForWhateverFails) {
    EXPECT_EQ(CastType<int>("12"), 12);
    EXPECT_EQ(CastType<int>(2.5f), 2);
    EXPECT_TRUE(CastType<bool>("true"));
    EXPECT_EQ(CastType<std::string>(true), "True");
    EXPECT_EQ(CastType<float>(CastType<std::string>(3.14159265f)), 3.14159265f);
    EXPECT_EQ(CastType<Maker>(Maker{"same"}).name, "same");
    for (const Core::Value& bad : std::vector<Core::Value>{"1.5", "abc", 1e10, nullptr, Maker()}) {
        EXPECT_EQ(CastType<int>(bad), 0);
    }
    EXPECT_FALSE(CastType<bool>("1"));
    EXPECT_EQ(CastType<std::optional<std::string>>(Maker()), std::nullopt);
}

TEST(ObjectExtensionTest, ReachesPrivateMembersOfTheObjectItself) {
    Box box;
    SetField(box, "code", 7);
    EXPECT_EQ(box.Code(), 7);
    SetProperty(&box, "Secret", 8);
    EXPECT_EQ(GetField(Core::Ref<Core::Object>(&box), "code").As<int>(), 8);
    EXPECT_EQ(InvokeMethod(Core::Value(&box), "Plus", {2}).As<int>(), 10);
    EXPECT_EQ(GetProperty(std::make_shared<Safe>(), "Secret").As<int>(), 1);
}

TEST(ObjectExtensionTest, MissingMemberIsNullButMisuseIsAnError) {
    Box box;
    for (const char* name : {"Code", "count", "none"}) EXPECT_TRUE(GetField(box, name).IsNull()) << name;
    EXPECT_TRUE(InvokeMethod(box, "Count").IsNull());
    EXPECT_NO_THROW(SetProperty(box, "code", 5));
    EXPECT_EQ(box.Code(), 1);
    EXPECT_THROW(SetField(box, "code", "text"), Core::InvalidCastError);
    EXPECT_THROW(InvokeMethod(box, "Overloaded"), Core::MissingMemberError);
    EXPECT_THROW(GetField(nullptr, "code"), Core::NullReferenceError);
}

TEST(EnumExtensionTest, TakesExactNamesOnly) {
    Lock lock = Lock::Key;
    for (const std::string_view name : {"Dial", "dial", "1", "Key, Dial"}) {
        EXPECT_EQ(EnumExtension::TryParse(Lock(), name, lock), name == "Dial");
        EXPECT_EQ(lock, name == "Dial" ? Lock::Dial : Lock::Key);
    }
}

TEST(ReflectionUtilTest, ReadsAndWritesPublicProperties) {
    Safe safe;
    EXPECT_TRUE(SetValue(safe, "Code", 42));
    EXPECT_EQ(GetValue<std::string>(safe, "Code"), "42");
    EXPECT_THROW(GetValue<int>(safe, "Secret"), Core::MissingMemberError);
    EXPECT_EQ(GetValue<int>(nullptr, "Code"), 0);
    EXPECT_FALSE(SetValue(std::shared_ptr<Box>(), "Code", 1));
}

TEST(ReflectionUtilTest, ReachesStaticPropertiesByNameAndRefusesReadOnlyOnesLikeInstanceOnes) {
    Safe safe;
    EXPECT_TRUE(SetValue(safe, "Made", 5));
    EXPECT_EQ(Box::count, 5);
    EXPECT_EQ(GetValue<std::string>(Box(), "Made"), "5");
    EXPECT_EQ(GetValue<std::string>(safe, "Brand"), "Stout");

    const std::pair<const char*, Core::Value> readOnly[] = {{"Brand", std::string("Weak")}, {"Sealed", false}};
    for (const auto& [name, value] : readOnly) {
        EXPECT_THAT([&] { SetValue(safe, name, value); },
                    testing::ThrowsMessage<Core::InvalidOperationError>(
                        testing::StrEq(std::string("Vault.Box.") + name + " is read-only")));
    }
    EXPECT_EQ(GetValue<std::string>(safe, "Brand"), "Stout");
    EXPECT_TRUE(GetValue<bool>(safe, "Sealed"));

    EXPECT_TRUE(SetValue(safe, "Code", 3));
    EXPECT_EQ(GetValue<int>(safe, "Code"), 3);
    EXPECT_EQ(GetValue<int>(Box(), "Code"), 1);
    EXPECT_EQ(Box::count, 5);
}

TEST(ReflectionUtilTest, MarkersAndStaticMembersAreNotInherited) {
    EXPECT_EQ(GetAttribute<Maker>(TypeOf<Box>())->name, "first");
    EXPECT_EQ(GetAttribute<Maker>(TypeOf<Safe>()), nullptr);
    EXPECT_THAT(GetAllStaticFields(TypeOf<Box>()), ElementsAre(TypeOf<Box>().FindDataMember("count")));
    EXPECT_EQ(GetStaticMethods(TypeOf<Box>()), TypeOf<Box>().FindMethods("Count"));
    EXPECT_THAT(GetStaticMethods(TypeOf<Safe>()), testing::Optional(testing::IsEmpty()));
    EXPECT_EQ(GetStaticMethods(TypeOf<Lock>()), std::nullopt);
}

TEST(ReflectionUtilTest, ListsClassesWithinOneModule) {
    EXPECT_THAT(GetSubClasses(TypeOf<Box>()), ElementsAre(&TypeOf<WallSafe>(), &TypeOf<Safe>()));
    EXPECT_THAT(GetClassesInNamespace("Vault."), ElementsAre(&TypeOf<WallSafe>(), &TypeOf<Box>(), &TypeOf<Safe>()));
    EXPECT_THAT(GetClassesInNamespace("Tarn.Common"), testing::IsEmpty());
}

TEST(ReflectionUtilTest, NamesTheCallerAndItsCaller) {
    EXPECT_THAT(GetCurrentMethod(), HasSubstr("NamesTheCallerAndItsCaller"));
    EXPECT_THAT(CallFromHere(), HasSubstr("called by Tarn::Util::CallFromHere"));
}

}  // namespace
}  // namespace Tarn::Util
