/*
 * Plays complete rounds of the shipped scene and checks that they end, that a seed replays them
 * exactly and that steering pays. PlayRound does the work for all the tests: it restarts the loop
 * with a seed, loads the scene, and on each frame lets the autopilot steer if asked and the
 * referee look at the characters, until nobody is awaited. Meanwhile a death listener fills the
 * Outcome, which the tests compare or average. Tests that want another frame time set it before
 * they call PlayRound.
 */
#include <unordered_map>

#include <fmt/core.h>

#include "foundation/util/rand_util.h"
#include "game/hex_jump/autopilot.h"
#include "game/hex_jump/hex_jump_fixture.h"
#include "platform/assets/scenes.h"
#include "platform/scene/time.h"

namespace Testing {
namespace {

using namespace Engine;

// Serves as the excluded end of the range of first seeds: the last batch starts at 46 and plays 46
// to 50.
constexpr int kSeeds = 50;
constexpr int kSeedsPerCase = 5;
constexpr auto kLongestRound = 180s;

// The other builds are many times slower, so they play only a sample of the rounds.
#ifdef NDEBUG
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

struct Outcome {
    int rank = 0;
    double playerSeconds = 0;  ///< From "Start!", as the next.
    double roundSeconds = 0;
    std::vector<Vector3> exits;  ///< Where each character went out, in order.
};

/// Fails the test when a character sinks through a tile that should carry it, or stays on one spot.
class Referee {
public:
    explicit Referee(const Game::HexGrid& grid) : grid_(grid) {}

    void Watch(const SceneObject& character) {
        const Vector3 now = character.GetTransform().Position();
        // A new character's trail begins where it stands now, so its first comparison is with
        // itself and finds no fall.
        Trail& trail = trails_.try_emplace(&character, Trail{now, now, Time::Now()}).first->second;
        const int floor = FloorUnder(trail.last);
        // Reaching a lower floor is a fault only if the tile above still carries. Floor -1 is
        // below the lowest tiles, so nothing is left there to sink through.
        if (floor >= 0 && FloorUnder(now) < floor) {
            EXPECT_FALSE(IsCarried(floor, now)) << "It sank through a tile";
        }
        trail.last = now;

        // The anchor stays put until the character is more than half a unit away, so pacing to and
        // fro within that distance still counts as being stuck.
        if (Distance(now, trail.anchor) > kStuckWithin) trail = {now, now, Time::Now()};
        if (Time::Now() - trail.since > kStuckSeconds) ADD_FAILURE() << "It is stuck";
    }

private:
    static constexpr float kSunkBy = 0.2F;
    static constexpr float kStuckWithin = 0.5F;
    static constexpr double kStuckSeconds = 4;

    struct Trail {
        Vector3 last;
        Vector3 anchor;
        double since;
    };

    // Characters stand on floor n at a height of (n + 1) * height, and may sink by kSunkBy before
    // they count as lower. With a height of 5, feet at 10 give 10.2 / 5 = 2.04 and so floor 1;
    // feet at 9.7 give 1.98 and so floor 0.
    int FloorUnder(Vector3 feet) const { return static_cast<int>((feet.y + kSunkBy) / grid_.height) - 1; }

    bool IsCarried(int floor, Vector3 feet) const {
        const Game::HexGrid::Floor& tiles = grid_.grids.at(floor);
        const auto tile = tiles.find(grid_.FromPosition(feet));
        return tile != tiles.end() && tile->second &&
               tile->second->GetComponent<Game::HexJump::Cell>()->collider->IsEnabled();
    }

    const Game::HexGrid& grid_;
    std::unordered_map<const SceneObject*, Trail> trails_;
};

class WholeRoundTest : public HexJumpTest {
protected:
    /// Plays the shipped scene until everyone is out.
    Outcome PlayRound(int seed, bool steering) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // Both the loop and RandUtil are reset before the load, so that random draws made while
        // loading are replayed too.
        RestartLoop(seed);
        Tarn::Util::RandUtil::ResetRandSeed();
        Scenes::LoadNow("HexJump");
        PlayToStart();

        Outcome outcome;
        const double start = Time::Now();
        std::vector<Ref<SceneObject>> awaited = Round().characters;
        const auto listener = Round().OnCharacterDeath.Add([&](const Ref<SceneObject>& character) {
            // A count of 0 means that the character had gone out before or was not in the round
            // when it started.
            EXPECT_EQ(std::erase(awaited, character), 1U);
            outcome.exits.push_back(character->GetTransform().Position());
            // Overwritten at each death, so the last one leaves the length of the whole round.
            outcome.roundSeconds = Time::Now() - start;
            if (character == Round().Player) outcome.playerSeconds = outcome.roundSeconds;
        });

        Autopilot autopilot;
        Referee referee(*Round().hexGrid);
        const auto isOver = [&] {
            if (steering) autopilot.Steer();
            for (const Ref<SceneObject>& character : Round().characters) referee.Watch(*character);
            // A failure ends the round as well; otherwise the referee would report the same stuck
            // character on each further frame.
            return awaited.empty() || HasFailure();
        };
        EXPECT_TRUE(PlayUntil(isOver, kLongestRound));
        // The listener refers to locals of this call, so it must be gone before they are.
        Round().OnCharacterDeath.Remove(listener);
        EXPECT_EQ(Window().cur_rank_lab->GetText(), "0/20");
        outcome.rank = Window().rank();
        fmt::print("Seed {}, {}: rank {} after {:.1f} s; all out after {:.1f} s\n", seed,
                   steering ? "steering" : "idle", outcome.rank, outcome.playerSeconds, outcome.roundSeconds);
        return outcome;
    }
};

TEST_F(WholeRoundTest, SameSeedReplaysTheSameRound) {
    const Outcome first = PlayRound(7, true);
    // Seed 8 is played between the two rounds of seed 7, so state left over from another round
    // would show as a difference. The exits are compared exactly, in order and position.
    EXPECT_NE(PlayRound(8, true).exits, first.exits);
    EXPECT_EQ(PlayRound(7, true).exits, first.exits);
}

TEST_F(WholeRoundTest, SteeringPaysAndRoundsLastAboutAMinute) {
    if (!kOptimised) GTEST_SKIP() << "A sample is too small to judge the balance by";
    constexpr int kRounds = 20;
    frameTime = 1.0 / 30;
    double steeredRank = 0;
    double idleRank = 0;
    double seconds = 0;
    for (int seed = 1; seed <= kRounds; ++seed) {
        const Outcome steered = PlayRound(seed, true);
        steeredRank += steered.rank;
        // Both rounds use the same seed, so that steering is what sets them apart.
        seconds += steered.playerSeconds;
        idleRank += PlayRound(seed, false).rank;
    }
    // Rank 1 is the best of 20, so steering has to land in the better half and idling in the last
    // quarter on average.
    EXPECT_LT(steeredRank / kRounds, 10);
    EXPECT_GT(idleRank / kRounds, 15);
    EXPECT_THAT(seconds / kRounds, testing::AllOf(testing::Gt(30), testing::Lt(120)));
}

/// The parameters are the frames a second and the first seed of a batch.
class ManyRoundsTest : public WholeRoundTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ManyRoundsTest, EveryoneIsOutExactlyOnce) {
    const auto [framesPerSecond, firstSeed] = GetParam();
    frameTime = 1.0 / framesPerSecond;
    // Optimised builds play 30 cases of 5 seeds, 150 rounds in all; the others play the first seed
    // of each case, 30 rounds.
    for (int i = 0; i < (kOptimised ? kSeedsPerCase : 1); ++i) PlayRound(firstSeed + i, true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ManyRoundsTest,
                         testing::Combine(testing::Values(30, 60, 144), testing::Range(1, kSeeds, kSeedsPerCase)),
                         [](const auto& info) {
                             return fmt::format("{}HzFrom{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace Testing
