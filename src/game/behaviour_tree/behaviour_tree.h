#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/behaviour_tree/control_node.h"
#include "platform/scene/behaviour.h"

namespace GameBase::Tool::BehaviourTree {

/// What the plain tree and the component share: a root and a blackboard.
class TreeBase {
public:
    using Blackboard = std::unordered_map<std::string, Core::Value>;

    /// Starts with an empty blackboard and a prepared root. Nothing calls this by itself.
    void Prepare();

    /// Null for a key that is not there. Both throw InvalidOperationError before the first Prepare.
    Core::Value GetVal(const std::string& key) const;
    void SetVal(const std::string& key, Core::Value val);

    std::shared_ptr<ControlNode> BaseControlNode;
    std::optional<Blackboard> Billboard;

protected:
    /// Executes the root or, when that has finished, prepares it to start over. The blackboard is kept.
    void Step();

private:
    void RequirePrepared() const;
};

/// A tree that its owner steps.
class BehaviourTree : public Core::Object, public TreeBase {
public:
    void Update() { Step(); }
};

/// A tree that takes a step in each frame.
class BehaviourTreeComponent : public Engine::Behaviour, public TreeBase {
public:
    void OnFrame() override { Step(); }

    static void Describe(Core::TypeBuilder<BehaviourTreeComponent>& type);
};

}  // namespace GameBase::Tool::BehaviourTree
