#pragma once

#include <vector>

#include "game/settings/single_setting.h"

namespace Game {

/// A bracket of places and what it earns.
struct RewardData {
    int maxRank = 0;          ///< The worst place that it covers.
    float rewardPrecent = 0;  ///< The share of a full reward bar.

    static void Describe(Core::TypeBuilder<RewardData>& type);
};

struct RewardSetting {
    /// The first bracket that covers `rank`, else the last; all zero without any.
    RewardData GetRewardData(int rank) const;

    std::vector<RewardData> rewardDatas;  ///< By ascending `maxRank`.

    static void Describe(Core::TypeBuilder<RewardSetting>& type);
};

/// A stretch of the overall ranking, and how a round scores there.
struct RankSection {
    int maxRank = 0;
    float sa0 = 0;  ///< The score for a place in the first ten.
    float sa1 = 0;  ///< The score for any other.
    std::vector<int> segment;

    static void Describe(Core::TypeBuilder<RankSection>& type);
};

struct RankSetting {
    /// The first section that covers `curRank`, else the last; all zero without any.
    RankSection GetRankSections(int curRank) const;

    /// The overall rank that follows from `totleRank` after a round that ended in place `rank`.
    int CalculateNewRank(int totleRank, int rank) const;

    int FactorK = 0;                        ///< How far one round's score moves the overall rank.
    std::vector<RankSection> rankSections;  ///< By ascending `maxRank`.

    static void Describe(Core::TypeBuilder<RankSetting>& type);
};

/// The tables of rewards and ranks.
class GameSetting : public SingleSetting<GameSetting> {
public:
    RewardSetting rewardSetting;
    RankSetting rankSetting;

    static void Describe(Core::TypeBuilder<GameSetting>& type);
};

}  // namespace Game
