#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace Engine {

class Camera;

/// What the last frame took.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    /// Adds a draw call of that many triangle corners.
    void Count(std::size_t corners) {
        ++drawCalls;
        triangles += static_cast<int>(corners / 3);
    }
};

/// The graphics device as its driver describes it. All empty while drawing is off.
struct GraphicsInfo {
    std::string name;
    std::string vendor;
    std::string api;
    bool software = false;  ///< The processor does the drawing.
};

/// How smooth edges are: one, two or four samples for each pixel.
enum class Quality { Low, Medium, High };
void Describe(Core::TypeBuilder<Quality>& type);

/// Drawing. It is off until started, and everything else in the engine works without it. Once on, each frame draws the
/// cameras in order and then the overlay into a picture of the screen's size, which a window shows.
namespace Graphics {

/// Draws with this thread's OpenGL ES 3 context, which must outlive the loop, and copies each frame to its surface.
void StartOnCurrentContext();

/// Draws without a window or a display. Throws NotSupportedError when the system cannot.
void StartOffscreen();

bool IsStarted();

/// Leaves frames undrawn, to save the work while nobody looks.
bool IsSuspended();
void SetSuspended(bool suspended);

/// Starting sets it: Low where the processor does the drawing, else High.
Quality GetQuality();
void SetQuality(Quality quality);

GraphicsInfo Info();
DrawStats Stats();

/// Frees the device's copies of textures and meshes that the last frame did not draw.
void ReleaseUnused();

// The rest throws InvalidOperationError while drawing is off.

/// Draws one camera now, active or not, into its target or the screen's picture.
void Render(const Camera& camera);

/// The pixels of the frame drawn last, all opaque; and those of a target.
std::shared_ptr<Texture> ReadScreen();
std::shared_ptr<Texture> Read(const RenderTarget& target);

/// Waits until the device has done all that it was given.
void Finish();

}  // namespace Graphics
}  // namespace Engine
