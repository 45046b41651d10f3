/*
 * Checks how C++ values, calls and errors cross to Java and back, using a probe class and Java's
 * own library. JavaClass stands for a class and makes objects, JavaObject stands for an instance,
 * and both take arguments as a list. Failures come out as C++ exceptions, after which the same
 * objects can still be used.
 */
#include "java/java_test.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using JavaBridgeTest = Testing::JavaTest;

TEST_F(JavaBridgeTest, CallsMethodsAndReachesFields) {
    const JavaClass type("probe.Counter");
    const JavaObject counter = type.New({40});
    counter.Call("add", {2});
    EXPECT_EQ(counter.Get<int>("count"), 42);
    EXPECT_EQ(counter.Class().GetStatic<std::int64_t>("made"), 1);

    // The int is widened to fit the double field.
    counter.Set("weight", 3);
    counter.Set("label", "beans");
    type.SetStatic("motto", nullptr);
    EXPECT_EQ(counter.Get<double>("weight"), 3);
    EXPECT_EQ(counter.Get<std::string>("label"), "beans");
    EXPECT_FALSE(type.GetStatic<JavaObject>("motto"));
    // Java counts UTF-16 units: one for each of the two Chinese characters and two for the emoji's
    // surrogate pair make 4.
    EXPECT_EQ(type.CallStatic<std::string>("shout", {"六角😀"}), "六角😀!4");
}

TEST_F(JavaBridgeTest, ChoosesOverloadsAsJavaDoes) {
    const JavaClass type("probe.Counter");
    // A char widens to int and a 64-bit integer to double, while null takes String because it is
    // more specific than Object.
    const std::pair<Core::Value, const char*> cases[] = {
        {1, "int"},        {u'x', "int"},   {std::int64_t{1}, "double"}, {1.5F, "double"},
        {true, "boolean"}, {"a", "String"}, {nullptr, "String"},         {type.New({0}), "Object"}};
    for (const auto& [argument, overload] : cases)
        EXPECT_EQ(type.CallStatic<std::string>("takes", {argument}), overload);

    EXPECT_EQ(type.CallStatic<float>("same", {1.5F}), 1.5F);
    EXPECT_EQ(type.CallStatic<char16_t>("same", {u'角'}), u'角');
    EXPECT_TRUE(type.CallStatic<bool>("same", {true}));
}

TEST_F(JavaBridgeTest, BuildsArraysThroughReflection) {
    const JavaClass arrays("java.lang.reflect.Array");
    const auto texts = arrays.CallStatic<JavaObject>("newInstance", {JavaClass("java.lang.String"), 2});
    // Slot 0 is left alone and so stays null in the printed array.
    arrays.CallStatic("set", {texts, 1, "b"});
    EXPECT_EQ(JavaClass("java.util.Arrays").CallStatic<std::string>("toString", {texts}), "[null, b]");
}

TEST_F(JavaBridgeTest, FailuresBecomeErrorsAndTheBridgeGoesOn) {
    const JavaObject counter = JavaClass("probe.Counter").New({1});
    EXPECT_THAT([&] { counter.Call("fail"); }, ThrowsMessage<JavaError>(HasSubstr("out of fingers")));
    EXPECT_THAT([&] { counter.Call("add", {"x"}); }, ThrowsMessage<JavaError>(HasSubstr("probe.Counter.add")));
    EXPECT_THROW(JavaClass("probe.Missing"), JavaError);
    EXPECT_THROW(counter.Get<int>("missing"), JavaError);
    EXPECT_THROW(counter.Class().GetStatic<int>("count"), JavaError);
    // 1.5 would lose its fraction in an int field, so the write is refused. Reading that int as a
    // string fails in the C++ cast instead.
    EXPECT_THROW(counter.Set("count", 1.5), JavaError);
    EXPECT_THROW(counter.Get<std::string>("count"), Core::InvalidCastError);
    EXPECT_THROW(JavaObject().Call("add"), Core::NullReferenceError);
    // Still 1: none of the failures changed the field or left the bridge unable to read it.
    EXPECT_EQ(counter.Get<int>("count"), 1);
}

}  // namespace
