#pragma once

#include <vector>

#include "platform/canvas/ui_event.h"

namespace Engine {

/// Beside a camera: lets the pointer hit the sprite renderers that it sees, anywhere in their rectangles, so that their
/// objects get the same events as those of a canvas.
class SpriteRaycaster final : public Component {
public:
    /// Adds the sprites under the point to `hits`, which are and stay in order from the topmost down.
    void Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) const;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<SpriteRaycaster>& type);
};

}  // namespace Engine
