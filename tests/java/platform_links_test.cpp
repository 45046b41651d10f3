/*
 * Opens the store page and the social page with a Java phone object as the current activity, and
 * checks which intent or address comes out. Store intents are read back from the phone's fields,
 * and social addresses are caught by a replaced URL opener.
 */
#include "java/java_test.h"
#include "platform/host/system.h"
#include "platform/scene/bound_event.h"
#include "vek/stage/platform.h"

namespace {

using namespace Engine;
using Vek::Stage::Platform;

class PhoneLinksTest : public Testing::JavaTest {
protected:
    PhoneLinksTest() { Java::SetCurrentActivity(phone); }

    // Built after the base class has configured Java and before the constructor body hands it
    // over.
    JavaObject phone = JavaClass("probe.Phone").New();
};

TEST_F(PhoneLinksTest, StorePageOpensThroughAViewIntent) {
    Platform::OpenAppMarket();
    EXPECT_EQ(phone.Get<std::string>("started"), "view market://details?id=" + loop->Project().id);

    phone.Set("hasStore", false);
    EXPECT_THROW(Platform::OpenAppMarket(), JavaError);
}

TEST_F(PhoneLinksTest, SocialPageOpensInItsAppOnlyWhenExactlyThatIsInstalled) {
    std::vector<std::string> opened;
    System::SetUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    const EventBinding open{.type = "Vek.Stage.Platform", .call = "OpenSocialPage"};
    open.Invoke({});
    // Another package name does not count as the app, so the next opening still gives the web
    // page.
    phone.Call("install", {"ORG.EXAMPLE.SOCIAL"});
    open.Invoke({});
    phone.Call("install", {Platform::socialAppPackage});
    open.Invoke({});
    EXPECT_THAT(opened,
                testing::ElementsAre(Platform::socialPageUrl, Platform::socialPageUrl, Platform::socialPageLink));
}

}  // namespace
