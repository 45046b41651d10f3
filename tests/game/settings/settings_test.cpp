/*
 * Tests the settings that are loaded from assets, the formulas on them, and the reward view that
 * uses them. The setting tests write an asset and read it back through Ins, or build a setting
 * directly and call its functions. The view tests set up progress and currency in GameModel, open
 * the view with a payload and follow its bar as time passes.
 */
#include "game/settings/game_model.h"
#include "game/settings/game_reward_view.h"
#include "game/settings/game_setting.h"
#include "game/settings/name_setting.h"
#include "game/shell/game_ui_manager.h"
#include "platform/canvas/text.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;

using SettingTest = EngineTest;

TEST_F(SettingTest, LoadsOnceAndTriesAgainAfterAFailure) {
    WriteAsset("Setting/NameSetting.yaml", "{$type: NameSetting, names: 3}");
    EXPECT_THROW(NameSetting::Ins(), AssetError);
    WriteAsset("Setting/NameSetting.yaml", "{$type: NameSetting, nameAsset: 'Pip, Bolt,'}");
    // The text is split at the commas and nothing is trimmed: the blank before Bolt stays, and the
    // comma at the end gives an empty name.
    EXPECT_THAT(NameSetting::Ins().names, ElementsAre("Pip", " Bolt", ""));
    EXPECT_THAT(NameSetting::Ins().names, testing::Contains(NameSetting::Ins().GetRandomName()));
    // One line for each attempt to load, the failed one and the good one. The further calls of Ins
    // add none.
    EXPECT_THAT(log.Messages(Core::LogLevel::Info), ElementsAre("Init NameSetting", "Init NameSetting"));
    EXPECT_EQ(NameSetting().GetRandomName(), "null");
}

TEST_F(SettingTest, MissingOneIsAnError) {
    struct Unwritten : SingleSetting<Unwritten> {};
    EXPECT_THROW(Unwritten::Ins(), AssetError);
}

TEST(RewardSettingTest, TakesTheFirstBracketThatCoversTheRankElseTheLast) {
    const RewardSetting setting{{{3, 1}, {10, 0.5F}, {100, 0.1F}}};
    // A bracket includes its own maxRank, so rank 3 still falls in the first one and 4 in the
    // second. 101 is beyond them all and gets the last.
    for (const auto& [rank, bracket] : {std::pair(1, 3), {3, 3}, {4, 10}, {101, 100}}) {
        EXPECT_EQ(setting.GetRewardData(rank).maxRank, bracket);
    }
    // Without brackets the result is a zero reward, not an error.
    EXPECT_EQ(RewardSetting().GetRewardData(1).rewardPrecent, 0);
}

TEST(RankSettingTest, NewRankUsesTheExactQuotient) {
    const RankSetting setting{.FactorK = 100, .rankSections = {{50, 1, 0.25F, {}}, {200, 2, 0.5F, {}}}};
    // The result is rounded to the nearest whole number: the second line comes to about 80.7 and
    // gives 81. A second argument of 10 counts as 1, while 11 takes the 0.25 of the section. Rank
    // 300 lies beyond both sections and uses the last one.
    EXPECT_EQ(setting.CalculateNewRank(50, 10), 4);     // 50 - (1 - 0.640) * 100 - 10
    EXPECT_EQ(setting.CalculateNewRank(50, 11), 81);    // 50 - (0.25 - 0.667) * 100 - 11
    EXPECT_EQ(setting.CalculateNewRank(300, 20), 321);  // 300 - (0.5 - 0.909) * 100 - 20
}

class RewardViewTest : public EngineTest {
protected:
    // Written before the first use of the setting, because it is loaded once and then kept.
    RewardViewTest() {
        WriteAsset("Setting/GameSetting.yaml",
                   "{$type: GameSetting, rewardSetting: {rewardDatas: [[1, 0.5], [2, 0.3]]}}");
    }

    Ref<GameRewardView> Open(float progress, const Core::Value& payload) {
        LoadSceneText(R"(
objects:
  - components: [Canvas, GameUIManager: {UIRoot: $self, mask: $self/Mask}]
    children: [{name: Mask, components: [Canvas: {overrideSorting: true}, Image]}]
)");
        // Set before the view opens, and anew on each call, so that one case does not carry over
        // into the next.
        GameModel::Ins().reward_percent->SetValue(progress);
        GameModel::Ins().currency->SetValue(7);
        GameUIManager::Ins->ShowView("Reward", payload);
        Step();
        return GameUIManager::Ins->CurrentWindow().As<GameRewardView>();
    }
};

TEST_F(RewardViewTest, FillsTheBarAndPaysWhenItIsFull) {
    const struct {
        float before;
        int rank;
        float shown;
        float stored;
        // Rank 2 adds 0.3 and rank 1 adds 0.5. So 0.2 becomes 0.5 and pays nothing, while 0.5
        // becomes 1, which pays one coin and empties the store. 0.7 would come to 1.2, but the bar
        // stops at 1 and the rest is lost.
        const char* currency;
    } cases[] = {{0.2F, 2, 0.5F, 0.5F, "7"}, {0.5F, 1, 1, 0, "8"}, {0.7F, 1, 1, 0, "8"}};
    for (const auto& [before, rank, shown, stored, currency] : cases) {
        const Ref<GameRewardView> view = Open(before, RoundResult{rank});
        Play(0.5s);
        EXPECT_THAT(view->slider->Value(), testing::AllOf(testing::Gt(before), testing::Lt(shown)));
        EXPECT_FALSE(view->nexBtn->IsActive());
        // The model keeps its old value while the bar is still moving; it changes once the bar has
        // arrived.
        EXPECT_EQ(GameModel::Ins().reward_percent->Value(), before);
        Play(1s);
        EXPECT_FLOAT_EQ(view->slider->Value(), shown);
        EXPECT_TRUE(view->nexBtn->IsActive());
        EXPECT_FLOAT_EQ(GameModel::Ins().reward_percent->Value(), stored);
        EXPECT_EQ(Find<Text>("Amount")->GetText(), currency);
    }
}

TEST_F(RewardViewTest, PayloadWithoutARankEarnsNothing) {
    // Neither an empty payload nor a bare number holds a rank. The view reports it once, leaves
    // the bar alone and does not offer the button.
    for (const Core::Value& payload : {Core::Value(), Core::Value(3)}) {
        const Ref<GameRewardView> view = Open(0.25F, payload);
        Play(2s);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'Rank'")));
        EXPECT_EQ(view->slider->Value(), 0.25F);
        EXPECT_FALSE(view->nexBtn->IsActive());
    }
}

}  // namespace
}  // namespace Testing
