/*
 * Runs one step of a behaviour tree for each GetCmd, and gathers the commands its nodes add
 * through SetCmd.
 */
#include "game/memory/ai_behaviour.h"

namespace Games::MemoryChallenge::AIBehaviour {
namespace {
constexpr int kChosenPlatform = 10;
}

RoleCmd CmdBehaviourTree::GetCmd() {
    // SetCmd only adds flags, so without this reset last step's commands would linger.
    _cmd = RoleCmd::None;
    Update();
    return _cmd;
}

NodeStatus ChoosePlatform::Begin() {
    Tree->SetVal("TargetPlatform", kChosenPlatform);
    return NodeStatus::Processing;
}

NodeStatus WalkToTarget::Begin() {
    _target = Tree->GetVal("TargetPos").As<Engine::Vector3>();
    return NodeStatus::Processing;
}

}  // namespace Games::MemoryChallenge::AIBehaviour
