// The shipped game in the hands of a player who does anything at all. `--gtest_random_seed=N` gives another player.

#include <array>
#include <map>

#include "platform/assets/scenes.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/control.h"
#include "platform/core/random.h"
#include "platform/render/screen.h"
#include "support/engine_test.h"
#include "support/player.h"
#include "support/screenshot.h"

namespace {

using namespace Engine;
namespace Player = Testing::Player;

constexpr std::array kScenes{"Title", "HexJump", "MemoryChallenge"};
constexpr std::array kSteeringKeys{Key::W, Key::W, Key::A, Key::D};
constexpr std::array kPointers{kLeftMouse, kLeftMouse, kLeftMouse, kRightMouse, 0, 1};
constexpr std::pair<int, int> kScreens[] = {{1280, 720}, {720, 1280}, {640, 360}, {360, 800}, {500, 500},
                                            {2400, 300}, {1, 1},      {3, 900},   {900, 2}};

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

    /// Does whatever comes to mind before the next frame, and returns how long that frame takes.
    double Act() {
        if (OneIn(6)) UsePointer();
        if (OneIn(12)) UseKeys();
        if (OneIn(600)) Resize();
        if (OneIn(400)) Pause();
        if (OneIn(500)) Player::LoseFocus();
        if (OneIn(600)) Testing::Screenshot();

        // Patient spells let rounds reach their end; restless ones cut everything short.
        if (OneIn(restless_ ? 300 : 2400)) restless_ = !restless_;
        if (OneIn(restless_ ? 20 : 120)) ClickAControl();
        if (restless_ && OneIn(100)) ChangeScene();
        return OneIn(1000) ? random_.Range(0.0F, 2.0F) : random_.Range(0.004F, 0.03F);
    }

private:
    bool OneIn(int count) { return random_.Range(0, count) == 0; }

    template <class List>
    auto Pick(const List& list) {
        return list[random_.Range(0, static_cast<int>(std::size(list)))];
    }

    /// Presses, moves and releases need not match up, and may lie off the screen.
    void UsePointer() {
        const Vector2 size = Screen::Size();
        const Vector2 at(size.x * random_.Range(-0.1F, 1.1F), size.y * random_.Range(-0.1F, 1.1F));
        if (OneIn(20)) return Player::Scroll(at, {0, random_.Range(-3.0F, 3.0F)});
        Pick(std::array{Player::Press, Player::MoveTo, Player::MoveTo, Player::Release})(at, Pick(kPointers));
    }

    void UseKeys() {
        if (OneIn(20)) return Player::Type("é字");
        const Key key = OneIn(3) ? static_cast<Key>(random_.Range(0, kKeyCount)) : Pick(kSteeringKeys);
        OneIn(2) ? Player::KeyDown(key) : Player::KeyUp(key);
    }

    /// Once or several times in one frame. A patient player waits for a choice, rather than take the one way out.
    void ClickAControl() {
        const std::vector<Ref<Control>> controls = FindComponents<Control>();
        if (controls.size() < (restless_ ? 1 : 2)) return;
        do {
            const Ref<Control> control = Pick(controls);
            const Ref<Camera> camera = control->GetComponentInParents<Canvas>()->EventCamera();
            const Vector2 at = control->GetComponent<UiRect>()->ScreenPosition(camera);
            const int pointer = Pick(kPointers);
            Player::Press(at, pointer);
            Player::Release(at, pointer);
        } while (OneIn(3));
    }

    void Resize() {
        const auto [width, height] = Pick(kScreens);
        Screen::SetSize(width, height);
        Testing::Screenshot();
    }

    /// A window steps no frames in between.
    static void Pause() {
        Loop::Current().SetPaused(true);
        Loop::Current().SetPaused(false);
    }

    void ChangeScene() {
        if (OneIn(2)) return Scenes::Load(Pick(kScenes));
        Scenes::LoadAsync(OneIn(5) ? "Boot" : Pick(kScenes));
    }

    Core::Random random_;
    bool restless_ = true;
};

using RandomPlayTest = Testing::EngineTest;

TEST_F(RandomPlayTest, TenMinutesOfAnythingLeaveNoErrorInTheLog) {
    const std::uint64_t seed = GTEST_FLAG_GET(random_seed);
    RestartLoop(seed);
    Scenes::LoadNow(loop->Project().bootScene);

    RandomPlayer player(seed);
    std::map<std::string, Duration> timeIn;
    for (Duration played{}; played < 10min; played += Duration(frameTime)) {
        frameTime = player.Act();
        Step();
        timeIn[Scenes::CurrentName()] += Duration(frameTime);
        ASSERT_THAT(log.TakeErrors(), testing::IsEmpty()) << played.count() << " s in, at " << Scenes::CurrentName();
    }
    // Each mode had its share: some players, by chance, stay under a minute in one.
    for (const char* mode : {"HexJump", "MemoryChallenge"}) EXPECT_GT(timeIn[mode].count(), 30) << mode;
}

}  // namespace
