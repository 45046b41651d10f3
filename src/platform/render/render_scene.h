#pragma once

#include <span>
#include <vector>

namespace Engine {

class Atmosphere;
class Camera;
class Painter;
class Renderer;
class SortingGroup;

/// All that takes part in drawing right now. Each enters itself when it becomes active, and leaves when it stops.
class RenderScene {
public:
    static RenderScene& Current();

    /// Both take constant time, as an arena has thousands.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::span<Renderer* const> Renderers() const { return renderers_; }

    /// In order of activation.
    std::vector<Camera*> cameras;
    std::vector<const Atmosphere*> atmospheres;
    std::vector<const SortingGroup*> sortingGroups;
    std::vector<Painter*> painters;

private:
    std::vector<Renderer*> renderers_;
};

}  // namespace Engine
