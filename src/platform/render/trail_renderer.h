#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace Engine {

/// A ribbon along the way that its object has come, turned to the camera. It runs on scaled time, and keeps its points
/// while inactive.
class TrailRenderer : public Renderer {
public:
    int PointCount() const { return static_cast<int>(points_.size()); }
    void Clear() { points_.clear(); }

    Bounds WorldBounds() const override;
    void Draw(View& view) const override;
    void OnActivate() override;
    static void Describe(Core::TypeBuilder<TrailRenderer>& type);

    float lifetime = 1;    ///< Of each point, in seconds.
    float spacing = 0.1F;  ///< The least distance between two points.

    /// At the object, and where the points expire.
    float startWidth = 0.2F;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);

private:
    template <class T>
    friend class LiveList;

    struct Point {
        Vector3 position;
        double born = 0;
    };

    /// Drops the points that are too old and adds one if the object has moved far enough.
    bool Advance();

    std::vector<Point> points_;  ///< Oldest first.
};

}  // namespace Engine
