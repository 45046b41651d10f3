/*
 * Drives a Java object and its class through AndroidHelper, which is made from a class name and a
 * second name that leads to the instance. Calls change state on the Java side, and later reads
 * through the same helper check it.
 */
#include "ui/links/android_helper.h"

#include "java/java_test.h"

namespace {

using Tarn::CrossPlatform::AndroidHelper;
using AndroidHelperTest = Testing::JavaTest;

TEST_F(AndroidHelperTest, ReachesTheMethodsAndFieldsOfItsInstanceAndClass) {
    const AndroidHelper plugin("probe.Plugin", "shared");
    plugin.Invoke("add", {2});
    // 420 is 42 times 10, so the 2 added before has reached the same instance.
    EXPECT_EQ(plugin.Invoke<int>("times", {10}), 420);
    plugin.Invoke("reset");
    EXPECT_EQ(plugin.Get<int>("count"), 0);
    plugin.Set("weight", 2.5);
    EXPECT_EQ(plugin.Get<double>("weight"), 2.5);

    EXPECT_EQ(plugin.InvokeStatic<std::string>("shout", {"hey"}), "hey!3");
    plugin.SetStatic<std::string>("motto", "all at once");
    EXPECT_EQ(plugin.GetStatic<std::string>("motto"), "all at once");
    plugin.InvokeStatic("forget");
    EXPECT_EQ(plugin.GetStatic<std::string>("motto"), "");
}

TEST_F(AndroidHelperTest, TextsGoAsAStringArrayAfterTheMethodsName) {
    const AndroidHelper plugin("probe.Plugin", "shared");
    plugin.Invoke("track", std::vector<std::string>{"level", "六"});
    EXPECT_EQ(plugin.Get<std::string>("label"), "track[level, 六]");
    // An empty list still goes over as an array of no elements, not as a call with the name alone.
    plugin.Invoke("track", std::vector<std::string>{});
    EXPECT_EQ(plugin.Get<std::string>("label"), "track[]");
}

TEST_F(AndroidHelperTest, WhatJavaLacksIsAnError) {
    EXPECT_THROW(AndroidHelper("probe.Missing", "shared"), Engine::JavaError);
    EXPECT_THROW(AndroidHelper("probe.Plugin", "missing"), Engine::JavaError);
    EXPECT_THROW(AndroidHelper("probe.Plugin", "shared").Invoke("missing"), Engine::JavaError);
}

}  // namespace
