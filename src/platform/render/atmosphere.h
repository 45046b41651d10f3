#pragma once

#include "platform/scene/component.h"
#include "platform/scene/maths/color.h"
#include "platform/scene/maths/vector.h"

namespace Engine {

/// The sky, the light and the haze of a scene. The one activated last counts. Without any, meshes get the light that
/// is the default here, and no fog.
class Atmosphere : public Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    static void Describe(Core::TypeBuilder<Atmosphere>& type);

    /// The sky runs through these from straight up to straight down.
    Color zenith{0.22F, 0.24F, 0.56F};
    Color horizon{1, 0.68F, 0.56F};
    Color nadir{0.27F, 0.22F, 0.52F};
    float horizonWidth = 55;             ///< Degrees over which the horizon's colour gives way to the others.
    Color sunGlow{0.25F, 0.18F, 0.05F};  ///< Added to the sky around the sun.

    Vector3 toSun{-0.5F, 0.8F, -0.35F};  ///< Of any length.
    Color sunLight{0.4F, 0.35F, 0.26F};

    /// The light on surfaces that face up and down, whichever way the sun stands.
    Color skyLight{0.69F, 0.7F, 0.79F};
    Color groundLight{0.58F, 0.49F, 0.6F};

    Color rimLight{0.26F, 0.2F, 0.2F};  ///< Added where a surface turns away from the eye, which outlines shapes.

    /// Between these distances from the camera, meshes melt into the sky behind them, up to the fraction `fog`.
    float fog = 0;
    float fogStart = 10;
    float fogEnd = 60;
};

}  // namespace Engine
