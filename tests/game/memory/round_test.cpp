/*
 * Tests the course of the memory challenge: the phases of a round, the growing number of images,
 * who wins or fails, restarts, and settings or boards that cannot be used. The tests start the
 * scene, play to a status or through a round, and compare boards, texts and log lines with what
 * the controller reports. The seeded test at the end plays many games to their end and derives the
 * expected result from who fell.
 */
#include <set>

#include "game/hex_jump/autopilot.h"
#include "game/memory/memory_test.h"
#include "platform/canvas/text.h"
#include "platform/scene/time.h"
#include "support/allocations.h"

namespace Games::MemoryChallenge {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class MemoryRoundTest : public MemoryTest {
protected:
    static bool Shows(const Ref<ImageBoard>& board) {
        // A board counts as showing when it wears the material of its own image; turned over, it
        // wears another.
        return board->meshRenderer->SharedMaterial() == Game().materials.at(board->ImgIndex);
    }
    static int BoardsShowing() {
        const auto& boards = Boards();
        return static_cast<int>(std::count_if(boards.begin(), boards.end(), Shows));
    }
    static std::size_t ImagesInPlay() {
        std::set<int> images;
        for (const auto& board : Boards()) images.insert(board->ImgIndex);
        return images.size();
    }
};

TEST_F(MemoryRoundTest, ARoundFlashesThreeTimesShowsATargetAndDropsTheOtherBoards) {
    Start();
    std::vector<double> changes;
    // Counts from here on, so a round leaves four times: flashes, target, round end and ready.
    Game().OnStatusChange.Add([&](RoundStatus) { changes.push_back(Time::Now()); });
    PlayTo(RoundStatus::ShowPlatform);
    EXPECT_EQ(BoardsShowing(), 0);
    for (float showProb : {2.0F, 0.0F, 2.0F}) {
        // Set before the flash begins. A probability of 2 turns over all 16 boards and 0 none.
        Game().showProb = showProb;
        Play(Duration(Game().showImageTime / 2));
        EXPECT_EQ(BoardsShowing(), showProb > 1 ? 16 : 0);
        // The target board must not give anything away during the flashes.
        EXPECT_FALSE(Shows(Game().targetBoards[0]));
        // Stops 0.05 seconds early, so that the next probability is in place before the next flash
        // begins.
        Play(Duration(Game().showImageTime / 2 - 0.05));
    }

    PlayTo(RoundStatus::ShowTarget);
    EXPECT_EQ(BoardsShowing(), 0);
    for (const auto& board : Game().targetBoards)
        EXPECT_TRUE(Shows(board) && board->ImgIndex == Game().GetTargetIndex());

    PlayTo(RoundStatus::RoundEnd);
    for (const auto& board : Boards()) {
        // The boards with another image are gone, and those that stay reveal theirs.
        EXPECT_EQ(board->IsActive(), board->ImgIndex == Game().GetTargetIndex());
        EXPECT_EQ(Shows(board), board->IsActive());
    }

    PlayTo(RoundStatus::Ready);
    for (const auto& board : Boards()) EXPECT_TRUE(board->IsActive() && !Shows(board));
    ASSERT_EQ(changes.size(), 4U);
    // The first time can be compared with readyTime itself because the clock starts again with the
    // loop.
    EXPECT_NEAR(changes[0], Game().readyTime, 0.04);
    EXPECT_NEAR(changes[1] - changes[0], 3 * Game().showImageTime, 0.1);
    EXPECT_NEAR(changes[2] - changes[1], Game().chooseTime, 0.04);
    EXPECT_NEAR(changes[3] - changes[2], 5, 0.04);
    EXPECT_LT(changes[3], 30);
}

TEST_F(MemoryRoundTest, EachRoundAddsAnImageWhileTwoRolesAreLeft) {
    SetRivals(kSureRival);
    Start();
    // Both roles choose rightly, so nobody goes out and the game continues. The images grow by one
    // a round and stay at six.
    for (std::size_t images : {2, 3, 4, 5, 6, 6}) {
        PlayRound(true);
        EXPECT_EQ(ImagesInPlay(), images);
    }
    EXPECT_TRUE(Game().IsGaming());
    EXPECT_EQ(TimesLogged("Super Memory"), 6);
    EXPECT_EQ(Find<Text>("Round")->GetText(), "Round 7");
}

TEST_F(MemoryRoundTest, TheLastOneStandingWinsAndRestartsWithThePooledRoles) {
    SetRivals(std::string(kWrongRival) + "," + kWrongRival);
    Start();
    // A copy, because Roles() shrinks as roles go out.
    const auto roles = Game().Roles();
    PlayRound(true);
    Play(1s);
    EXPECT_FALSE(Game().IsGaming());
    EXPECT_EQ(TimesLogged("Win"), 1);
    EXPECT_TRUE(roles[1]->isFail && roles[2]->isFail && !roles[1]->IsActive());
    EXPECT_EQ(Find<Text>("Verdict")->GetText(), "Win");
    EXPECT_EQ(Find<Text>("Roles")->GetText(), "1/3");

    // The role is inactive already. A second call must not hand it out twice, which the comparison
    // of the roles after the restart would reveal.
    Game().DeactivateRole(*roles[1]);
    Testing::ClickOn("Again");
    EXPECT_TRUE(Game().IsGaming());
    EXPECT_FALSE(FindObject("Result"));
    // The same objects must come back, in whatever order.
    EXPECT_THAT(Game().Roles(), testing::UnorderedElementsAreArray(roles));
    for (const auto& role : roles) {
        EXPECT_TRUE(role->IsActive() && !role->isFail);
        // A role that went out while falling must not keep its speed in the new game.
        EXPECT_LT(role->rigidBody->Velocity().Length(), 0.5);
    }
}

TEST_F(MemoryRoundTest, AFallenPlayerFailsWhenTheRoundIsOver) {
    // With a sure rival, one role is left at the end; with a wrong one, none.
    for (const char* rival : {kSureRival, kWrongRival}) {
        SetRivals(rival);
        Start();
        PlayTo(RoundStatus::ShowTarget);
        // The hero stands on a board that will drop, and falls when the round ends.
        Hero().GetTransform().SetPosition(Testing::NearestBoard(false));
        ASSERT_TRUE(PlayUntil([&] { return Hero().isFail; }));
        // Failing and the end of the game are separate: the role fails as it falls, but the game
        // runs until the round is over.
        EXPECT_TRUE(Game().IsGaming());
        PlayTo(RoundStatus::Ready);
        Play(1s);
        EXPECT_FALSE(Game().IsGaming());
        EXPECT_EQ(Find<Text>("Verdict")->GetText(), "Fail");
    }
    // One from each pass, as the log is kept over the restart.
    EXPECT_EQ(TimesLogged("Fail"), 2);
    EXPECT_EQ(TimesLogged("Win") + TimesLogged("Super Memory"), 0);
}

TEST_F(MemoryRoundTest, ASteadyFrameAllocatesNothing) {
    Start();
    // A whole round goes first, so that what is allocated on first use does not count.
    PlayRound(true);
    PlayTo(RoundStatus::ShowTarget);
    Play(1.1s);
    const Testing::AllocationCounter allocations;
    Play(0.5s);
    // Read before the assertion, whose own work might allocate.
    const std::size_t count = allocations.Count();
    EXPECT_EQ(count, 0U);
}

TEST_F(MemoryRoundTest, BoardQueriesKeepToTheirOdds) {
    Start();
    PlayTo(RoundStatus::ShowTarget);
    const Ref<ImageBoard> board = Boards()[5];
    std::set<ImageBoard*> others;
    int right = 0;
    for (int i = 0; i < 1000; ++i) {
        right += Game().GetRandomBoardByCorrectRate(0.7F)->ImgIndex == Game().GetTargetIndex();
        others.insert(Game().GetRandomOtherBoard(board).Get());
    }
    // The standard deviation of 1000 draws at 0.7 is about 14.5, so 50 leaves more than three of
    // them on either side.
    EXPECT_NEAR(right, 700, 50);
    // The 16 boards without the one passed in.
    EXPECT_EQ(others.size(), 15U);
    EXPECT_FALSE(others.contains(board.Get()));
    // The first round has two images in play and none of them is number 4, so the result is empty.
    EXPECT_FALSE(Game().GetRandomBoardByIndex(4));
    EXPECT_THROW(GameStateBase::GetGameState(RoundStatus::None), Core::ArgumentRangeError);
}

TEST_F(MemoryRoundTest, ABadSettingsTextGivesOneErrorAndNoRound) {
    const std::string head = R"({"PlayerPrefab": "Memory/Player", "AIPrefab": "Memory/Rival", "AIs": [)";
    // Reading stops at the first fault. The text with "Nowhere" lacks AIPrefab as well, yet the
    // one error is about PlayerPrefab. The number in AIs[1] counts from 0, so the sound entry
    // before it is passed.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "Not valid JSON"},
        {"[]", "must be an object"},
        {R"({"PlayerPrefab": "Memory/Player"})", "AIPrefab is missing"},
        {R"({"PlayerPrefab": "Nowhere"})", "PlayerPrefab names \"Nowhere\""},
        {R"({"PlayerPrefab": "Memory/Rival"})", "PlayerController"},
        {head + kSureRival + R"(, {"Patrol": 1}]})", "AIs[1].Patrol must be true or false"},
        {head + R"({"Patrol": true, "CorrectRate": 1}]})", "AIs[0].CorrectRate must be a number with a fraction"}};
    for (const auto& [text, cause] : cases) {
        WriteAsset("Memory/Settings.json", text);
        Start();
        Play(4s);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(cause)));
        // Four seconds have gone by, and still no round has begun and no role exists.
        EXPECT_EQ(Game().Status(), RoundStatus::None);
        EXPECT_TRUE(FindComponents<RoleController>().empty());
    }
}

TEST_F(MemoryRoundTest, BadBoardsGiveOneErrorAndNoRound) {
    // The fields are added to a controller whose platform holds a single board, and which asks for
    // two images.
    const std::pair<std::string, std::string> cases[] = {
        {"materials: [{}]", "no target board"},
        {"materials: [{}, {}], targetBoards: [$board]", "more images (2) than boards (1)"},
        {"targetBoards: [$board]", "no images"}};
    for (const auto& [fields, cause] : cases) {
        LoadSceneText(R"(
objects:
  - {id: board, template: Memory/Board}
  - components:
      - MemoryChallengeController: {settingJson: Memory/Settings, platformParent: $board, baseImgTypeCount: 2, )" +
                      fields + "}");
        Play(1s);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(cause)));
        EXPECT_FALSE(Game().IsGaming());
    }
}

// Works out each game's expected result from the heights of the roles, independently of the
// controller's own flags.
class MemorySeedTest : public MemoryRoundTest, public testing::WithParamInterface<int> {
protected:
    /// Roles in play stand on the boards at a height of about 0; the dead zone takes the others far below.
    static bool Fell(const RoleController& role) { return PositionOf(role).y < -2; }
};
// The first seeds are 0, 10, 20, 30 and 40, so the five cases cover seeds 0 to 49.
INSTANTIATE_TEST_SUITE_P(TenSeedsFrom, MemorySeedTest, testing::Range(0, 50, 10));

TEST_P(MemorySeedTest, EveryGameEnds) {
    for (int seed = GetParam(); seed < GetParam() + 10; ++seed) {
        SCOPED_TRACE(seed);
        frameTime = seed % 2 == 0 ? 1.0 / 30 : 1.0 / 60;
        Start(seed);
        // Holds all the roles, including those that go out later, so that their heights can still
        // be read.
        const std::vector<Ref<RoleController>> roles = Game().Roles();
        // Earlier seeds have left their lines in the log, so this game is judged by the
        // difference.
        const int wins = TimesLogged("Win");
        const int fails = TimesLogged("Fail");

        // The player aims right or wrong, but rivals may go out first or shove it off, so the outcome is read from who
        // fell: the game ends after the round in which the player falls or is left alone.
        const bool flawless = seed % 5 == 0;
        for (int round = 1;; ++round) {
            // Ends a game that would otherwise go on without a result.
            ASSERT_LT(round, 50);
            // Seed 7 aims right in round 1 and wrong from round 2 on, as 7 % 3 is 1; seed 3 aims
            // wrong from the start; seed 5 is flawless.
            PlayRound(flawless || round <= seed % 3);
            const auto standing =
                std::count_if(roles.begin(), roles.end(), [](const auto& role) { return !Fell(*role); });
            const bool over = Fell(Hero()) || standing == 1;
            ASSERT_EQ(Game().IsGaming(), !over) << standing << " left after round " << round;
            ASSERT_EQ(std::ssize(Game().Roles()), standing);
            // A role still in play must be on the boards, not on its way down.
            for (const auto& role : Game().Roles()) ASSERT_NEAR(PositionOf(*role).y, 0, 1) << "In limbo";
            if (over) break;
        }
        EXPECT_EQ(Hero().isFail, Fell(Hero()));
        EXPECT_EQ(TimesLogged("Win") - wins, Fell(Hero()) ? 0 : 1);
        EXPECT_EQ(TimesLogged("Fail") - fails, Fell(Hero()) ? 1 : 0);

        Game().Init();
        EXPECT_EQ(Game().Roles().size(), 8U);
        // Inactive roles are counted too: a restart that made new ones instead of reusing the old
        // would give more than eight.
        EXPECT_EQ(FindComponents<RoleController>(Inactive::Include).size(), 8U);
    }
    // Ten games, with one verdict each.
    EXPECT_EQ(TimesLogged("Win") + TimesLogged("Fail"), 10);
}

}  // namespace
}  // namespace Games::MemoryChallenge
