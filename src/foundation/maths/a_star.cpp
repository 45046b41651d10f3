#include "foundation/maths/a_star.h"

#include <algorithm>
#include <string>

#include "platform/core/error.h"

namespace Tarn::Maths {
namespace {

bool Holds(const AStar::Nodes& nodes, const IAStartItem* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

IAStartItem* FirstOfType(const AStar::Nodes& nodes, AStarItemType type) {
    for (IAStartItem* node : nodes) {
        if (node->GetAStarItemType() == type) return node;
    }
    return nullptr;
}

bool IsUsedUp(const IAStartItem& node) {
    return node.PassCount >= node.PassLimit;
}

std::string Describe(const AStar::Nodes& map, const IAStartItem* node) {
    const auto found = std::find(map.begin(), map.end(), node);
    if (found == map.end()) return "a node outside the map";
    return "the node at index " + std::to_string(found - map.begin()) + " of the map";
}

void CheckMap(const AStar::Nodes& map) {
    const auto null = std::find(map.begin(), map.end(), nullptr);
    if (null != map.end()) {
        throw Core::ArgumentNullError("The node at index " + std::to_string(null - map.begin()) +
                                      " of the map is null.");
    }
}

void CheckNeighbours(const AStar::Nodes& map, const AStar::Nodes& neighbours, const IAStartItem* owner) {
    const auto null = std::find(neighbours.begin(), neighbours.end(), nullptr);
    if (null != neighbours.end()) {
        throw Core::NullReferenceError("Neighbour " + std::to_string(null - neighbours.begin()) + " of " +
                                       Describe(map, owner) + " is null.");
    }
}

}  // namespace

std::optional<AStar::Nodes> AStar::Search(const Nodes& map) {
    CheckMap(map);
    return Search(map, FirstOfType(map, AStarItemType::Start), FirstOfType(map, AStarItemType::End));
}

std::optional<AStar::Nodes> AStar::Search(const Nodes& map, IAStartItem* start, IAStartItem* end) {
    CheckMap(map);
    Map = map;
    Start = start;
    End = end;
    OpenList.clear();
    CloseList.clear();
    for (IAStartItem* node : Map) {
        node->Parent = nullptr;
        node->G = node->H = node->F = node->PassCount = 0;
    }
    if (!Start || !SearchPath()) return std::nullopt;
    return WalkBack();
}

IAStartItem* AStar::SearchPath() {
    OpenList.push_back(Start);
    IAStartItem* preview = nullptr;
    // The end is looked for only after a take, so a start that is also the end is taken like any other node: it is
    // found if it has a pass left, and otherwise it is closed for good before anything can reach it.
    do {
        if (OpenList.empty()) return nullptr;
        IAStartItem* current = TakeBest();
        const Nodes neighbours = current->GetNeighbors(preview);
        CheckNeighbours(Map, neighbours, current);
        for (IAStartItem* neighbour : neighbours) {
            if (Visit(neighbour, current)) preview = neighbour;
        }
    } while (!Holds(OpenList, End));
    return End;
}

IAStartItem* AStar::TakeBest() {
    std::sort(OpenList.begin(), OpenList.end(), [](const IAStartItem* a, const IAStartItem* b) { return a->F < b->F; });
    IAStartItem* best = OpenList.front();
    ++best->PassCount;
    if (IsUsedUp(*best)) OpenList.erase(OpenList.begin());
    if (!Holds(CloseList, best)) CloseList.push_back(best);
    return best;
}

bool AStar::Visit(IAStartItem* neighbour, IAStartItem* current) {
    if (neighbour->GetAStarItemType() == AStarItemType::Obstacle) return false;
    if (IsUsedUp(*neighbour) && Holds(CloseList, neighbour)) return false;

    if (Holds(OpenList, neighbour)) {
        const int g = neighbour->CalcG(Start);
        if (g < neighbour->G) {
            neighbour->Parent = current;
            neighbour->G = g;
            neighbour->F = neighbour->CalcF();
        }
        return false;
    }
    OpenList.push_back(neighbour);
    neighbour->Parent = current;
    neighbour->G = neighbour->CalcG(Start);
    neighbour->H = neighbour->CalcH(End);
    neighbour->F = neighbour->CalcF();
    return true;
}

AStar::Nodes AStar::WalkBack() {
    Nodes path;
    // A start that may be passed again can have gained a parent, so the walk stops there by name.
    for (IAStartItem* node = End; node != Start && node->Parent; node = node->Parent) {
        // Every parent is a closed node, so a longer walk is going round in a circle.
        if (path.size() > CloseList.size()) throw Core::InvalidOperationError("The nodes' parents form a loop.");
        path.push_back(node);
    }
    path.push_back(Start);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace Tarn::Maths
