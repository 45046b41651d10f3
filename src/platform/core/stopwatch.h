#pragma once

#include <chrono>

namespace Core {

/// Measures real time, whatever the frame loop is handed.
class Stopwatch {
public:
    /// Starts from zero.
    void Restart() {
        start_ = Clock::now();
        running_ = true;
    }

    void Stop() {
        elapsed_ = Elapsed();
        running_ = false;
    }

    double ElapsedMilliseconds() const { return std::chrono::duration<double, std::milli>(Elapsed()).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration Elapsed() const { return running_ ? Clock::now() - start_ : elapsed_; }

    Clock::time_point start_;
    Clock::duration elapsed_{};
    bool running_ = false;
};

}  // namespace Core
