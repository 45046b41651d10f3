/*
 * Plays a round's reward into the bar and books it when the animation ends. OnShow reads the
 * stored progress, looks up the reward for the place in ViewData and tweens the slider to the sum.
 * Only when the tween is done does Grant write to GameModel and the button appear, so the next
 * round cannot be started from here before the reward is stored.
 */
#include "game/settings/game_reward_view.h"

#include <algorithm>

#include "game/settings/game_model.h"
#include "game/settings/game_setting.h"
#include "game/shell/game_manager.h"
#include "platform/animation/tweens.h"
#include "platform/core/convert.h"
#include "platform/core/number.h"

namespace Game {
namespace {

using Engine::Slider;

constexpr float kFillSeconds = 1;
constexpr float kFull = 1;

int RankOf(const Core::Value& payload) {
    // The member is found by name at run time, which lets unrelated types serve as payload. A null
    // payload ends in the same exception as a missing member.
    const Core::DataMember* rank = payload.IsNull() ? nullptr : payload.GetType()->FindDataMember("Rank");
    if (!rank) throw Core::MissingMemberError("The reward window's data has no member 'Rank'");
    return Core::Convert::To<int>(rank->Get(payload));
}

}  // namespace

void GameRewardView::OnCreate() {
    UIWindow::OnCreate();
    nexBtn->onClick.Add(this, &GameRewardView::PlayNext);
}

void GameRewardView::OnShow() {
    UIWindow::OnShow();
    nexBtn->Owner().SetActive(false);
    const float progress = GameModel::Ins().reward_percent->Value();
    slider->SetValue(progress);

    const RewardData reward = GameSetting::Ins().rewardSetting.GetRewardData(RankOf(ViewData));
    // Capped at a full bar, and any surplus is lost: 0.8 + 0.3 gives 1, not 1.1.
    const float target = std::min(progress + reward.rewardPrecent, kFull);
    Engine::Tweens::To(slider, &Slider::Value, &Slider::SetValue, target, kFillSeconds).OnDone([this, target] {
        Grant(target);
        nexBtn->Owner().SetActive(true);
    });
}

void GameRewardView::Grant(float progress) {
    GameModel& model = GameModel::Ins();
    // The exact comparison works because std::min hands back `kFull` itself once the sum reaches
    // it.
    if (progress != kFull) return model.reward_percent->SetValue(progress);
    model.reward_percent->SetValue(0);
    model.currency->SetValue(Core::Number::WrapAdd(model.currency->Value(), 1));
    onFull.Raise();
}

void GameRewardView::PlayNext() {
    Close();
    GameManager::Restart();
}

void RoundResult::Describe(Core::TypeBuilder<RoundResult>& type) {
    type.Name("Game.RoundResult");
    // RankOf searches for this exact string, so the two must change together.
    type.Field("Rank", &RoundResult::Rank);
}
REGISTER_TYPE(RoundResult);

void GameRewardView::Describe(Core::TypeBuilder<GameRewardView>& type) {
    type.Name("Game.GameRewardView").Base<UIWindow>();
    type.Field("slider", &GameRewardView::slider);
    type.Field("nexBtn", &GameRewardView::nexBtn);
    type.Field("onFull", &GameRewardView::onFull);
}
REGISTER_TYPE(GameRewardView);

}  // namespace Game
