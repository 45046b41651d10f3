#pragma once

#include <vector>

#include "platform/render/gl/flat_pass_impl.h"
#include "platform/render/gl/solid_pass_impl.h"
#include "platform/render/view.h"

namespace Engine::Gl {

/// Draws the RenderScene with the current context.
class Device {
public:
    Device();

    /// The cameras in order, then the overlay.
    void DrawFrame(Quality quality);
    void DrawCamera(const Camera& camera);

    /// The picture of the screen as it was last drawn, and that of a target.
    const Frame& ScreenFrame() { return screen_ ? *screen_ : FitScreenFrame(); }
    const Frame& FrameOf(const RenderTarget& target) { return textures_.FrameOf(target); }

    void DropUnused();

    const GraphicsInfo& Info() const { return info_; }
    DrawStats Stats() const { return stats_; }

private:
    const Frame& FitScreenFrame();
    void DrawOverlay();

    GraphicsInfo info_;
    DrawStats stats_;
    Textures textures_;
    SolidPass solids_{textures_, stats_};
    FlatPass flats_{textures_, stats_};
    std::optional<Frame> screen_;
    int samples_ = 1;
    std::vector<const Camera*> cameras_;
    View view_;
    FlatList overlay_;
};

}  // namespace Engine::Gl
