#pragma once

#include <optional>

#include "platform/render/renderer.h"
#include "platform/scene/layers.h"

namespace Engine {

/// A soft round shadow on the collider straight below its object, which shows where a jump will land. It looks for
/// that surface only when it is drawn. Put the object inside its character's collider, which is then passed over.
class BlobShadow : public Renderer {
public:
    BlobShadow();

    Bounds WorldBounds() const override;
    void Draw(View& view) const override;
    static void Describe(Core::TypeBuilder<BlobShadow>& type);

    float radius = 0.3F;  ///< World units, whatever the object's scale.
    float reach = 12;     ///< Toward this height above the surface it shrinks and pales; beyond it there is none.
    LayerSet surfaces = LayerSet::All();

private:
    struct Landing {
        Vector3 center;
        Vector3 normal;
        float drop = 0;
    };

    std::optional<Landing> FindLanding() const;

    mutable std::optional<Landing> landing_;  ///< Found by WorldBounds, which comes before each Draw.
};

}  // namespace Engine
