#pragma once

#include "platform/core/event.h"
#include "vek/stage/scene_singleton.h"

namespace Vek::Stage {

/// Lets plain objects hear that the application is leaving.
class AppCallBack : public SceneSingleton<AppCallBack> {
public:
    Core::Event<> onAppPause;  ///< On going to the background, not on coming back.
    Core::Event<> onAppQuit;

    static void Describe(Core::TypeBuilder<AppCallBack>& type);

protected:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

}  // namespace Vek::Stage
