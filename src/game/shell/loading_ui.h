#pragma once

#include <memory>

#include "platform/assets/async_load.h"
#include "platform/canvas/slider.h"
#include "vek/stage/event_behaviour.h"

namespace Game {

/// A bar that follows a scene load.
class LoadingUI : public Vek::Stage::EventBehaviour {
public:
    /// Activates its object until the load is done.
    void Show(std::shared_ptr<Engine::AsyncLoad> async);

    Core::Ref<Engine::Slider> load_slider;  ///< From 0 to 1.

    static void Describe(Core::TypeBuilder<LoadingUI>& type);

protected:
    void OnFrame() override;

private:
    std::shared_ptr<Engine::AsyncLoad> asyncOperation;
};

}  // namespace Game
