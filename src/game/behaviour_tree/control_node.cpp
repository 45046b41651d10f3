/*
 * Decides which children get a step and what their results mean for the parent. Process gives at
 * most one step to the current child, or in Parallel one to every child, and CurNodeIndex holds
 * the place between steps. Prepare resets the whole subtree, since a finished child would only
 * repeat its old result.
 */
#include "game/behaviour_tree/control_node.h"

#include "platform/core/error.h"

namespace GameBase::Tool::BehaviourTree {
namespace {

bool IsBusy(NodeStatus status) {
    return status == NodeStatus::Processing || status == NodeStatus::Wait;
}

}  // namespace

void ControlNode::Prepare() {
    TreeNode::Prepare();
    for (const auto& node : SubNodes) node->Prepare();
    CurNodeIndex = 0;
}

NodeStatus ControlNode::Begin() {
    // Completing here keeps Process from asking for a current child that does not exist.
    return SubNodes.empty() ? NodeStatus::Complete : NodeStatus::Processing;
}

void ControlNode::AddNode(std::shared_ptr<TreeNode> node) {
    if (!node) throw Core::ArgumentNullError("node");
    SubNodes.push_back(std::move(node));
}

bool ControlNode::Next() {
    return ++CurNodeIndex < std::ssize(SubNodes);
}

TreeNode& ControlNode::CurrentSubNode() const {
    return *SubNodes[Core::CheckIndex(CurNodeIndex, SubNodes.size())];
}

NodeStatus Sequence::Process() {
    const NodeStatus result = CurrentSubNode().Execute();
    // Next runs only after Complete, so a busy child keeps its place. Two plain TreeNodes take
    // five steps: one begins the sequence, then each child needs two.
    if (IsBusy(result) || (result == NodeStatus::Complete && Next())) return NodeStatus::Processing;
    return result == NodeStatus::Break ? NodeStatus::Break : NodeStatus::Complete;
}

NodeStatus Selector::Process() {
    const NodeStatus result = CurrentSubNode().Execute();
    if (result == NodeStatus::Break) return Next() ? NodeStatus::Processing : NodeStatus::Break;
    return IsBusy(result) ? NodeStatus::Processing : NodeStatus::Complete;
}

NodeStatus Parallel::Process() {
    // By index, since a child may add a sibling.
    for (std::size_t i = 0; i < SubNodes.size(); ++i) SubNodes[i]->Execute();
    return NodeStatus::Processing;
}

NodeStatus Loop::Begin() {
    _loopCount = 0;
    return ControlNode::Begin();
}

NodeStatus Loop::Process() {
    // Tested before a child runs, so a LoopTimes of 0 completes without touching one. With 2 and a
    // single Condition, the steps are begin, run, run, complete.
    if (_loopCount >= LoopTimes) return NodeStatus::Complete;
    const NodeStatus result = CurrentSubNode().Execute();
    if (IsBusy(result)) return NodeStatus::Processing;
    if (result == NodeStatus::None || result == NodeStatus::Ready) return NodeStatus::Complete;

    if (Next()) {
        // A child added since the last Prepare may still be None, which would end the loop.
        CurrentSubNode().Prepare();
    } else {
        ++_loopCount;
        ResetLoop();
    }
    return NodeStatus::Processing;
}

void Loop::ResetLoop() {
    CurNodeIndex = 0;
    for (const auto& node : SubNodes) node->Prepare();
}

}  // namespace GameBase::Tool::BehaviourTree
