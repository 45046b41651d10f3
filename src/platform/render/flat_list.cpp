/*
 * Collects flat geometry as pieces that share one vertex and one index buffer. Begin opens a piece
 * with its style, order, placement and tint; the Add methods fill it through Append, and Sorted
 * puts the pieces in drawing order and joins neighbours that can be drawn together. Clear readies
 * the list for new geometry. Painters also list themselves with the render scene for as long as
 * they live.
 */
#include "platform/render/flat_list.h"

#include <algorithm>

#include "platform/render/quad.h"
#include "platform/render/render_scene.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

/// Clamping would cut off coordinates that lie further outside the texture than rounding explains.
bool LeavesTexture(Vector2 uv) {
    // Accepts coordinates from -0.001 to 1.001.
    constexpr float kReach = 0.501F;
    return std::abs(uv.x - 0.5F) > kReach || std::abs(uv.y - 0.5F) > kReach;
}

}  // namespace

void FlatList::Begin(const FlatStyle& style, const DrawOrder& order, const Matrix4& placement, Color tint) {
    pieces_.push_back({style, order, static_cast<std::uint32_t>(indices_.size())});
    // NaN compares false with everything, which would break the ordering that std::sort relies on.
    if (std::isnan(order.distance)) pieces_.back().order.distance = 0;
    placement_ = placement;
    tint_ = style.material ? tint * style.material->color : tint;
}

std::uint32_t FlatList::Append(std::span<const FlatVertex> vertices, std::size_t indexCount) {
    if (pieces_.empty()) throw Core::InvalidOperationError("Begin must come before any flat geometry");
    Piece& piece = pieces_.back();
    // Counted before the indices exist, so the caller must push exactly this many afterwards,
    // offset by the returned position of the first new vertex.
    piece.indexCount += indexCount;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const bool tinted = tint_ != Color::White();
    for (FlatVertex vertex : vertices) {
        vertex.position = placement_.Point(vertex.position);
        if (tinted) vertex.color = ByteColor::From(vertex.color.ToColor() * tint_);
        piece.tiled = piece.tiled || LeavesTexture(vertex.uv);
        vertices_.push_back(vertex);
    }
    return first;
}

void FlatList::Add(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    indices = indices.first(indices.size() / 3 * 3);
    // Checked before Append, so a bad index throws while the list is still unchanged.
    for (const std::uint32_t index : indices) Core::CheckIndex(index, vertices.size());
    const std::uint32_t first = Append(vertices, indices.size());
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
}

void FlatList::AddTriangles(std::span<const FlatVertex> vertices) {
    const std::size_t count = vertices.size() / 3 * 3;
    const std::uint32_t first = Append(vertices, count);
    for (std::uint32_t index = 0; index < count; ++index) indices_.push_back(first + index);
}

void FlatList::AddQuads(std::span<const FlatVertex> vertices) {
    // Vertices beyond the last whole quad are stored but no index refers to them: 9 vertices give
    // 2 quads and 12 indices.
    const std::size_t count = vertices.size() / 4;
    std::uint32_t first = Append(vertices, count * 6);
    for (std::size_t quad = 0; quad < count; ++quad, first += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices_.push_back(first + corner);
    }
}

void FlatList::AddRect(Rect rect, Rect uv, ByteColor color) {
    AddQuads(QuadVertices(CornersOf(rect), uv, color));
}

// `right` and `up` reach from the center to the edges, so the card is twice as long as each.
void FlatList::AddCard(Vector3 center, Vector3 right, Vector3 up, ByteColor color) {
    const auto corner = [&](Vector2 at) {
        return FlatVertex{center + right * (2 * at.x - 1) + up * (2 * at.y - 1), color, at};
    };
    AddQuads(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

std::span<const FlatList::Piece> FlatList::Sorted() {
    std::erase_if(pieces_, [](const Piece& piece) { return piece.indexCount == 0; });
    // The first index breaks ties by submission, without the buffer that a stable sort would allocate.
    std::sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) {
        return a.order.IsBefore(b.order) || (!b.order.IsBefore(a.order) && a.firstIndex < b.firstIndex);
    });
    spareIndices_.clear();
    std::size_t merged = 0;
    // Indices are copied out in drawing order, so pieces that follow each other are also adjacent
    // in the buffer and join by adding their counts. Three pieces of 6 indices with styles A, A, B
    // become A with 12 from 0 and B with 6 from 12. Writing back into pieces_ is possible because
    // `merged` never passes the piece being read, which is a copy.
    for (Piece piece : pieces_) {
        const auto from = indices_.begin() + piece.firstIndex;
        piece.firstIndex = spareIndices_.size();
        spareIndices_.insert(spareIndices_.end(), from, from + piece.indexCount);
        if (merged > 0 && pieces_[merged - 1].style == piece.style && pieces_[merged - 1].tiled == piece.tiled) {
            pieces_[merged - 1].indexCount += piece.indexCount;
        } else {
            pieces_[merged++] = piece;
        }
    }
    pieces_.resize(merged);
    // Swapping keeps the memory of both buffers for the next sort.
    indices_.swap(spareIndices_);
    return pieces_;
}

void FlatList::Clear() {
    pieces_.clear();
    vertices_.clear();
    indices_.clear();
}

Painter::Painter() {
    RenderScene::Current().painters.push_back(this);
}

Painter::~Painter() {
    // The scene may already be gone when a painter is destroyed, so this looks it up without
    // requiring it.
    if (auto* scene = Loop::FindService<RenderScene>()) std::erase(scene->painters, this);
}

}  // namespace Engine
