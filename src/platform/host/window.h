#pragma once

#include <memory>

namespace Engine {

class Loop;

/// The game's resizable window, with an OpenGL ES 3 context. There is at most one, and it must outlive the loop that
/// it runs.
class Window {
public:
    /// Opens it, hidden. Throws NotSupportedError, with the reason on one line, without a display or OpenGL ES 3.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Shows the window under the project's name, sets the Screen to it, and starts drawing into it.
    void Attach(Loop& loop);

    /// Steps the loop in real time and feeds it the player's input, until it asks to quit, the window is closed, or
    /// SIGINT or SIGTERM arrives. While the window is minimised the loop is paused and its time stands still.
    void Run(Loop& loop);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
