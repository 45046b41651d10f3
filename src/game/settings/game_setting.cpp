/*
 * Looks up rewards and rank sections in tables, and works out the overall rank after a round. Both
 * tables share one search, which depends on their ascending order. A lower overall rank is better,
 * so a good score is subtracted from it.
 */
#include "game/settings/game_setting.h"

#include <cmath>

#include "foundation/util/ilist_extension.h"
#include "platform/core/number.h"

namespace Game {
namespace {

constexpr int kLastGoodPlace = 10;
constexpr float kRankSpread = 400;

// Takes the first bracket whose `maxRank` is not below the rank: with limits 3 and 10, place 3
// gets the first, and places 4 and 12 the second.
template <class Bracket>
Bracket Covering(const std::vector<Bracket>& brackets, int rank) {
    for (const Bracket& bracket : brackets) {
        if (bracket.maxRank >= rank) return bracket;
    }
    return Tarn::Util::IListExtension::Last(brackets);
}

}  // namespace

RewardData RewardSetting::GetRewardData(int rank) const {
    return Covering(rewardDatas, rank);
}

RankSection RankSetting::GetRankSections(int curRank) const {
    return Covering(rankSections, curRank);
}

int RankSetting::CalculateNewRank(int totleRank, int rank) const {
    const auto place = static_cast<float>(rank);
    // Grows with the place from about 0.5 towards 1: place 1 gives 0.501, place 20 gives 1 / (0.1
    // + 1) = 0.909.
    const float expected = 1 / (std::pow(10.0F, -(place * place) / kRankSpread) + 1);
    const RankSection section = GetRankSections(totleRank);
    // The section follows from the overall rank, but the choice of score within it from the
    // round's place.
    const float score = rank <= kLastGoodPlace ? section.sa0 : section.sa1;
    // From rank 100 with place 1, a score of 1 and a `FactorK` of 10: 100 - 0.499 * 10 - 1 =
    // 94.01, which rounds to 94.
    const float moved = static_cast<float>(totleRank) - (score - expected) * static_cast<float>(FactorK) - place;
    return Core::Number::Saturate<int>(Core::Number::RoundHalfEven(moved));
}

void RewardData::Describe(Core::TypeBuilder<RewardData>& type) {
    type.Name("Game.RewardData").ValueType();
    type.Field("maxRank", &RewardData::maxRank);
    type.Field("rewardPrecent", &RewardData::rewardPrecent);
}

void RewardSetting::Describe(Core::TypeBuilder<RewardSetting>& type) {
    type.Name("Game.RewardSetting");
    type.Field("rewardDatas", &RewardSetting::rewardDatas);
}

void RankSection::Describe(Core::TypeBuilder<RankSection>& type) {
    type.Name("Game.RankSection").ValueType();
    type.Field("maxRank", &RankSection::maxRank);
    type.Field("sa0", &RankSection::sa0);
    type.Field("sa1", &RankSection::sa1);
    type.Field("segment", &RankSection::segment);
}

void RankSetting::Describe(Core::TypeBuilder<RankSetting>& type) {
    type.Name("Game.RankSetting");
    type.Field("FactorK", &RankSetting::FactorK);
    type.Field("rankSections", &RankSetting::rankSections);
}

void GameSetting::Describe(Core::TypeBuilder<GameSetting>& type) {
    type.Name("Game.GameSetting").Base<SettingBase>();
    type.Field("rewardSetting", &GameSetting::rewardSetting);
    type.Field("rankSetting", &GameSetting::rankSetting);
}
REGISTER_TYPE(GameSetting);

}  // namespace Game
