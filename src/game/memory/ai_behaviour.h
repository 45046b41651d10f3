#pragma once

#include "game/behaviour_tree/behaviour_tree.h"
#include "game/memory/role_controller.h"

/// Building blocks for a role that is driven by a behaviour tree. The shipped roles use phase states instead.
namespace Games::MemoryChallenge::AIBehaviour {

using GameBase::Tool::BehaviourTree::NodeStatus;

/// A tree whose nodes give commands.
class CmdBehaviourTree : public GameBase::Tool::BehaviourTree::BehaviourTree {
public:
    /// Takes one step, and returns all that the nodes asked for in it.
    RoleCmd GetCmd();
    void SetCmd(RoleCmd cmd) { _cmd = _cmd | cmd; }

private:
    RoleCmd _cmd = RoleCmd::None;
};

/// A node that knows its role, and the tree to give its commands to.
class AITreeNode : public GameBase::Tool::BehaviourTree::TreeNode {
public:
    AITreeNode(const Engine::Ref<RoleController>& role, const Engine::Ref<CmdBehaviourTree>& tree)
        : controller(role), cmdTree(tree) {}

protected:
    Engine::Ref<RoleController> controller;
    Engine::Ref<CmdBehaviourTree> cmdTree;
};

/// Puts "TargetPlatform" on the blackboard as it begins.
class ChoosePlatform : public AITreeNode {
public:
    using AITreeNode::AITreeNode;

    NodeStatus Begin() override;
    NodeStatus Process() override { return NodeStatus::Complete; }
    Engine::Vector3 ChooseRandomPlatform() const { return {}; }
};

/// Reads the point "TargetPos" from the blackboard as it begins, and throws when there is none.
class WalkToTarget : public AITreeNode {
public:
    using AITreeNode::AITreeNode;

    NodeStatus Begin() override;
    NodeStatus Process() override { return NodeStatus::Complete; }

private:
    Engine::Vector3 _target;
};

}  // namespace Games::MemoryChallenge::AIBehaviour
