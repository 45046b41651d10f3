/*
 * Records where an object has been and draws the way as a ribbon that changes its width and colour
 * with age. Advance drops expired points and adds new ones at the back, so `points_` stays in
 * order of age. Draw and WorldBounds add the object's present position, so the ribbon reaches the
 * object between two recorded points.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/render/live_list.h"
#include "platform/render/view.h"
#include "platform/scene/time.h"

namespace Engine {

void TrailRenderer::OnActivate() {
    Renderer::OnActivate();
    LiveList<TrailRenderer>::Enter(*this);
}

bool TrailRenderer::Advance() {
    // Returns before touching the points, so an inactive trail keeps them.
    if (!IsActive()) return false;
    const double now = Time::Now();
    std::erase_if(points_, [&](const Point& point) { return now - point.born > lifetime; });
    const Vector3 here = GetTransform().Position();
    // The lower limit matters when `spacing` is 0: an object at rest would otherwise add a point
    // on every call.
    if (points_.empty() || Distance(points_.back().position, here) >= std::max(spacing, kTinyLength)) {
        points_.push_back({here, now});
    }
    return true;
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{GetTransform().Position(), {}};
    for (const Point& point : points_) bounds.Enclose(point.position);
    // The size spans both sides, so adding the greater width leaves half of it on each side of the
    // way.
    bounds.size += Vector3::One() * std::max(startWidth, endWidth);
    return bounds;
}

void TrailRenderer::Draw(View& view) const {
    if (points_.empty()) return;
    const Point head{GetTransform().Position(), Time::Now()};
    const auto pointAt = [&](std::size_t index) { return index < points_.size() ? points_[index] : head; };
    const Vector3 forward = view.GetCamera().GetTransform().Forward();
    FlatList& list = view.BeginFlat(nullptr);
    std::array<FlatVertex, 4> quad;
    // Runs one step past the recorded points, to the head. Three points and the head make four
    // passes and three quads.
    for (std::size_t index = 0; index <= points_.size(); ++index) {
        const Point point = pointAt(index);
        const float age = ShareBetween(0, lifetime, static_cast<float>(head.born - point.born));
        // Taken from the neighbour before to the one after, so that both quads at a bend share one
        // edge. At either end the point stands in for its missing neighbour.
        const Vector3 along = pointAt(index + 1).position - pointAt(index > 0 ? index - 1 : 0).position;
        const Vector3 side = Cross(along, forward).Normalized() * (Lerp(startWidth, endWidth, age) / 2);
        const ByteColor shade = ByteColor::From(Lerp(startColor, endColor, age));
        // The last edge becomes the first of the new quad, swapped so that the corners go round
        // it. The first pass has no edge before it and adds nothing.
        quad = {quad[3], quad[2], {point.position + side, shade, {age, 1}}, {point.position - side, shade, {age, 0}}};
        if (index > 0) list.AddQuads(quad);
    }
}

void TrailRenderer::Describe(Core::TypeBuilder<TrailRenderer>& type) {
    type.Name("Engine.TrailRenderer").Base<Renderer>();
    type.Field("lifetime", &TrailRenderer::lifetime).Field("spacing", &TrailRenderer::spacing);
    type.Field("startWidth", &TrailRenderer::startWidth).Field("endWidth", &TrailRenderer::endWidth);
    type.Field("startColor", &TrailRenderer::startColor).Field("endColor", &TrailRenderer::endColor);
    type.Method("Clear", &TrailRenderer::Clear);
}
REGISTER_TYPE(TrailRenderer);

}  // namespace Engine
