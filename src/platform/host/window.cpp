#include "platform/host/window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/audio/mixer.h"
#include "platform/host/event_translator_impl.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;
constexpr int kSmallestSide = 240;
constexpr int kUsualRefreshRate = 60;
constexpr int kPausedWakeMilliseconds = 200;

/// The frame cap lies a little above the refresh rate: it only bites where the driver does not wait for the display,
/// which some do while claiming otherwise.
constexpr double kCapHeadroom = 1.05;

[[noreturn]] void Fail(const std::string& what) {
    throw Core::NotSupportedError(what + ": " + SDL_GetError());
}

/// A paused loop is not stepped, so the mixer would not notice by itself.
void SetPaused(Loop& loop, bool paused) {
    loop.SetPaused(paused);
    Mixer::Get().SetPaused(paused);
}

/// SDL's video and events.
struct Video {
    Video() {
        // The window takes the signals itself: SDL would take them only when its events happen to start here.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to choose, SDL ends up with a driver that shows nothing. SDL_VIDEODRIVER can still ask for any.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// Turns SIGINT and SIGTERM into an orderly quit while the window lives, and gives them back afterwards.
class QuitSignals {
public:
    QuitSignals() {
        received = 0;
        struct sigaction action {};
        action.sa_handler = [](int) { received = 1; };
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous_[i]);
    }
    ~QuitSignals() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool Received() { return received != 0; }

private:
    static constexpr std::array kSignals = {SIGINT, SIGTERM};
    static inline volatile std::sig_atomic_t received = 0;
    std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace

struct Window::State {
    void ReadScreen();
    void FollowFullScreen();
    void Handle(const SDL_Event& event, Loop& loop);

    Video video;
    QuitSignals quitSignals;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    EventTranslator translator;
    Vector2 size;  ///< In the units of mouse events.
    bool fullScreen = false;
};

void Window::State::ReadScreen() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    size = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    Screen::SetSize(std::max(width, 1), std::max(height, 1));

    const int display = SDL_GetWindowDisplayIndex(window.get());
    if (float dpi = 0; SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(display, &mode) == 0) Screen::SetRefreshRate(mode.refresh_rate);
}

void Window::State::FollowFullScreen() {
    if (Input::WasPressed(Key::F11)) Screen::SetFullScreen(!Screen::IsFullScreen());
    if (fullScreen == Screen::IsFullScreen()) return;
    fullScreen = Screen::IsFullScreen();
    SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::State::Handle(const SDL_Event& event, Loop& loop) {
    translator.Post(event, size);
    if (event.type == SDL_QUIT) loop.RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReadScreen();
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(loop, true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetPaused(loop, false);
        default: return;
    }
}

Window::Window() : state_(std::make_unique<State>()) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    state_->window.reset(
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth, kStartHeight, kFlags));
    if (!state_->window) Fail("Cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(state_->window.get(), kSmallestSide, kSmallestSide);
    state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
    if (!state_->context) Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::Attach(Loop& loop) {
    SDL_Window* window = state_->window.get();
    SDL_SetWindowTitle(window, loop.Project().name.c_str());
    SDL_ShowWindow(window);
    state_->ReadScreen();
    Graphics::StartOnCurrentContext();
    loop.Schedule(Stage::Present, [window] { SDL_GL_SwapWindow(window); });
}

void Window::Run(Loop& loop) {
    Clock::time_point last = Clock::now();
    while (!loop.IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) state_->Handle(event, loop);
        if (QuitSignals::Received()) loop.RequestQuit();
        if (loop.IsPaused()) {
            SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
            last = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        loop.Step(Duration(now - std::exchange(last, now)).count());
        state_->FollowFullScreen();
        const int rate = Screen::RefreshRate() > 0 ? Screen::RefreshRate() : kUsualRefreshRate;
        std::this_thread::sleep_until(now + Duration(1 / (rate * kCapHeadroom)));
    }
}

}  // namespace Engine
