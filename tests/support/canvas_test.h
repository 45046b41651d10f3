#pragma once

#include <string>

#include "platform/render/texture.h"
#include "support/engine_test.h"

namespace Testing {

/// An engine test with helpers for building a user interface.
class CanvasTest : public EngineTest {
protected:
    /// Loads a scene of one unscaled overlay with a raycaster, named "Canvas", and steps a frame. `children` is the
    /// YAML list of the objects below it, indented by at least four blanks. In it, "@(x, y, width, height)" stands for
    /// a UiRect with its lower left corner that far from its parent's.
    void LoadCanvas(std::string children);

    /// Writes a PNG file into the test's assets; `path` has no extension.
    void WritePicture(const std::string& path, const Engine::Texture& picture);
};

}  // namespace Testing
