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
    /// The most objects of a fuzzed scene's world, a tenth of the game's: a scene that copies itself until the world is
    /// full reaches it within seconds in the fuzz build, inside the time that the fuzzer allows a unit, while the
    /// shipped arena, at about 4,100, still fits with room to spare.
    static constexpr std::size_t kMostObjects = 10000;

    /// The most components, a tenth of the game's as well: one object may carry a thousand, so that its copies would
    /// hold ten million before the bound on objects stopped them, while the shipped arena needs about 12,700.
    static constexpr std::size_t kMostComponents = 40000;

    /// Bounds its worlds to those figures, or to the game's where those are smaller.
    explicit Sandbox(std::size_t mostObjects = kMostObjects, std::size_t mostComponents = kMostComponents);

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

    std::size_t mostObjects_;
    std::size_t mostComponents_;
    Testing::TempFolder folder_;
    std::unique_ptr<Engine::Loop> loop_;
};

}  // namespace Fuzz
