// The examples of docs/tarn.md and docs/localization.md, which must quote them exactly.

#include "support/docs.h"

#include "foundation/async/async_task.h"
#include "foundation/pool/pool_manager.h"
#include "foundation/timers/timer.h"
#include "platform/assets/resources.h"
#include "platform/core/file.h"
#include "platform/core/text.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "support/player.h"
#include "support/shown_text.h"
#include "ui/local/localization.h"
#include "ui/tween/tween.h"
#include "ui/views/ui_behaviour_of.h"
#include "ui/views/ui_event_listener.h"

namespace {

using namespace Engine;
using namespace Tarn::Async;
using namespace Tarn::Local;
using Tarn::Pool::PoolManager;
using Tarn::Timers::Timer;
using Tarn::UI::UIBehaviourOf;
using Tarn::UI::UIEventListener;
using Tarn::UI::Tween::EaseType;
namespace Tween = Tarn::UI::Tween::Tween;

void Flash(const Ref<SceneObject>& spark, Vector3 at) {
    const auto pool = (*PoolManager::Ins())["Effects"];
    const Ref<SceneObject> instance = pool->Spawn(spark);
    instance->GetTransform().SetPosition(at);
    // The lambda keeps its own references to the pool and the instance, since the function has
    // returned by the time the half second is over.
    Timer::Ins()->Delay([pool, instance] { pool->Despawn(instance); }, 0.5F);
}

void OpenWhenLoaded(const Ref<SceneObject>& curtain, std::function<bool()> isLoaded) {
    AsyncTask chain([] { Core::Log::Info("Open"); });
    // Switches the curtain on first, then holds the chain until isLoaded returns true; the next
    // step hides it again. The condition is moved in because it is still asked after this function
    // has returned.
    chain.Append([curtain] { curtain->SetActive(true); }, std::move(isLoaded));
    chain.Append([curtain] { curtain->SetActive(false); });
    chain.Execute();
}

void PopIn(const Ref<Transform>& panel) {
    const auto tween = Tween::Scale(panel, Vector3(), Vector3::One(), 0.3F);
    tween->EaseType = EaseType::EaseOutCubic;
    tween->TimeScale = false;  // It also plays while the game is paused.
}

struct Shop : UIBehaviourOf<Shop> {
    void OnCreate() override {
        UIBehaviourOf::OnCreate();
        UIEventListener::Get(Owner())->onClick.Add(this, [this](auto, auto) { Back(); });
    }

    // Scene and asset files name the component by this string, as Shop.yaml does in the test
    // below.
    static void Describe(Core::TypeBuilder<Shop>& type) { type.Name("Game.Shop").Base<UIBehaviourOf>(); }
};
REGISTER_TYPE(Shop);

void OpenShop() {
    Shop::Ins()->Show();
}

struct Cheats : GuiBehaviour {
    void OnDrawGui() override {
        // The rect that comes back is handed in again at the next draw, so the window keeps its
        // place.
        window = Gui::BeginWindow(0, window, "Cheats");
        Gui::Label("Coins: " + std::to_string(coins));
        // Button is true just in the pass that takes the click, and the label above is already
        // drawn by then, so the new count shows from the next pass.
        if (Gui::Button("Give 100")) coins += 100;
        Gui::EndWindow();
    }

    Rect window{10, 10, 160, 80};  // From the top left.
    int coins = 0;
};

using DocsTest = Testing::EngineTest;

TEST_F(DocsTest, AFlashGoesBackToItsPool) {
    const Ref<SceneObject> spark = Resources::LoadTemplate("Examples/Ball");
    Flash(spark, {0, 1, 0});
    // The lookups nest: the manager gives the pool by name, and the pool gives the list of copies
    // by their original.
    const auto& sparks = (*(*PoolManager::Ins())["Effects"])[spark];
    EXPECT_EQ(sparks.SpawnInstancesCount(), 1);
    Play(0.6s);
    EXPECT_EQ(sparks.DespawnInstancesCount(), 1);
}

TEST_F(DocsTest, TheCurtainWaitsForTheLoad) {
    const auto curtain = SceneObject::Create();
    // The condition turns true between the two plays: 0.9 s is still before the limit, 1.1 s is
    // past it.
    OpenWhenLoaded(curtain, [] { return Time::Now() > 1; });
    Play(0.9s);
    EXPECT_TRUE(curtain->IsActive());
    Play(0.2s);
    EXPECT_FALSE(curtain->IsActive());
}

TEST_F(DocsTest, APanelPopsInDuringAPause) {
    Transform& panel = SceneObject::Create()->GetTransform();
    Time::SetScale(0);
    PopIn(panel);
    Play(0.15s);
    // Half of 0.3 s with a cubic ease-out gives 1 - 0.5^3 = 0.875, and the time scale of 0 has not
    // stopped it.
    EXPECT_NEAR(panel.LocalScale().x, 0.875F, 0.05F);
}

TEST_F(DocsTest, TheShopOpensAndClosesOnAClick) {
    const std::string guide = Core::File::ReadText(Testing::SourcePath("docs/tarn.md"));
    // Runs the guide's own scene: the text after the first yaml fence, up to the closing one.
    // at(1) throws if the guide has no such block.
    LoadSceneText(Core::Text::Split(Core::Text::Split(guide, "```yaml\n").at(1), "```").front());
    WriteAsset("Shop.yaml", "object: {name: Shop, components: [UiRect: {stretch: true}, Image, Game.Shop]}");
    OpenShop();
    Step();
    EXPECT_TRUE(Shop::Ins()->IsActive());
    // The middle of the 1280 x 720 screen, which the stretched shop covers.
    Testing::Player::Click({640, 360});
    EXPECT_FALSE(Shop::Ins()->IsActive());
}

TEST_F(DocsTest, TheCheatWindowGivesCoins) {
    const auto cheats = Spawn<Cheats>();
    Step();
    Testing::ClickText(*cheats, "Give 100");
    EXPECT_THAT(Testing::ShownStrings(*cheats), testing::Contains("Coins: 100"));
}

TEST_F(DocsTest, TheLanguageIsSwitched) {
    Localization::Init();  // Once: the stored choice, else the system's language.
    std::string greeting = Localization::GetText("TEST_KEY_1");
    Localization::SetLanguage(LanguageEnum::JA_JP);  // Stores it and refreshes the components below.
    EXPECT_NE(Localization::GetText("TEST_KEY_1"), Localization::kNotFound);
}

TEST_F(DocsTest, TheGuidesQuoteThisFile) {
    Testing::ExpectQuotes("docs/tarn.md", "tests/ui/docs_test.cpp");
    Testing::ExpectQuotes("docs/localization.md", "tests/ui/docs_test.cpp");
}

}  // namespace
