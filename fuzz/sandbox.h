#pragma once

#include <string>

#include "platform/core/bytes.h"
#include "platform/scene/loop.h"
#include "support/paths.h"

namespace Fuzz {

/// A loop for one input, with a folder of its own for its data and for assets in front of the shipped ones.
class Sandbox {
public:
    Sandbox();

    void WriteAsset(const std::string& path, Core::ByteView content) const;

    /// Loads the scene and plays a few frames, with a drag, a click and a resize. The loader may refuse it.
    void PlayScene(const std::string& name);

private:
    Engine::LoopSettings Settings() const;

    Testing::TempFolder folder_;
    Engine::Loop loop_;
};

}  // namespace Fuzz
