#pragma once

#include <span>
#include <string>

#include "platform/gui/gui.h"
#include "platform/scene/behaviour.h"

namespace Engine {

/// A text that the GUI shows.
struct GuiText {
    std::string text;
    GuiTextStyle style;
    Rect screenRect;  ///< Pixels from the bottom left.
};

/// A behaviour that draws with the immediate-mode GUI, over everything else. Until there is one, the GUI does not run.
class GuiBehaviour : public Behaviour {
public:
    /// Once a frame while it is active, after OnLateFrame, whether or not drawing is on. Whatever it leaves open, as
    /// after an exception, is closed for it.
    virtual void OnDrawGui() = 0;

    /// The texts of its last OnDrawGui that are in sight, in order. Valid until the next frame.
    std::span<const GuiText> ShownTexts() const;

    /// Whether a window of the GUI lies on a screen point. Canvases and sprites get no pointer events there.
    static bool AnyCovers(Vector2 screenPoint);

    void OnLoaded() final;
    static void Describe(Core::TypeBuilder<GuiBehaviour>& type);
};

}  // namespace Engine
