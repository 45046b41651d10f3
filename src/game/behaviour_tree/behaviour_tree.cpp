/*
 * Steps a tree of nodes from one root and keeps the values its nodes share under string keys.
 * Prepare has to come first: it creates the store that GetVal and SetVal demand, and it takes the
 * root out of None, in which Step ignores it. A finished root is prepared in one step and executes
 * again in the next.
 */
#include "game/behaviour_tree/behaviour_tree.h"

namespace GameBase::Tool::BehaviourTree {

void TreeBase::Prepare() {
    Billboard.emplace();
    if (BaseControlNode) BaseControlNode->Prepare();
}

Core::Value TreeBase::GetVal(const std::string& key) const {
    RequirePrepared();
    const auto entry = Billboard->find(key);
    return entry == Billboard->end() ? Core::Value() : entry->second;
}

void TreeBase::SetVal(const std::string& key, Core::Value val) {
    RequirePrepared();
    Billboard->insert_or_assign(key, std::move(val));
}

void TreeBase::Step() {
    // The local pointer also keeps the old root alive until its own Execute returns.
    const std::shared_ptr<ControlNode> root = BaseControlNode;  // A node may give the tree another root.
    if (!root || root->Status == NodeStatus::None) return;
    if (root->Status == NodeStatus::Complete || root->Status == NodeStatus::Break) {
        root->Prepare();
    } else {
        root->Execute();
    }
}

void TreeBase::RequirePrepared() const {
    if (!Billboard) throw Core::InvalidOperationError("The tree has no blackboard until it is prepared");
}

void BehaviourTreeComponent::Describe(Core::TypeBuilder<BehaviourTreeComponent>& type) {
    type.Name("GameBase.Tool.BehaviourTree.BehaviourTreeComponent").Base<Behaviour>();
}
REGISTER_TYPE(BehaviourTreeComponent);

}  // namespace GameBase::Tool::BehaviourTree
