/*
 * Opens real windows on a private X server and drives them with xdotool or signals. The fixture
 * starts the server first, and Run then opens the window, attaches the loop and plays a coroutine
 * script until it ends, something quits or a minute has passed. Tests tell a proper end from a
 * hang by timedOut. The last test uses no server and checks the error given without a display.
 */
#include "platform/host/window.h"

#include <csignal>
#include <cstdlib>
#include <optional>

#include <sanitizer/lsan_interface.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/audio/audio_device.h"
#include "platform/canvas/button.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

/// An X server of this test's own, which DISPLAY names while it lives.
class VirtualDisplay {
public:
    // The server picks a free display number itself and writes it to the pipe. Reading it also
    // makes the constructor wait until the server has got that far.
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw Core::IoError("Cannot make a pipe");
        const std::string numberOut = std::to_string(ends[1]);
        server_ = fork();
        if (server_ == 0) {
            // The kernel ends the server if the test process dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", numberOut.c_str(), "-screen", "0", "1280x720x24", "-noreset",
                   "-nolisten", "tcp", nullptr);
            // Reached only if the server cannot be started. _exit keeps the child from running the
            // exit handlers it inherited from the test.
            _exit(EXIT_FAILURE);
        }
        // With the parent's copy of the writing end closed, the read below ends if the child dies
        // instead of blocking for good.
        close(ends[1]);
        std::string name = ":";
        // The number arrives as digits and a newline, so "99\n" makes ":99".
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        // After a failed fork the id is -1, and kill(-1) would signal every process it may reach.
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        // Collects the ended child so that no zombie is left.
        waitpid(server_, nullptr, 0);
    }
    // A copy would stop the same server a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t server_;
};

/// Works the real mouse and keyboard. Positions count from the top left.
void Xdotool(const std::string& commands) {
    // A failed assertion leaves only this function, and the calling script runs on.
    ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0) << commands;
}

class WindowTest : public Testing::EngineTest {
protected:
    // The loop goes first, while the window attached to it still exists. The members then go in
    // reverse order, so the window closes before its display does.
    ~WindowTest() override { loop.reset(); }

    /// Runs the window until the script has ended or something else quits.
    void Run(Routine script) {
        Window& window = window_.emplace();
        window.Attach(*loop);
        const RoutineHandle running = Spawn<Behaviour>()->StartRoutine(std::move(script));
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        // Checked in every frame: the loop quits once the script has ended or the deadline has
        // passed.
        loop->Schedule(Stage::Present, [&] {
            if (!running.IsRunning() || std::chrono::steady_clock::now() > deadline) loop->RequestQuit();
        });
        window.Run(*loop);
        timedOut = std::chrono::steady_clock::now() > deadline;
    }

    bool timedOut = false;

private:
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler systemLeaks_;  ///< D-Bus and the GLX driver lose a few blocks when SDL unloads them.
#endif
    VirtualDisplay display_;
    std::optional<Window> window_;  ///< Opened by Run, so that a test can start other parts of SDL first.
};

// The coroutine keeps a reference to clicks, so the caller's variable must live until Run returns.
Routine ClickTypeAndResize(const int& clicks) {
    co_await NextFrame();
    co_await EndOfFrame();
    EXPECT_EQ(Graphics::ReadScreen()->Pixel(100, 50), ByteColor::From(Color::Red()));

    // The button is centred 50 above the bottom, which is 670 from the top for xdotool. The first
    // click is at the mirrored height and must miss. The key goes last, so once it is held the
    // clicks have arrived too.
    Xdotool("mousemove 100 50 click 1 mousemove 100 670 click 1 keydown w");
    co_await Until([] { return Input::IsHeld(Key::W); });
    EXPECT_EQ(clicks, 1);
    // Positions refer to pixel centres and count from the bottom: 720 - 670 - 0.5 = 49.5.
    EXPECT_LT(Distance(Input::MousePosition(), {100.5F, 49.5F}), 0.01F);

    Xdotool("keyup w search --name 'Last Tile' windowsize 400 600");
    // Resizing takes effect some frames later, so the script waits for the new size and then for a
    // frame drawn in it.
    co_await Until([] { return Screen::Size() == Vector2(400, 600); });
    co_await EndOfFrame();
    EXPECT_EQ(Graphics::ReadScreen()->Size(), Vector2(400, 600));
}

TEST_F(WindowTest, ShowsASceneAndTakesRealInput) {
    LoadSceneText(R"(objects:
      - components: [Canvas, CanvasRaycaster]
        children:
          - name: Corner
            components: [UiRect: {anchor: [0, 0], offset: [100, 50], size: [80, 40]}, Image: {color: "#f00"}, Button])");
    int clicks = 0;
    Find<Button>("Corner")->onClick.Add([&] { ++clicks; });
    Run(ClickTypeAndResize(clicks));
    EXPECT_FALSE(timedOut);
}

Routine SignalAndPlayOn(int signal) {
    std::raise(signal);
    // This never ends by itself, so only the signal can make the loop quit before the deadline.
    co_await Until([] { return false; });
}

TEST_F(WindowTest, TerminationSignalIsAnOrderlyQuit) {
    Run(SignalAndPlayOn(SIGTERM));
    EXPECT_FALSE(timedOut);
}

TEST_F(WindowTest, InterruptIsAnOrderlyQuitAlsoWhenSoundStartedFirst) {
    // Decoding fails, but it has the audio code run before Run opens the window.
    EXPECT_THROW(AudioDevice::Decode(Core::AsBytes("no sound")), Core::FormatError);
    Run(SignalAndPlayOn(SIGINT));
    EXPECT_FALSE(timedOut);
}

TEST(NoWindowTest, MissingDisplayIsAClearError) {
    // Earlier tests in this process may have set these variables, and VirtualDisplay does not
    // unset them.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_THAT([] { Window(); }, testing::ThrowsMessage<Core::NotSupportedError>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace Engine
