#pragma once

#include <memory>

namespace Engine {

/// The device's vibration motor, or failing that a game pad's, held open for as long as this lives.
/// Without either it stays silent. Main thread only.
class Haptics {
public:
    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    /// One short, light pulse.
    void Tap();

private:
    struct Motors;

    std::unique_ptr<Motors> motors_;  ///< Null when the system has no support at all.
};

}  // namespace Engine
