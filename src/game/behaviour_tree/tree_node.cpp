/*
 * Advances a node by one step: Execute calls the hook that fits the status and stores its result
 * as the next status. In None, Complete and Break no hook runs, so a finished Condition is not
 * checked again until it is prepared.
 */
#include "game/behaviour_tree/tree_node.h"

#include "platform/core/error.h"

namespace GameBase::Tool::BehaviourTree {

NodeStatus TreeNode::Execute() {
    switch (Status) {
        case NodeStatus::Ready: return Status = Begin();
        case NodeStatus::Processing: return Status = Process();
        case NodeStatus::Wait: return Status = Wait();
        default: return Status;
    }
}

NodeStatus Condition::Begin() {
    if (!_checkFunc) throw Core::InvalidOperationError("The condition has no check function");
    return _checkFunc() ? NodeStatus::Complete : NodeStatus::Break;
}

}  // namespace GameBase::Tool::BehaviourTree
