/*
 * Plays whole rounds of hex-jump, from the title screen to the result window, and checks what the
 * player gets to see: cameras, countdown, ranks, medals, rewards and buttons. Characters are
 * knocked out by dropping them rather than by waiting for tiles to crumble, which makes the
 * finishing order certain. Time is moved on by fixed amounts chosen to land between two events, so
 * changing a duration in the arena can shift several checks.
 */
#include <set>

#include "game/hex_jump/autopilot.h"
#include "game/hex_jump/hex_jump_fixture.h"
#include "game/settings/game_model.h"
#include "game/settings/game_reward_view.h"
#include "game/shell/game_ui_manager.h"
#include "platform/assets/scenes.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/text_label.h"
#include "platform/scene/time.h"
#include "support/is_near.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::GameModel;
using testing::ElementsAre;
using testing::HasSubstr;

class RoundTest : public HexJumpTest {
protected:
    /// Takes out rivals until the player's fall earns that rank, and then the player.
    void FinishAs(int rank) {
        while (Round().CountInPlay() > rank) Drop(Rival());
        // The player's rank is the number still in play at the moment of the fall, the player
        // included.
        Drop(Hero());
        // Gives the result window time to appear.
        Play(1.2s);
    }

    static VirtualCamera* LiveCamera() { return Camera::Main()->GetComponent<CameraRig>()->Live().Get(); }
    static TextLabel& NameOf(const Runner& runner) { return *runner.GetComponentInChildren<TextLabel>(); }
};

TEST_F(RoundTest, EveryoneStartsOnAnOwnTileFacingTheCentre) {
    EnterFromTitle();
    Play(1s);
    // The centre counts as taken from the start, so a character placed there would fail the check
    // below.
    std::set<std::string> taken{"(0, 0)"};
    for (const Ref<SceneObject>& character : Round().characters) {
        const Vector3 position = character->GetTransform().Position();
        EXPECT_TRUE(taken.insert(Round().hexGrid->FromPosition(position).ToString()).second);
        EXPECT_NEAR(position.y, TopTile({0, 0})->GetTransform().Position().y, 0.01);
        EXPECT_TRUE(IsNear(character->GetTransform().Forward(), Vector3(-position.x, 0, -position.z).Normalized()));
    }
    EXPECT_EQ(Round().Player, Round().characters.back());
    EXPECT_EQ(Window().cur_rank_lab->GetText(), "20/20");
    EXPECT_EQ(NameOf(Hero()).GetText(), "YOU");
    EXPECT_NE(NameOf(Rival()).GetText(), "YOU");
    EXPECT_LT(Angle(NameOf(Rival()).GetTransform().Rotation(), Camera::Main()->GetTransform().Rotation()), 2);
}

TEST_F(RoundTest, FlightAndCountDownComeBeforeAnyoneMoves) {
    EnterFromTitle();
    const Text& label = *Round().countdown_lab;
    // The camera flight lasts about 5 seconds. Looking at 4.9 and then 5.5 puts the later checks
    // in the middle of each countdown second, clear of the changes.
    Play(4.9s);
    EXPECT_FALSE(label.IsEnabled());
    EXPECT_EQ(LiveCamera(), Round().startAnimCamera.Get());

    Play(0.6s);
    EXPECT_EQ(LiveCamera(), Round().playerCamera.Get());
    const Vector3 start = Hero().GetTransform().Position();
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_EQ(label.GetText(), number);
        EXPECT_TRUE(IsNear(Hero().GetTransform().Position(), start));
        // Waiting must not use up the tile: the collapse begins only after the characters are
        // released.
        EXPECT_FALSE(TopTile(Round().hexGrid->FromPosition(start))->IsDestroying());
        EXPECT_FALSE(Window().joystick->IsActive());
        Play(1s);
    }
    EXPECT_EQ(label.GetText(), "Start!");
    EXPECT_TRUE(Window().joystick->IsActive());
    // Nobody has touched the joystick, so the player runs forward without input.
    EXPECT_GT(Distance(Hero().GetTransform().Position(), start), 0.2);
    Play(0.7s);
    EXPECT_FALSE(label.IsEnabled());
    EXPECT_EQ(NameOf(Hero()).color.a, 0);
}

TEST_F(RoundTest, FallenRivalsAreCountedAndThenRemoved) {
    LoadArena(10);
    Step();
    // Read before anyone falls, while the label still has its resting colour.
    const Color calm = Window().cur_rank_lab->GetColor();
    // Both are looked up before the first fall, because the list shifts when a character drops out
    // and Rival(1) would then be someone else.
    const Ref<Runner> loser = Rival(0);
    const Ref<Runner> winner = Rival(1);
    Drop(*loser);
    EXPECT_EQ(Window().cur_rank_lab->GetText(), "10/11");
    Play(0.2s);
    EXPECT_LT(Window().cur_rank_lab->GetColor().g, 0.1);
    // Falls while the label is still red from the first loss, so the second flash starts in the
    // middle of the first.
    Drop(*winner);
    EXPECT_EQ(Window().cur_rank_lab->GetText(), "9/11");

    Play(1s);
    EXPECT_EQ(Window().cur_rank_lab->GetColor(), calm) << "a flash that interrupts another must not leave it red";
    // Of eleven, the first to fall takes place 11 and loses, and the next takes place 10, the
    // lowest that still wins.
    EXPECT_EQ(AnimationOf(*loser), "Lose");
    EXPECT_EQ(AnimationOf(*winner), "Win");
    // Zero means that the player has no rank yet.
    EXPECT_EQ(Window().rank(), 0);
    Play(2.1s);
    EXPECT_FALSE(loser || winner);
}

TEST_F(RoundTest, OfTwoWhoFallTogetherTheLaterSpawnedIsOutFirst) {
    LoadArena(1, "size: 2");
    Step();
    // Both are put below the height at which a character is out, so the next frame finds them
    // together. The player was spawned last, is counted out first and gets rank 2 of 2.
    Rival().GetTransform().SetPosition({0, 0.9F, 0});
    Hero().GetTransform().SetPosition({2, 0.9F, 0});
    Step();
    EXPECT_EQ(Window().rank(), 2);
    EXPECT_EQ(Window().cur_rank_lab->GetText(), "0/2");
}

TEST_F(RoundTest, ResultShowsAMedalOrThePlace) {
    struct Case {
        int rank;
        std::string shown;
        bool won;
    };
    for (const Case& c : {Case{1, "Medal1", true}, {3, "Medal3", true}, {10, "10th", true}, {11, "11th", false}}) {
        SCOPED_TRACE(c.shown);
        // With one rival fewer than the rank, the field is already the right size and FinishAs has
        // only the player to drop. Size 3 has 18 tiles besides the centre, enough for eleven
        // characters.
        LoadArena(c.rank - 1, "size: 3");
        PlayToStart();
        FinishAs(c.rank);
        const Game::HexJump::GameUI& window = Window();
        // Exactly one of the two is shown: the picture for the first three places, the text for
        // the others.
        ASSERT_NE(window.final_rank_img->IsActive(), window.final_rank_lab->IsActive());
        if (c.rank <= 3) {
            ASSERT_TRUE(window.final_rank_img->GetSprite());
            EXPECT_EQ(window.final_rank_img->GetSprite()->Name(), c.shown);
        } else {
            EXPECT_EQ(window.final_rank_lab->GetText(), c.shown);
        }
        EXPECT_EQ(window.winEffect->IsActive(), c.won);
        EXPECT_EQ(AnimationOf(Hero()), c.won ? "Win" : "Lose");
        EXPECT_TRUE(Find<AudioSource>("Result")->IsPlaying());
        EXPECT_TRUE(window.backBtn->IsActive());
        EXPECT_FALSE(window.joystick->IsActive());
        EXPECT_EQ(LiveCamera(), Round().gameEndCamera.Get());
    }
}

TEST_F(RoundTest, ButtonsRestartAndLeadHomeOnEveryScreenShape) {
    for (const auto& [width, height] : {std::pair(1280, 720), {2400, 1080}, {720, 1560}}) {
        Screen::SetSize(width, height);
        EnterFromTitle();
        const Ref<SceneObject> firstPlayer = Round().Player;
        // With all twenty still in play no rival is dropped, and the player is the first one out.
        FinishAs(20);
        ClickOn("Again");
        // The old player is gone, so the button has started a new round and not just closed the
        // window.
        EXPECT_FALSE(firstPlayer);
        PlayToStart();
        EXPECT_EQ(Window().cur_rank_lab->GetText(), "20/20");
        ClickOn("Home");
        EXPECT_EQ(Scenes::CurrentName(), "Title");
    }
}

TEST_F(RoundTest, RewardIsPaidOnceARoundAndOutlastsTheRun) {
    EnterFromTitle();
    Window().ShowReward();
    FinishAs(20);
    EXPECT_FALSE(GameUIManager::Ins->CurrentWindow()) << "there is no reward while the player is in";
    ClickOn("Collect");
    Play(1.5s);
    GameUIManager::Ins->Back();
    // The reward for this round has been collected, so asking again must add nothing and the total
    // stays at 0.125.
    Window().ShowReward();
    Play(1.5s);
    EXPECT_EQ(GameModel::Ins().reward_percent->Value(), 0.125F);

    // One step short of full. The first round below adds 0.125 and completes the reward, and the
    // second leaves 0.125 on the new one. Eighths are exact in a float, so comparing with
    // EXPECT_EQ is sound.
    GameModel::Ins().reward_percent->SetValue(0.875F);
    Window().ReStart();
    for (int round = 0; round < 2; ++round) {
        Step();
        FinishAs(20);
        ClickOn("Collect");
        Play(1.5s);
        ClickOn("Next");
        EXPECT_EQ(Window().rank(), 0);
    }

    // From here on the values can only come from what was saved.
    RestartLoop();
    Scenes::LoadNow("Boot");
    Play(1s);
    EXPECT_EQ(Find<Text>("Amount")->GetText(), "1");
    EXPECT_EQ(GameModel::Ins().reward_percent->Value(), 0.125F);
    EXPECT_EQ(GameModel::Ins().rank->Value(), 100);
}

TEST_F(RoundTest, CrowdIsCutToTheFreeTiles) {
    LoadArena(19, "size: 2");
    // Size 2 has seven tiles, and the centre stays free, which leaves six. The cut must fall on
    // the rivals, as the player still has to be there.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("room for 6 characters, not 20")));
    PlayToStart();
    EXPECT_EQ(Window().cur_rank_lab->GetText(), "6/6");
    EXPECT_TRUE(Hero().IsPlayer());
}

TEST_F(RoundTest, GridWithoutRoomGivesOneClearError) {
    for (const auto& [grid, error] :
         {std::pair("cellMats: []", "no floor"), {"size: 0", "no centre tile"}, {"size: 1", "no tile to start on"}}) {
        LoadArena(5, grid);
        // Runs past the flight and the countdown, so a later step that stumbled over the missing
        // round would add a second error.
        Play(10s);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

}  // namespace
}  // namespace Testing
