#pragma once

#include <memory>
#include <string>

#include "platform/core/bytes.h"
#include "platform/scene/loop.h"
#include "support/paths.h"

namespace Fuzz {

/// A loop for one input, with a folder of its own for its data and for assets in front of the shipped ones.
///
/// Its worlds are bounded more tightly than the game's, and a world that has been full is stepped no more: each of its
/// frames would spend its time on refusals, and an input must end within the time that the fuzzer allows it.
class Sandbox {
public:
    Sandbox();

    void WriteAsset(const std::string& path, Core::ByteView content) const;

    /// Loads the scene and plays a few frames, with a drag, a click and a resize. The loader may refuse it.
    void PlayScene(const std::string& name);

    /// Plays one frame, and tells whether the world still has room after it.
    bool Step();

    /// Whether a bound of the current world has refused a creation.
    static bool IsFull();

    /// Quits the loop and starts another on the same folders and settings. Static state stays as it is.
    void RestartLoop();

    Engine::Loop& Loop() { return *loop_; }

private:
    Engine::LoopSettings Settings() const;

    Testing::TempFolder folder_;
    std::unique_ptr<Engine::Loop> loop_;
};

}  // namespace Fuzz
