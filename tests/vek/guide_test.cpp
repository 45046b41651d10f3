// The examples of docs/vek.md, which must quote them exactly.

#include "platform/canvas/text.h"
#include "support/docs.h"
#include "support/engine_test.h"
#include "vek/event/event_manager.h"
#include "vek/event/event_markers.h"
#include "vek/serialize/model.h"
#include "vek/stage/behaviour_extend.h"
#include "vek/stage/event_binder.h"
#include "vek/stage/identity.h"
#include "vek/stage/ui/ui_manager.h"
#include "vek/util/reactive_value.h"

namespace {

using namespace Engine;
using namespace Vek::Event;
using namespace Vek::Stage;
using namespace Vek::Stage::UI;
using namespace Vek::Util;
using namespace std::chrono_literals;

struct Wallet : Model<Wallet> {
    std::shared_ptr<ReactiveValue<int>> coins = std::make_shared<ReactiveValue<int>>(0);

    static void Describe(Core::TypeBuilder<Wallet>& type) {
        type.Name("Game.Wallet").Base<Model>();
        type.Field("coins", &Wallet::coins).Mark(Serialize{"coins"});
    }
};
REGISTER_TYPE(Wallet);

struct CoinLabel : Behaviour {
    void OnCreate() override {
        EventBinder::Bind(*this, Wallet::Ins().coins,
                          [this](int coins) { GetComponent<Text>()->SetText(std::to_string(coins)); });
    }
};

enum class Match { Won, Lost };

struct Paymaster : EventBehaviour {
    void Pay(int prize) { Wallet::Ins().coins->SetValue(*Wallet::Ins().coins + prize); }

    static void Describe(Core::TypeBuilder<Paymaster>& type) {
        type.Name("Game.Paymaster").Base<EventBehaviour>();
        type.Method("Pay", &Paymaster::Pay).Mark(ListenEventType{Match::Won});
    }
};

void AnnounceWin() {
    EventManager::Instance().Dispatch(Match::Won, 25);
}

struct NoticeWindow : UIWindow {
    void OnShow() override {
        GetComponent<Text>()->SetText(ViewData.As<std::string>());
        BehaviourExtend::DelayAction(*this, 2, [this] { Close(); });
    }
};

void ShowNotice(UIManager& windows, NoticeWindow& notice) {
    notice.ViewData = "Well played!";
    windows.ShowView(notice);
}

Core::Task<> OpenExit() {
    const Ref<SceneObject> exit = co_await IdentityManager::Instance().Get("exit");
    co_await Core::Delay(1);
    if (exit) exit->SetActive(false);
}

using GuideTest = Testing::EngineTest;

TEST_F(GuideTest, AWinIsPaidShownAndSaved) {
    const auto label = Spawn<Text>();
    label->Owner().AddComponent<CoinLabel>();
    Spawn<Paymaster>();
    AnnounceWin();
    Step();
    EXPECT_EQ(label->GetText(), "25");
    RestartLoop();
    EXPECT_EQ(Wallet::Ins().coins->Value(), 25);
}

TEST_F(GuideTest, ANoticeClosesItself) {
    LoadSceneText(R"(
objects:
  - name: Root
    components: [Canvas, UIManager: {UIRoot: $self, mask: $mask}]
    children:
      - {id: mask, active: false, components: [UiRect: {stretch: true}, Canvas: {overrideSorting: true}, Image]}
)");
    const auto label = Spawn<Text>();
    const auto notice = label->Owner().AddComponent<NoticeWindow>();
    ShowNotice(*Find<UIManager>("Root"), *notice);
    Step();
    EXPECT_EQ(label->GetText(), "Well played!");
    Play(2.1s);
    EXPECT_FALSE(notice->IsShowing);
}

TEST_F(GuideTest, TheExitOpensOnceItExists) {
    const Core::Task<> opening = OpenExit();
    const auto exit = SceneObject::Create();
    IdentityManager::Instance().ReigsterIdentity("exit", exit);
    EXPECT_TRUE(PlayUntil([&] { return opening.IsCompleted(); }));
    EXPECT_FALSE(exit->IsActive());
}

TEST_F(GuideTest, TheGuideQuotesThisFile) {
    Testing::ExpectQuotes("docs/vek.md", "tests/vek/guide_test.cpp");
}

}  // namespace
