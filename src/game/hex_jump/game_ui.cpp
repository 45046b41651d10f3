/*
 * Keeps the count of those left in step with the round and shows the player's result. On
 * beginning, the window subscribes to the controller's death event, and each such event updates
 * and flashes the count. The event that carries the player also sets rank_, which decides the
 * picture or label, the win or lose event and the later reward. The controller must have spawned
 * its characters by then, as the first count is read from its list.
 */
#include "game/hex_jump/game_ui.h"

#include <fmt/core.h>

#include "game/hex_jump/hex_jump_game_ctrl.h"
#include "game/settings/game_reward_view.h"
#include "game/shell/game_manager.h"
#include "game/shell/game_ui_manager.h"
#include "platform/animation/tweens.h"

namespace Game::HexJump {
namespace {

using namespace Engine;

constexpr float kFlashSeconds = 0.2F;
constexpr int kFlashPasses = 4;

}  // namespace

void GameUI::OnActivate() {
    winEffect->Owner().SetActive(false);
}

void GameUI::OnBegin() {
    HexJumpGameCtrl& round = *HexJumpGameCtrl::Ins;
    // Subscribed here and not in OnCreate: this window is created before the controller, so
    // HexJumpGameCtrl::Ins is not yet set at that point.
    round.OnCharacterDeath.Add(this, &GameUI::Ins_OnCharacterDeath);
    ShowCount(round.CountInPlay());
}

void GameUI::Announce(SpecialEventType eventType) {
    if (Ins) Ins->ShowTextAnim(eventType);
}

void GameUI::ShowTextAnim(SpecialEventType eventType) {
    const std::string remark = SpecialEventSetting::Ins().GetRandomMsg(eventType);
    // Switched off first, because the animation plays on activation and a remark still on screen
    // would not start it again.
    textAnimTemplate->Owner().SetActive(false);
    textAnimTemplate->SetText(remark);
    textAnimTemplate->Owner().SetActive(true);
}

void GameUI::Ins_OnCharacterDeath(const Ref<SceneObject>& obj) {
    const HexJumpGameCtrl& round = *HexJumpGameCtrl::Ins;
    // The fallen character is still in the list, so 1 comes off here but not from the rank. If the
    // player falls while 7 are in play, the label counts 6 and the rank is 7.
    ShowCount(round.CountInPlay() - 1);
    FlashCount();
    if (obj != round.Player) return;
    rank_ = round.CountInPlay();
    ShowResult();
}

void GameUI::ShowCount(int left) {
    cur_rank_lab->SetText(fmt::format("{}/{}", left, HexJumpGameCtrl::Ins->AICount + 1));
}

void GameUI::FlashCount() {
    // Rewinding before killing gives the label its own colour back; a flash killed halfway would
    // leave it tinted, and the next one would start from that tint.
    Tweens::RewindAll(cur_rank_lab);
    Tweens::KillAll(cur_rank_lab);
    Tweens::ColorTo(cur_rank_lab, Color::Red(), kFlashSeconds)
        .Loops(kFlashPasses, LoopStyle::BackAndForth)
        .OnDone([label = cur_rank_lab] { Tweens::RewindAll(label); });
}

void GameUI::ShowResult() {
    // With three pictures, rank 3 takes rank_imgs[2] and rank 4 goes to the label.
    if (std::ssize(rank_imgs) < rank_) {
        final_rank_lab->Owner().SetActive(true);
        final_rank_lab->SetText(fmt::format("{}th", rank_));
    } else {
        final_rank_img->Owner().SetActive(true);
        final_rank_img->SetSprite(rank_imgs[rank_ - 1]);
    }
    backBtn->Owner().SetActive(true);

    const bool won = rank_ <= HexJumpGameCtrl::kWinningPlaces;
    winEffect->Owner().SetActive(won);
    (won ? onWin : onLose).Raise();
}

void GameUI::ShowReward() {
    // The rank is tested first, so a call made while the player is still in does not use up the
    // single showing.
    if (rank_ == 0 || std::exchange(rewarded_, true)) return;
    GameUIManager::Ins->ShowView(rewardView, RoundResult{rank_});
}

void GameUI::ReStart() {
    GameManager::Restart();
}

void GameUI::Describe(Core::TypeBuilder<GameUI>& type) {
    type.Name("Game.HexJump.GameUI").Base<Behaviour>();
    type.Field("joystick", &GameUI::joystick);
    type.Field("textAnimTemplate", &GameUI::textAnimTemplate);
    type.Field("cur_rank_lab", &GameUI::cur_rank_lab);
    type.Field("final_rank_lab", &GameUI::final_rank_lab);
    type.Field("final_rank_img", &GameUI::final_rank_img);
    type.Field("rank_imgs", &GameUI::rank_imgs);
    type.Field("backBtn", &GameUI::backBtn);
    type.Field("winEffect", &GameUI::winEffect);
    type.Field("rewardView", &GameUI::rewardView);
    type.Field("onWin", &GameUI::onWin);
    type.Field("onLose", &GameUI::onLose);
    type.Method("ShowTextAnim", &GameUI::ShowTextAnim, {"eventType"});
    type.Method("ShowReward", &GameUI::ShowReward);
    type.Method("ReStart", &GameUI::ReStart);
}
REGISTER_TYPE(GameUI);

}  // namespace Game::HexJump
