#pragma once

#include <optional>
#include <vector>

namespace Tarn::Maths {

enum class AStarItemType { Start, End, Normal, Obstacle };

/// A node of a path search. It works out its own costs and neighbours; the search only keeps the books.
class IAStartItem {
public:
    virtual ~IAStartItem() = default;

    /// The cost from the start, which may be worked out through `Parent`.
    virtual int CalcG(IAStartItem* start) = 0;

    /// The estimate to `end`, which is null when the search has no end.
    virtual int CalcH(IAStartItem* end) = 0;

    /// The total score, from the node's own values.
    virtual int CalcF() = 0;

    virtual AStarItemType GetAStarItemType() const = 0;

    /// The nodes reachable from this one. `preview` is the node that the search opened last, null at first.
    virtual std::vector<IAStartItem*> GetNeighbors(IAStartItem* preview) = 0;

    int F = 0;
    int G = 0;
    int H = 0;
    int PassCount = 0;              ///< How often this search has taken the node.
    int PassLimit = 0;              ///< How often it may be taken; 0 counts as 1.
    IAStartItem* Parent = nullptr;  ///< The node before this one on the best known way.
};

/// Best-first path search over the caller's nodes. It stops as soon as the end is a neighbour of the node just taken,
/// even if a cheaper last step exists. The state is static: one search at a time, none from inside a node.
class AStar {
public:
    using Nodes = std::vector<IAStartItem*>;

    AStar() = delete;

    /// Searches from the map's first Start node to its first End node. Throws as the search below does.
    static std::optional<Nodes> Search(const Nodes& map);

    /// The path with both ends included, or nothing when there is none or an end is null. A start that is also the end
    /// gives that node alone when its PassLimit is above 1, and nothing otherwise: its one pass is spent on the first
    /// take, which closes it to every way back. Resets the search values of every node in `map` first. Throws
    /// Core::ArgumentNullError, before any node is touched, if `map` holds a null node; Core::NullReferenceError if a
    /// node returns a null neighbour; and Core::InvalidOperationError if the nodes' costs made their parents a loop.
    static std::optional<Nodes> Search(const Nodes& map, IAStartItem* start, IAStartItem* end);

    /// The state of the last search. The nodes stay the caller's, so these pointers last only as long as they do.
    static inline Nodes Map;
    static inline Nodes OpenList;
    static inline Nodes CloseList;
    static inline IAStartItem* Start = nullptr;
    static inline IAStartItem* End = nullptr;

private:
    static IAStartItem* SearchPath();
    static IAStartItem* TakeBest();

    /// Offers the way through `current` to a neighbour, and tells whether that newly opened it.
    static bool Visit(IAStartItem* neighbour, IAStartItem* current);
    static Nodes WalkBack();
};

}  // namespace Tarn::Maths
