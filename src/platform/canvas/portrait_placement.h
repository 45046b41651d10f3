#pragma once

#include <optional>

#include "platform/canvas/ui_rect.h"

namespace Engine {

/// Other values for the object's UiRect while the screen is taller than wide. What is left unset stays as it is.
class PortraitPlacement final : public WithUiRect<Component> {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<PortraitPlacement>& type);

    std::optional<Vector2> anchorMin;
    std::optional<Vector2> anchorMax;
    std::optional<Vector2> pivot;
    std::optional<Vector2> offset;
    std::optional<Vector2> size;

private:
    struct Placement {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 offset;
        Vector2 size;
    };

    void FollowScreen();
    void SetPortrait(bool portrait);
    void Apply(const Placement& placement) const;

    std::optional<Placement> landscape_;  ///< Held while the portrait values apply.
};

}  // namespace Engine
