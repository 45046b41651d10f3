#pragma once

#include "platform/canvas/ui_rect.h"

namespace Engine {

/// Cuts the graphics on and below its object to the upright box around its rectangle, for the eye and for the
/// pointer. A nested canvas that overrides sorting escapes it.
class RectClipper final : public WithUiRect<Component> {
public:
    /// In screen pixels.
    Rect ScreenBox(const Ref<Camera>& camera) const;

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<RectClipper>& type);
};

}  // namespace Engine
