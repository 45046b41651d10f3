/*
 * Drives the debug window as a user would, by clicking the texts it draws, and reads back those
 * texts, their colours and the pixels on screen. The fixture spawns one debugger, which starts as
 * a small frame rate button; a click on "FPS:" opens the window, so tests that look at pages do
 * that first. Log lines feed the console, while the page buttons act on the screen, graphics,
 * memory and main loop, whose state is checked directly.
 */
#include "ui/debug/debugger.h"

#include <fstream>
#include <thread>

#include <unistd.h>

#include "platform/host/system.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/screen.h"
#include "support/engine_test.h"
#include "support/player.h"
#include "support/screenshot.h"
#include "support/shown_text.h"

namespace {

using namespace Engine;
using namespace Testing;
using Core::LogLevel;
using Tarn::DebugTool::Debugger;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// A sanitizer brings a heap of its own, which trimming the system's heap does not reach.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSystemHeap = false;
#else
constexpr bool kSystemHeap = true;
#endif

class DebuggerTest : public EngineTest {
protected:
    // The debugger member is built before this body runs, so the step gives it a frame to draw and
    // the first click finds its texts.
    DebuggerTest() { Step(); }

    void Click(const std::string& text) { ClickText(*debugger, text); }
    Color ColorOf(const std::string& text) { return ShownText(*debugger, text).style.color; }
    std::vector<std::string> Shown() { return ShownStrings(*debugger); }

    void Write(LogLevel level, const std::string& message, const std::string& origin = {}) {
        Core::Log::Write({level, message, origin});
        log.TakeErrors();
        Step();
    }

    /// The messages in the log list.
    std::vector<std::string> Listed() {
        const std::vector<std::string> shown = Shown();
        std::vector<std::string> messages;
        // A row draws its time stamp, such as "[12:34:56] ", straight before its message, so a
        // message is known by the text in front of it. The first text has none and is skipped.
        for (std::size_t i = 1; i < shown.size(); ++i) {
            if (testing::Value(shown[i - 1], testing::MatchesRegex(R"(\[..:..:..\] )"))) messages.push_back(shown[i]);
        }
        return messages;
    }

    /// Whether the window, in the top left corner, is that many pixels large.
    static bool Spans(Vector2 size) {
        // Sizes count down from the top, while AnyCovers takes y from the bottom, so y is turned
        // over.
        const auto covers = [](float x, float y) { return GuiBehaviour::AnyCovers({x, Screen::Size().y - y}); };
        // One point just inside the far corner must be covered and one just past each edge must
        // not, which pins the size to about a pixel.
        return covers(size.x - 1, size.y - 1) && !covers(size.x + 1, 1) && !covers(1, size.y + 1);
    }

    /// A box in the bottom right corner, clear of the expanded window, that shows `picture` in full.
    Ref<MeshRenderer> ShowInACorner(std::shared_ptr<Texture> picture) {
        const Ref<Camera> camera = Spawn<Camera>("Eye");
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->orthographic = true;
        const Ref<MeshRenderer> box = Spawn<MeshRenderer>("Box");
        box->GetTransform().SetPosition({6, -3, 0});
        box->mesh = std::make_shared<BoxMesh>();
        box->glow = 1;
        box->OwnMaterial()->main.texture = std::move(picture);
        return box;
    }

    /// The memory of this process that is in RAM.
    static std::int64_t ResidentBytes() {
        std::ifstream statm("/proc/self/statm");
        std::int64_t size = 0;
        std::int64_t pages = 0;
        // The second number in statm is the resident set, counted in pages, hence the product with
        // the page size.
        statm >> size >> pages;
        return pages * sysconf(_SC_PAGESIZE);
    }

    Ref<Debugger> debugger = Spawn<Debugger>();
};

TEST_F(DebuggerTest, TheFrameRateButtonOpensAndShrinksAWindowThatScalesWithTheScreen) {
    frameTime = 1.0 / 32;
    Play(2.1s);
    EXPECT_THAT(Shown(), ElementsAre("DEBUGGER", "FPS:32"));

    Screen::SetSize(1080, 2340);
    Step();
    // The longer side is scaled over 1024 and the shorter over 600: 1080 / 600 = 1.8 and 2340 /
    // 1024 = 2.28515625, so the 100 x 60 button covers about 180 x 137 pixels. Turning the screen
    // swaps the two factors.
    EXPECT_TRUE(Spans({100 * 1.8F, 60 * 2.28515625F}));
    Screen::SetSize(2340, 1080);
    Step();
    Click("FPS:");
    EXPECT_TRUE(Spans({600 * 2.28515625F, 360 * 1.8F}));
    Click("FPS:");
    EXPECT_TRUE(Spans({100 * 2.28515625F, 60 * 1.8F}));
}

TEST_F(DebuggerTest, TheButtonShowsTheWorstLevelUntilTheLogIsCleared) {
    Click("FPS:");
    // An assert leaves the button white, and the warning after the error leaves it red, since the
    // colour does not fall back before Clear.
    const std::pair<LogLevel, Color> steps[] = {{LogLevel::Assert, Color::White()},
                                                {LogLevel::Warning, Color::Yellow()},
                                                {LogLevel::Error, Color::Red()},
                                                {LogLevel::Warning, Color::Red()}};
    for (const auto& [level, color] : steps) {
        Write(level, "line");
        EXPECT_EQ(ColorOf("FPS:"), color);
    }
    Click("Clear");
    EXPECT_EQ(ColorOf("FPS:"), Color::White());
    EXPECT_THAT(Listed(), ElementsAre());
    EXPECT_THAT(Shown(), IsSupersetOf({"Warning [0]", "Error [0]", "Fatal [0]"}));
}

TEST_F(DebuggerTest, TheConsoleCountsFiltersAndDetailsTheMainThreadsLog) {
    Write(LogLevel::Info, "plain");
    Write(LogLevel::Warning, "odd");
    Write(LogLevel::Error, "wrong");
    Write(LogLevel::Exception, "thrown\nbecause", "/Arena/Tile");
    Write(LogLevel::Assert, "impossible");
    std::thread([] { Core::Log::Info("from a worker"); }).join();
    Click("FPS:");
    // The exception counts as an error beside "wrong", which makes two, and the assert counts as
    // fatal. The worker's line is in neither the counts nor the list, though its thread has been
    // joined.
    EXPECT_THAT(Shown(), IsSupersetOf({"Info [1]", "Warning [1]", "Error [2]", "Fatal [1]"}));
    EXPECT_THAT(Listed(), ElementsAre("plain", "odd", "wrong", "thrown", "impossible"));
    EXPECT_EQ(ColorOf("odd"), Color::Yellow());
    EXPECT_EQ(ColorOf("impossible"), Color::Red());

    for (const char* filter : {"Info [", "Warning [", "Fatal ["}) Click(filter);
    EXPECT_THAT(Listed(), ElementsAre("wrong", "thrown"));
    EXPECT_EQ(ColorOf("Info ["), Color::Gray());

    // The row's toggle has no text of its own to find, so it is reached 17 pixels left of the
    // level tag, at the height of the wanted row.
    const float toggleX = ShownText(*debugger, "[Error] ").screenRect.x - 17;
    Player::Click({toggleX, ShownText(*debugger, "thrown").screenRect.Center().y});
    // The list shows just the first line of a message; the detail has all of it, then a blank line
    // and the origin.
    const std::string detail = "thrown\nbecause\r\n\r\n/Arena/Tile";
    EXPECT_THAT(Shown(), Contains(detail));
    Click("Clear");
    EXPECT_THAT(Shown(), Not(Contains(detail)));
}

TEST_F(DebuggerTest, TheConsoleKeepsItsPlaceWhileAnotherPageScrolls) {
    for (int i = 0; i < 200; ++i) Core::Log::Info("line " + std::to_string(i));
    Click("FPS:");
    Step();
    Player::Scroll(ShownText(*debugger, "line 2").screenRect.Center(), {0, -20});
    Step(2);
    const std::vector<std::string> listed = Listed();
    // Without this check an unscrolled list would pass the comparison at the end as well.
    ASSERT_THAT(listed, Not(Contains("line 0")));

    Click("System");
    EXPECT_THAT(Shown(), Contains("操作系统：" + System::Info().operatingSystem));
    Click("Console");
    EXPECT_EQ(Listed(), listed);
}

TEST_F(DebuggerTest, ThePagesShowRealValuesAndTheirButtonsAct) {
    Screenshot::StartDrawing();
    Graphics::SetSuspended(true);
    // Starting from the lowest level lets the steps below run into both ends: lowering Low stays
    // at Low, and raising High stays at High.
    Graphics::SetQuality(Quality::Low);
    Click("FPS:");

    Click("System");
    EXPECT_EQ(ColorOf("System"), Color::White());
    EXPECT_EQ(ColorOf("Console"), Color::Gray());
    EXPECT_THAT(Shown(), Contains("系统内存：" + std::to_string(System::Info().memoryMegabytes) + "MB"));
    EXPECT_THAT(Shown(), Contains("显卡：" + Graphics::Info().name));

    Click("Screen");
    EXPECT_THAT(Shown(), Contains("分辨率：1280 x 720 @ 0Hz"));
    Click("全屏");
    EXPECT_TRUE(Screen::IsFullScreen());

    Click("Quality");
    const std::pair<const char*, const char*> steps[] = {{"降低", "Low [最低]"},
                                                         {"提升", "Medium"},
                                                         {"提升", "High [最高]"},
                                                         {"提升", "High [最高]"},
                                                         {"降低", "Medium"}};
    for (const auto& [button, level] : steps) {
        Click(button);
        EXPECT_THAT(Shown(), Contains(std::string("图形质量：") + level));
    }

    Click("Memory");
    // The device keeps its copy of a picture until the picture is applied again, or the copy is released for not
    // having been drawn in the last frame: pixels changed without applying show only once the copy is gone.
    const auto picture = std::make_shared<Texture>(1, 1, ByteColor::From(Color::Red()));
    const Ref<MeshRenderer> box = ShowInACorner(picture);
    const int boxSize = Screenshot().Count(Color::Red());
    ASSERT_GT(boxSize, 1000);
    // Switched off, the box is not drawn in the frames before the click, which is what lets the
    // copy of its picture be released.
    box->Owner().SetActive(false);
    const int lettering = Screenshot().Count(Color::White());
    picture->SetPixel(0, 0, ByteColor::From(Color::Green()));
    Click("卸载");
    box->Owner().SetActive(true);
    EXPECT_EQ(Screenshot().Count(Color::Green()), boxSize);

    // Free heap below blocks still in use stays with the process until it is trimmed.
    constexpr std::size_t kBlock = 16 << 10;
    // 4096 blocks of 16 KiB make 64 MiB. They are filled because pages never written to need not
    // be in RAM.
    std::vector<std::unique_ptr<char[]>> blocks(4096);
    for (auto& block : blocks) {
        block.reset(new char[kBlock]);
        std::fill_n(block.get(), kBlock, 'x');
    }
    // The first and last blocks stay, so the 4094 freed ones lie below one in use and the heap
    // cannot simply shrink from its top.
    for (std::size_t i = 1; i + 1 < blocks.size(); ++i) blocks[i].reset();
    const std::int64_t held = ResidentBytes();
    Click("使用GC");
    if (kSystemHeap) {
        EXPECT_GT(held - ResidentBytes(), 32 << 20);
    }
    EXPECT_GT(Screenshot().Count(Color::White()), lettering / 2);

    Click("Environment");
    EXPECT_THAT(Shown(), IsSupersetOf({"项目名称：Last Tile", "公司名称：Last Tile Games"}));
    Click("退出程序");
    EXPECT_TRUE(loop->IsQuitRequested());
}

TEST_F(DebuggerTest, SwitchedOffItShowsNothing) {
    debugger->AllowDebugging = false;
    Step();
    EXPECT_THAT(Shown(), ElementsAre());
    // On the 720 pixel high screen this is 10 pixels in from the top left corner, where the button
    // would be.
    EXPECT_FALSE(GuiBehaviour::AnyCovers({10, 710}));
}

}  // namespace
