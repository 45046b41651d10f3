#include "support/engine_test.h"
#include "vek/singleton.h"
#include "vek/stage/app_call_back.h"
#include "vek/stage/disposeable_behaviour.h"

namespace {

using namespace Engine;
using namespace Vek::Stage;
using LifetimeTest = Testing::EngineTest;

TEST_F(LifetimeTest, ASingletonIsNotOneMadeByHand) {
    struct Scores : Vek::Singleton<Scores> {};
    const Scores byHand;
    EXPECT_NE(&Scores::Instance(), &byHand);
    EXPECT_EQ(&Scores::Instance(), &Scores::Instance());
}

TEST_F(LifetimeTest, ASceneSingletonHasAHiddenObjectThatOutlastsScenesAndIsReplacedWhenDestroyed) {
    const auto byHand = Spawn<AppCallBack>();
    const auto first = AppCallBack::Ins();
    EXPECT_NE(first, byHand);
    EXPECT_EQ(first->Owner().Name(), "AppCallBack");
    EXPECT_EQ(first->Owner().Hiding(), 61);

    LoadSceneText("objects: []");
    EXPECT_EQ(AppCallBack::Ins(), first);
    DestroyNow(first->Owner());
    EXPECT_TRUE(AppCallBack::Ins());
}

TEST_F(LifetimeTest, PausingAndQuittingAreAnnouncedButResumingIsNot) {
    std::string heard;
    AppCallBack::Ins()->onAppPause.Add([&] { heard += "pause "; });
    AppCallBack::Ins()->onAppQuit.Add([&] { heard += "quit"; });
    loop->SetPaused(true);
    loop->SetPaused(false);
    loop->Quit();
    EXPECT_EQ(heard, "pause quit");
}

TEST_F(LifetimeTest, DisposeIgnoresReEntryAndCanBeTriedAgainAfterAThrow) {
    struct Holder : DisposeableBehaviour {
        void OnDispose() override { ++disposed; }
        int disposed = 0;
    };
    const auto holder = Spawn<Holder>();
    const auto failing = holder->onDispose.Add([] { throw Core::IoError("busy"); });
    EXPECT_THROW(holder->Dispose(), Core::IoError);
    EXPECT_FALSE(holder->IsDisposing());

    holder->onDispose.Remove(failing);
    holder->onDispose.Add([&] { holder->Dispose(); });
    holder->Dispose();
    EXPECT_EQ(holder->disposed, 1);
    EXPECT_TRUE(holder->onDispose.IsEmpty());
}

}  // namespace
