/*
 * Loads the example scenes, and scenes written here, to check what a player would see: translated
 * greetings, and pooled objects that are returned and used again. Time moves by Play and Step, so
 * the expected counts are tied to played seconds. The pool tests read the live lists of the "Test"
 * pool, which outlive the scene that filled them.
 */
#include "foundation/pool/pool_manager.h"
#include "foundation/timers/timer.h"
#include "platform/assets/scenes.h"
#include "platform/canvas/text.h"
#include "platform/scene/world.h"
#include "support/engine_test.h"
#include "support/player.h"
#include "support/screenshot.h"
#include "ui/examples/pool_test.h"
#include "ui/local/localization.h"

namespace {

using namespace Engine;
using namespace Tarn;
using namespace Testing;
using Local::LanguageEnum;
using ExamplesTest = EngineTest;

const Pool::PoolList& PooledOf(const Ref<SceneObject>& original) {
    return (*(*Pool::PoolManager::Ins())["Test"])[original];
}

TEST_F(ExamplesTest, TheLocalizationSceneLogsEachLanguageAndItsButtonsChangeTheGreeting) {
    Local::Localization::SetLanguage(LanguageEnum::EN_US);
    Scenes::LoadNow("LocalizationExample");
    Step();
    std::vector<std::string> lines = log.Messages(Core::LogLevel::Info);
    std::erase_if(lines, [](const std::string& line) { return line.find("[Local]") != std::string::npos; });
    EXPECT_THAT(lines, testing::ElementsAre("Current : Hello!", "ZH_CN : 你好！", "ZH_TW : 您好！", "EN_US : Hello!",
                                            "JA_JP : こんにちは！", "ZH_CN : 你好！", "ZH_TW : 您好！",
                                            "JA_JP : こんにちは！"));
    const Color letters = Find<Text>("Greeting")->GetColor();
    // Japanese was the last language set, so this counts its letters. The Chinese greeting has
    // other shapes and must give another count, and not zero, as it would if its glyphs failed to
    // draw.
    const int japanesePixels = Screenshot().Count(letters);

    const Vector3 button = FindObject("ZH_CN")->GetTransform().Position();
    Player::Press({button.x, button.y});
    Step();
    EXPECT_EQ(Find<Text>("Greeting")->GetText(), "你好！");
    EXPECT_THAT(Screenshot().Count(letters), testing::AllOf(testing::Gt(0), testing::Ne(japanesePixels)));

    RestartLoop();
    // The button's choice was stored, so it is found again after the restart.
    Local::Localization::Init();
    EXPECT_EQ(Local::Localization::Language(), LanguageEnum::ZH_CN);
}

TEST_F(ExamplesTest, ThePoolSceneReturnsItsOldestReusesThemAndEndsWithItsTimers) {
    Scenes::LoadNow("PoolExample");
    Play(1.9s);
    const auto example = Find<Example::PoolTest>("Rain");
    const Pool::PoolList& balls = PooledOf(example->Ball);
    const Pool::PoolList& cubes = PooledOf(example->Cube);
    EXPECT_EQ(balls.SpawnInstancesCount(), 11);
    EXPECT_EQ(cubes.SpawnInstancesCount(), 5);

    // Copies of the references, because the list goes on changing while time plays. The same
    // object must go inactive and later active again, which tells reuse from a fresh copy.
    const Ref<SceneObject> oldest = balls.Values().front();
    const Ref<SceneObject> newest = balls.Values().back();
    ASSERT_TRUE(PlayUntil([&] { return !oldest->IsActive(); }, 0.2s));
    EXPECT_TRUE(newest->IsActive());
    EXPECT_TRUE(PlayUntil([&] { return oldest->IsActive(); }, 2s));

    LoadSceneText("objects: []");
    // With its scene gone the example must neither spawn nor return, so the count stands still and
    // no timer is left.
    const int live = balls.SpawnInstancesCount();
    Play(3s);
    EXPECT_EQ(balls.SpawnInstancesCount(), live);
    EXPECT_EQ(Timers::Timer::Ins()->Count(), 0);
}

TEST_F(ExamplesTest, APoolExampleThatCouldSpawnNothingHasNothingToReturn) {
    Spawn<Example::PoolTest>();
    Play(4s);
    // Each also passes on an empty list: errors may be absent, but those that come must mention
    // Timer.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Timer")));
}

// Each copy of the root rains copies of itself, so the scene doubles every 0.16 s until the world is full.
TEST_F(ExamplesTest, APoolSceneThatSpawnsItsOwnRootStopsAtTheWorldsMostObjects) {
    WriteAsset("project.yaml", "mostObjects: 300\nlayers: [Default, UI, Character, Tile, Obstacle]");
    RestartLoop();
    LoadSceneText("objects: [{name: Rain, id: top, components: [{PoolTest: {Ball: $top, Cube: Examples/Cube}}]}]");
    const auto objects = [] { return World::Current().ObjectCount(); };
    // Ten doublings of 0.16 s, enough to go from one object past 300 if nothing stopped it (2^10 =
    // 1024).
    Play(1.6s);
    const std::size_t full = objects();
    EXPECT_GT(full, 250U);
    EXPECT_LE(full, 300U);
    Play(0.5s);
    EXPECT_GE(objects(), full);
    EXPECT_LE(objects(), 300U);
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("would take the world past 300 objects")));
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("Cloning /Rain would")));
}

}  // namespace
