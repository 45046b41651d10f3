/*
 * Opens store and social pages, going through the Java bridge for whatever needs Android. Both
 * bridge methods first ask for the current activity, and its absence marks a desktop: opening the
 * store then throws, while the search for an app just answers no.
 */
#include "vek/stage/platform.h"

#include "platform/host/java.h"
#include "platform/host/system.h"
#include "platform/scene/loop.h"

namespace Vek::Stage {

using namespace Engine;

void Platform::OpenAppMarket() {
    openAPPinMarket(Loop::Current().Project().id);
}

void Platform::openAPPinMarket(const std::string& appid) {
    const JavaObject& activity = Java::CurrentActivity();
    if (!activity) throw Core::NotSupportedError("This system has no app store");
    const JavaObject address = JavaClass("java.lang.String").New({"market://details?id=" + appid});
    const auto uri = JavaClass("android.net.Uri").CallStatic<JavaObject>("parse", {address});
    const JavaClass intent("android.content.Intent");
    // A view intent names no app; Android picks one that handles market links.
    activity.Call("startActivity", {intent.New({intent.GetStatic<JavaObject>("ACTION_VIEW"), uri})});
}

void Platform::OpenSocialPage() {
    // The link with the app's own scheme is used only when the app is there to open it; the web
    // address works without it.
    System::OpenUrl(JudgeHaveApp(socialAppPackage) ? socialPageLink : socialPageUrl);
}

bool Platform::JudgeHaveApp(const std::string& packageName) {
    const JavaObject& activity = Java::CurrentActivity();
    if (!activity) return false;
    constexpr int kNoFlags = 0;
    const auto installed =
        activity.Call<JavaObject>("getPackageManager").Call<JavaObject>("getInstalledPackages", {kNoFlags});
    for (int index = 0, count = installed.Call<int>("size"); index < count; ++index) {
        // The whole package name has to match, upper and lower case included.
        if (installed.Call<JavaObject>("get", {index}).Get<std::string>("packageName") == packageName) return true;
    }
    return false;
}

void Platform::Describe(Core::TypeBuilder<Platform>& type) {
    type.Name("Vek.Stage.Platform");
    type.Method("OpenAppMarket", &Platform::OpenAppMarket);
    // Registered although it is private, since an event binding finds it by name.
    type.Method("OpenSocialPage", &Platform::OpenSocialPage).Private();
}
REGISTER_TYPE(Platform);

}  // namespace Vek::Stage
