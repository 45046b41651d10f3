#pragma once

#include "platform/canvas/button.h"
#include "platform/canvas/slider.h"
#include "vek/stage/ui/ui_window.h"

namespace Game {

/// A ViewData for GameRewardView. Any described type with a `Rank` serves as well.
struct RoundResult {
    int Rank = 0;  ///< The player's place, from 1.

    static void Describe(Core::TypeBuilder<RoundResult>& type);
};

/// The window that adds a round's reward to the bar. A full bar pays one unit of currency and starts again from 0.
class GameRewardView : public Vek::Stage::UI::UIWindow {
public:
    /// Fills the bar for a second, stores the outcome and then offers `nexBtn`. Throws MissingMemberError when ViewData
    /// has no `Rank`.
    void OnShow() override;

    Core::Ref<Engine::Slider> slider;  ///< From 0 to 1.
    Core::Ref<Engine::Button> nexBtn;  ///< Starts the next round.
    Engine::BoundEvent<> onFull;       ///< The bar has paid out.

    static void Describe(Core::TypeBuilder<GameRewardView>& type);

protected:
    void OnCreate() override;

private:
    void Grant(float progress);
    void PlayNext();
};

}  // namespace Game
