#pragma once

#include <string>

#include "platform/core/object.h"

namespace Vek::Stage {

/// Links to other apps on an Android phone. Errors of the Java bridge reach the caller.
///
/// A desktop has no activity to ask: there no app counts as installed, and there is no store.
class Platform {
public:
    /// Opens this application's page in the store app. Throws NotSupportedError on a desktop.
    static void OpenAppMarket();

    /// The studio's page on a social network: on the web, and in that network's app, which has the last for its
    /// package.
    static inline std::string socialPageUrl = "https://social.example.org/last-tile";
    static inline std::string socialPageLink = "social://page/last-tile";
    static inline std::string socialAppPackage = "org.example.social";

    static void Describe(Core::TypeBuilder<Platform>& type);

private:
    static void openAPPinMarket(const std::string& appid);

    /// In the network's app if that is installed, else in the browser. A button reaches it through an event binding.
    static void OpenSocialPage();
    static bool JudgeHaveApp(const std::string& packageName);
};

}  // namespace Vek::Stage
