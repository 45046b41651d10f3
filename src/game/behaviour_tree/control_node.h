#pragma once

#include <memory>
#include <vector>

#include "game/behaviour_tree/tree_node.h"

namespace GameBase::Tool::BehaviourTree {

/// A node that runs others. Its first step only begins it, or completes it when it has no children.
class ControlNode : public TreeNode {
public:
    void Prepare() override;
    NodeStatus Begin() override;

    /// Children run in the order in which they were added. Throws ArgumentNullError for none.
    void AddNode(std::shared_ptr<TreeNode> node);

    /// Moves on, and tells whether there is a child there.
    bool Next();

    /// Throws IndexError once Next has gone past the end.
    TreeNode& CurrentSubNode() const;

    std::vector<std::shared_ptr<TreeNode>> SubNodes;
    int CurNodeIndex = 0;

protected:
    ControlNode() = default;
};

/// Runs its children one after another, and breaks with the first that does.
class Sequence : public ControlNode {
public:
    NodeStatus Process() override;
};

/// Tries its children one after another, and completes with the first that does.
class Selector : public ControlNode {
public:
    NodeStatus Process() override;
};

/// Steps all its children each time, and never finishes.
class Parallel : public ControlNode {
public:
    NodeStatus Process() override;
};

/// Runs through its children `LoopTimes` times whether they succeed or not, and completes in the step after that.
class Loop : public ControlNode {
public:
    NodeStatus Begin() override;
    NodeStatus Process() override;

    /// Goes back to the first child and prepares them all.
    void ResetLoop();

    int LoopTimes = 0;

private:
    int _loopCount = 0;
};

}  // namespace GameBase::Tool::BehaviourTree
