#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/sorting.h"

namespace Engine {

class Camera;

struct FlatVertex {
    Vector3 position;
    ByteColor color{255, 255, 255, 255};
    Vector2 uv;
    Vector2 uv2;  ///< For a material's own shader.
};

/// How flat triangles are drawn. What it points to must last until the frame has been drawn.
struct FlatStyle {
    const Texture* texture = nullptr;    ///< When null, the material's main texture, else white.
    const Material* material = nullptr;  ///< When null, texture times vertex colour, alpha-blended.
    std::optional<Rect> clip;            ///< Screen pixels.
    bool hiddenBySolids = true;          ///< Through a camera: whether nearer meshes cover it.

    bool operator==(const FlatStyle&) const = default;
};

/// One frame's unlit, two-sided, blended triangles: the canvas, sprites, labels, particles. It copies what it is given,
/// and pieces that end up next to each other with equal styles become one draw call.
class FlatList {
public:
    struct Piece {
        FlatStyle style;
        DrawOrder order;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        bool tiled = false;  ///< Its texture coordinates go beyond 0 to 1.
    };

    /// What is added from now on has this style and order, is moved by `placement`, and has its colours multiplied by
    /// `tint`. In the overlay `placement` leads to screen pixels, through a camera to the world.
    void Begin(const FlatStyle& style, const DrawOrder& order = {}, const Matrix4& placement = {},
               Color tint = Color::White());

    /// Triangles by index, which throws IndexError for one outside `vertices`; or three vertices for each.
    void Add(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    void AddTriangles(std::span<const FlatVertex> vertices);

    /// Four vertices for each, in order around it.
    void AddQuads(std::span<const FlatVertex> vertices);
    void AddRect(Rect rect, Rect uv = {0, 0, 1, 1}, ByteColor color = {255, 255, 255, 255});

    /// The whole texture on a quad that reaches from `center` by `right` and `up` to either side.
    void AddCard(Vector3 center, Vector3 right, Vector3 up, ByteColor color);

    /// For the renderer: the pieces in drawing order, and the buffers that they point into.
    std::span<const Piece> Sorted();
    std::span<const FlatVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    void Clear();

private:
    std::uint32_t Append(std::span<const FlatVertex> vertices, std::size_t indexCount);

    std::vector<Piece> pieces_;
    std::vector<FlatVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> spareIndices_;
    Matrix4 placement_;
    Color tint_;
};

/// Something other than a renderer that has flat geometry to show. It is called at Stage::Draw from its construction,
/// which needs a Loop, to its destruction, and only while drawing is on. It must not change the scene.
class Painter {
public:
    Painter();
    virtual ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// For each camera: what it sees, in world space. This sorts among the renderers.
    virtual void PaintThrough(const Camera& /*camera*/, FlatList& /*list*/) {}

    /// After all cameras: what lies over the screen, in pixels from the bottom left.
    virtual void PaintOverlay(FlatList& /*list*/) {}
};

}  // namespace Engine
