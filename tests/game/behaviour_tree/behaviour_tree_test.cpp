/*
 * Checks how composite nodes pass through their children step by step, and how a tree is driven by
 * hand, by a component or through its commands. A tree needs its root, then Prepare, then steps.
 * Conditions write to a shared string when they run, so a test can compare both the root's status
 * after each step and the order in which children were reached.
 */
#include "game/behaviour_tree/behaviour_tree.h"

#include "game/memory/ai_behaviour.h"
#include "support/engine_test.h"

namespace GameBase::Tool::BehaviourTree {
namespace {

using namespace Games::MemoryChallenge;
using namespace Games::MemoryChallenge::AIBehaviour;

// Reports Wait from Begin and leaves the rest to the base class.
struct Waiter : TreeNode {
    NodeStatus Begin() override { return NodeStatus::Wait; }
};
struct Plain : TreeNode {};

class BehaviourTreeTest : public Testing::EngineTest {
protected:
    /// One child for each letter: conditions that hold (y) or fail (n) and note that they ran, one that waits (w),
    /// and a plain node (p).
    template <class T>
    std::shared_ptr<T> Make(std::string_view children) {
        auto node = std::make_shared<T>();
        for (char kind : children) {
            if (kind == 'w') node->AddNode(std::make_shared<Waiter>());
            if (kind == 'p') node->AddNode(std::make_shared<Plain>());
            if (kind == 'y' || kind == 'n') {
                // The comma operator notes the letter first and then returns the verdict. The
                // lambda holds the fixture, so the nodes must not outlive the test.
                node->AddNode(std::make_shared<Condition>([this, kind] { return ran += kind, kind == 'y'; }));
            }
        }
        return node;
    }

    /// The root's status after each step, by its initial.
    std::string Trace(std::shared_ptr<ControlNode> root, std::size_t steps) {
        ran.clear();
        BehaviourTree tree;
        tree.BaseControlNode = root;
        tree.Prepare();
        std::string trace;
        while (trace.size() < steps) {
            tree.Update();
            // The status is used as an index, so the letters must stay in the order of the enum
            // values.
            trace += "NRPWCB"[static_cast<int>(root->Status)];
        }
        return trace;
    }

    std::string ran;
};

// A sequence of three needs three steps and a fourth to finish, then spends one step on the reset
// (R) before it runs again. With "yny" it ends after the second child and with "nyn" the selector
// does, so the last child is not reached. An empty sequence finishes in its first step.
TEST_F(BehaviourTreeTest, CompositesRunOneChildAStepAndStartOver) {
    const std::pair<std::shared_ptr<ControlNode>, std::string> cases[] = {
        {Make<Sequence>("yyy"), "PPPCRPPPC"}, {Make<Sequence>("yny"), "PPBR"}, {Make<Sequence>("wp"), "PPPPC"},
        {Make<Sequence>(""), "CRC"},          {Make<Selector>("nyn"), "PPCR"}, {Make<Selector>("nn"), "PPB"},
        {Make<Selector>("wn"), "PPC"},        {Make<Loop>("y"), "PC"}};
    for (const auto& [root, expected] : cases) EXPECT_EQ(Trace(root, expected.size()), expected);
}

TEST_F(BehaviourTreeTest, ALoopIgnoresFailureAndAParallelNeverEnds) {
    auto loop = Make<Loop>("ny");
    // Two passes over two children make four runs, and the 13 steps hold two whole rounds, hence
    // eight letters. The failing child stops neither a pass nor the loop.
    loop->LoopTimes = 2;
    EXPECT_EQ(Trace(loop, 13), "PPPPPCRPPPPPC");
    EXPECT_EQ(ran, "nynynyny");

    EXPECT_EQ(Trace(Make<Parallel>("ny"), 4), "PPPP");
    // Four steps ran each child only once, although the parallel itself goes on.
    EXPECT_EQ(ran, "ny");
    EXPECT_THROW(Condition(nullptr).Begin(), Core::InvalidOperationError);
}

TEST_F(BehaviourTreeTest, TheComponentStepsEachFrameOncePrepared) {
    auto tree = Spawn<BehaviourTreeComponent>();
    tree->BaseControlNode = Make<Sequence>("y");
    // Frames pass without effect until Prepare is called, and the blackboard cannot be read before
    // then either.
    Step(3);
    EXPECT_EQ(ran, "");
    EXPECT_THROW(tree->GetVal("key"), Core::InvalidOperationError);

    tree->Prepare();
    tree->SetVal("key", 1);
    tree->SetVal("key", 2);
    // Five frames are run, finish, reset, run, finish, so the condition is reached twice.
    Step(5);
    EXPECT_EQ(ran, "yy");
    EXPECT_EQ(tree->GetVal("key").As<int>(), 2) << "Starting over keeps the blackboard";
    // Unlike a restart, preparing again empties the blackboard.
    tree->Prepare();
    EXPECT_TRUE(tree->GetVal("key").IsNull());
}

TEST_F(BehaviourTreeTest, ACommandTreeGathersTheCommandsOfOneStep) {
    CmdBehaviourTree tree;
    tree.BaseControlNode = std::make_shared<Parallel>();
    for (RoleCmd cmd : {RoleCmd::Forward, RoleCmd::TurnLeft}) {
        // The commands are set on the tree itself, which the lambda holds by reference, so the
        // tree must outlive its nodes.
        tree.BaseControlNode->AddNode(std::make_shared<Condition>([&tree, cmd] { return tree.SetCmd(cmd), true; }));
    }
    tree.BaseControlNode->AddNode(std::make_shared<ChoosePlatform>(nullptr, &tree));
    tree.BaseControlNode->AddNode(std::make_shared<WalkToTarget>(nullptr, &tree));
    for (const auto& node : tree.BaseControlNode->SubNodes) node->Tree = &tree;
    tree.Prepare();
    // Values go in after Prepare, which would clear them.
    tree.SetVal("TargetPos", Engine::Vector3(1, 2, 3));

    // No Update is called here: GetCmd itself runs a step and returns what that step gathered. The
    // conditions run in the second step and, under a parallel, not again, so the third is empty.
    EXPECT_EQ(tree.GetCmd(), RoleCmd::None);
    EXPECT_EQ(tree.GetCmd(), RoleCmd::Forward | RoleCmd::TurnLeft);
    EXPECT_EQ(tree.GetCmd(), RoleCmd::None);
    EXPECT_EQ(tree.GetVal("TargetPlatform").As<int>(), 10);
}

}  // namespace
}  // namespace GameBase::Tool::BehaviourTree
