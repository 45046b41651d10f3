#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace Engine {

/// One of the sorting layers of project.yaml, the first by default. Later ones draw on top. In files, its name.
struct SortingLayer {
    int index = 0;

    /// Throws ArgumentError when the project has no such layer.
    static SortingLayer Named(std::string_view name);
    std::string Name() const;

    auto operator<=>(const SortingLayer&) const = default;
    static void Describe(Core::TypeBuilder<SortingLayer>& type);
};

/// When something see-through is drawn: by layer, then order, then from far to near, then in the order of submission.
struct DrawOrder {
    SortingLayer layer;
    int order = 0;
    float distance = 0;  ///< Along the camera's line of sight; see Camera::DepthOf.

    /// Among the members of one SortingGroup, which share the three above.
    const void* group = nullptr;
    SortingLayer layerInGroup;
    int orderInGroup = 0;

    bool IsBefore(const DrawOrder& other) const;
};

/// Makes the renderers on and below its object sort as one thing. The outermost active group counts.
class SortingGroup : public Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    static void Describe(Core::TypeBuilder<SortingGroup>& type);

    SortingLayer sortingLayer;
    int sortingOrder = 0;
};

}  // namespace Engine
