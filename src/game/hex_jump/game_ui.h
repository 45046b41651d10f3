#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/hex_jump/special_event_setting.h"
#include "game/input/variable_joystick.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "vek/stage/effect_controller.h"

namespace Game::HexJump {

/// The mode's window: the joystick, remarks on what befalls the player, the count of those left, and the result.
/// It comes before the controller in the scene, which looks for its joystick when it is created.
class GameUI : public Engine::Behaviour {
public:
    /// The window of the loaded scene.
    static inline Core::Ref<GameUI> Ins;

    /// ShowTextAnim on that window, if there is one.
    static void Announce(SpecialEventType eventType);

    /// Shows a random remark on the event, in place of the one before.
    void ShowTextAnim(SpecialEventType eventType);

    /// Opens `rewardView` for the player's rank through the GameUIManager: once, and not before the player is out.
    void ShowReward();

    /// Starts a new round.
    void ReStart();

    /// The player's place; 0 while the player is in.
    int rank() const { return rank_; }

    Core::Ref<VariableJoystick> joystick;
    Core::Ref<Engine::Text> textAnimTemplate;  ///< The remark. Its object animates itself whenever it is activated.
    Core::Ref<Engine::Text> cur_rank_lab;      ///< Such as "7/20".

    /// The result. A rank that has a picture shows on the image, and any other on the label.
    Core::Ref<Engine::Text> final_rank_lab;
    Core::Ref<Engine::Image> final_rank_img;
    std::vector<std::shared_ptr<Engine::Sprite>> rank_imgs;  ///< From first place on.
    Core::Ref<Engine::Button> backBtn;
    Core::Ref<Vek::Stage::EffectController> winEffect;
    std::string rewardView = "Reward";

    /// One of these is raised when the player is out, for the scene's own panels and sounds.
    Engine::BoundEvent<> onWin;
    Engine::BoundEvent<> onLose;

    static void Describe(Core::TypeBuilder<GameUI>& type);

protected:
    void OnCreate() override { Ins = this; }
    void OnActivate() override;
    void OnBegin() override;

private:
    void Ins_OnCharacterDeath(const Core::Ref<Engine::SceneObject>& obj);
    void ShowCount(int left);
    void FlashCount();
    void ShowResult();

    int rank_ = 0;
    bool rewarded_ = false;
};

}  // namespace Game::HexJump
