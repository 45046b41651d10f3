/*
 * Show stores a load and activates the object. From then on OnFrame copies the progress to the
 * slider, and once the load is done it deactivates the object and lets go of the load.
 */
#include "game/shell/loading_ui.h"

namespace Game {

void LoadingUI::Show(std::shared_ptr<Engine::AsyncLoad> async) {
    // Emptied before the object appears, so the full bar of an earlier load is not seen.
    load_slider->SetValue(0);
    asyncOperation = std::move(async);
    Owner().SetActive(true);
}

void LoadingUI::OnFrame() {
    if (!asyncOperation) return;
    load_slider->SetValue(asyncOperation->Progress());
    if (!asyncOperation->IsDone()) return;
    Owner().SetActive(false);
    asyncOperation = nullptr;
}

void LoadingUI::Describe(Core::TypeBuilder<LoadingUI>& type) {
    type.Name("Game.LoadingUI").Base<EventBehaviour>();
    type.Field("load_slider", &LoadingUI::load_slider);
    type.Method("Show", &LoadingUI::Show, {"async"});
}
REGISTER_TYPE(LoadingUI);

}  // namespace Game
