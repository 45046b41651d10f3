#pragma once

#include <functional>

#include "platform/core/object.h"

namespace GameBase::Tool::BehaviourTree {

class BehaviourTree;

/// Complete is success and Break is failure.
enum class NodeStatus { None, Ready, Processing, Wait, Complete, Break };

/// One node of a behaviour tree. Left as it is, it begins in one execution and completes in the next.
class TreeNode {
public:
    virtual ~TreeNode() = default;

    /// Makes it Ready. A node that has finished stays so until this is called again.
    virtual void Prepare() { Status = NodeStatus::Ready; }

    /// What Execute calls while it is Ready, waiting and Processing. Each returns the new status.
    virtual NodeStatus Begin() { return NodeStatus::Processing; }
    virtual NodeStatus Wait() { return NodeStatus::Complete; }
    virtual NodeStatus Process() { return NodeStatus::Complete; }

    /// Takes one step, and returns the status after it.
    virtual NodeStatus Execute();

    NodeStatus Status = NodeStatus::None;

    /// Whose blackboard it uses. Whoever builds the tree sets this.
    Core::Ref<BehaviourTree> Tree;

protected:
    TreeNode() = default;
};

/// A leaf that completes at once when its check holds, and breaks when it does not.
class Condition : public TreeNode {
public:
    explicit Condition(std::function<bool()> checkFunc) : _checkFunc(std::move(checkFunc)) {}

    /// Throws InvalidOperationError when it was given no check.
    NodeStatus Begin() override;

private:
    std::function<bool()> _checkFunc;
};

}  // namespace GameBase::Tool::BehaviourTree
