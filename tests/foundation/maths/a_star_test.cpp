/*
 * Draws small maps as rows of characters, runs the A* search over them and reads the path back as
 * a string of marks. Grid turns each character into a Square and links the squares that touch, and
 * Marks does the reverse for a result. The nodes hold the state of the search themselves (G, H,
 * Parent and PassCount), so the tests can look at it afterwards or plant values beforehand.
 */
#include "foundation/maths/a_star.h"

#include <deque>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/error.h"

using testing::StrEq;
using testing::ThrowsMessage;

namespace Tarn::Maths {
namespace {

/// A square of a grid drawn with S for the start, E for the end and # for a wall.
struct Square : IAStartItem {
    // The cost comes from the Parent link alone, one for each step from the start, so it is right
    // only once the search has set Parent.
    int CalcG(IAStartItem*) override { return Parent ? Parent->G + 1 : 0; }
    // The count of steps without walls is never more than the true way, which A* needs in order to
    // find the shortest path.
    int CalcH(IAStartItem* end) override { return end ? DistanceTo(static_cast<Square&>(*end)) : 0; }
    int CalcF() override { return G + H; }

    AStarItemType GetAStarItemType() const override {
        if (mark == 'S') return AStarItemType::Start;
        if (mark == 'E') return AStarItemType::End;
        return mark == '#' ? AStarItemType::Obstacle : AStarItemType::Normal;
    }

    AStar::Nodes GetNeighbors(IAStartItem* preview) override {
        // Kept so that a test can see which node the search passed in.
        lastPreview = preview;
        return neighbours;
    }

    int DistanceTo(const Square& other) const { return std::abs(x - other.x) + std::abs(y - other.y); }

    int x = 0;
    int y = 0;
    char mark = '.';
    AStar::Nodes neighbours;
    IAStartItem* lastPreview = nullptr;
};

// Owns the squares, while the map and the neighbour lists hold plain pointers into it. A path
// found in a grid is therefore valid only as long as the grid lives.
struct Grid {
    explicit Grid(const std::vector<std::string>& rows, int passLimit = 1) {
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) {
                // A deque keeps its elements in place as it grows at the end, so the pointers
                // stored in the map stay good. A vector would move them.
                Square& square = squares.emplace_back();
                square.x = x;
                square.y = y;
                square.mark = rows[y][x];
                square.PassLimit = passLimit;
                map.push_back(&square);
            }
        }
        for (Square& square : squares) {
            for (Square& other : squares) {
                // Distance 1 means the squares above, left, right and below, in that order, with
                // no diagonals. Walls are linked too, so it is the search that must refuse them.
                if (square.DistanceTo(other) == 1) square.neighbours.push_back(&other);
            }
        }
    }

    std::deque<Square> squares;
    AStar::Nodes map;
};

std::string Marks(const std::optional<AStar::Nodes>& path) {
    if (!path) return "none";
    std::string marks;
    for (IAStartItem* node : *path) marks += static_cast<Square*>(node)->mark;
    return marks;
}

TEST(AStar, GoesRoundWallsTheShortWayEveryTime) {
    for (int passLimit : {0, 1, 3}) {
        Grid grid({".......",  //
                   ".#####.",  //
                   "..S.#E.",  //
                   "..a##g#",  //
                   "#.bcde#"},
                  passLimit);
        // The way below takes 7 moves, and the one over the top row takes 13.
        EXPECT_EQ(Marks(AStar::Search(grid.map)), "SabcdegE") << passLimit;
        // The second search runs on nodes that still carry the state of the first, so it passes
        // only if Search clears that state.
        EXPECT_EQ(Marks(AStar::Search(grid.map)), "SabcdegE") << passLimit;
    }
}

TEST(AStar, FindsNothingWithoutAWayOrAnEndPoint) {
    for (const char* row : {"S.#E", "S..", "..E", ""}) {
        // The temporary grid lives until the end of the full expression, so Marks may still follow
        // the pointers of a path.
        EXPECT_EQ(Marks(AStar::Search(Grid({row}, 2).map)), "none") << row;
    }
}

TEST(AStar, StartEqualToEndIsTakenOnceAndFoundOnlyWithAPassLeft) {
    // Taking the node as the start uses one pass. The end is the same node, so it is found only
    // from a limit of 2 up, and the path is then that single node.
    const std::pair<int, const char*> cases[] = {{-1, "none"}, {0, "none"}, {1, "none"}, {2, "b"}, {3, "b"}};
    for (const auto& [passLimit, path] : cases) {
        Grid grid({"abc"}, passLimit);
        EXPECT_EQ(Marks(AStar::Search(grid.map, grid.map[1], grid.map[1])), path) << passLimit;
        EXPECT_EQ(grid.squares[1].PassCount, 1) << passLimit;
        EXPECT_EQ(grid.squares[1].Parent, nullptr) << passLimit;
    }
}

TEST(AStar, TakesANodeUpToItsLimitAndStopsOnSeeingTheEnd) {
    Grid grid({"SaE"});
    grid.squares[0].PassLimit = 2;
    EXPECT_EQ(Marks(AStar::Search(grid.map)), "SaE");
    EXPECT_EQ(grid.squares[0].PassCount, 2);
    // The end is seen among the neighbours of a and closes the search there, without being taken
    // itself.
    EXPECT_EQ(grid.squares[2].PassCount, 0);
    EXPECT_EQ(grid.squares[1].lastPreview, grid.map[1]);
}

TEST(AStar, RefusesANullNodeOfTheMapBeforeTouchingAny) {
    Grid grid({"S.E."});
    grid.map[3] = nullptr;
    // These planted values would be lost if Search reset nodes while still looking for nulls,
    // because the null comes last in the map.
    grid.squares[0].G = 7;
    grid.squares[0].Parent = grid.map[1];
    const auto refused = ThrowsMessage<Core::ArgumentNullError>(StrEq("The node at index 3 of the map is null."));
    EXPECT_THAT([&] { AStar::Search(grid.map); }, refused);
    EXPECT_THAT([&] { AStar::Search(grid.map, grid.map[0], grid.map[2]); }, refused);
    EXPECT_EQ(grid.squares[0].G, 7);
    EXPECT_EQ(grid.squares[0].Parent, grid.map[1]);
}

TEST(AStar, RefusesANullNeighbourNamingTheNodeThatGaveIt) {
    Grid grid({"Sa.E"});
    Square outside;
    // The start now leads only to a square that is not in the map, so its null is met before the
    // one in the list of a.
    grid.squares[0].neighbours = {&outside};
    outside.neighbours = {grid.map[1], nullptr};
    grid.squares[1].neighbours.insert(grid.squares[1].neighbours.begin() + 1, nullptr);
    EXPECT_THAT([&] { AStar::Search(grid.map); },
                ThrowsMessage<Core::NullReferenceError>(StrEq("Neighbour 1 of a node outside the map is null.")));

    // With that null gone the search reaches a, which is in the map and can be named by its index.
    outside.neighbours = {grid.map[1]};
    EXPECT_THAT([&] { AStar::Search(grid.map); }, ThrowsMessage<Core::NullReferenceError>(
                                                      StrEq("Neighbour 1 of the node at index 1 of the map is null.")));
}

}  // namespace
}  // namespace Tarn::Maths
