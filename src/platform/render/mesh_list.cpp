/*
 * Turns the meshes of a view into draw calls. Add files each one as opaque or blended, and Arrange
 * sorts both lists and appends batches, either as instances of a mesh or as triangles merged in
 * world space. Arrange only appends, so Clear must come before the Adds of the next view.
 */
#include "platform/render/mesh_list.h"

#include <algorithm>

namespace Engine {
namespace {

/// From this many copies of a mesh on, a draw call of their own is cheaper than merging them.
constexpr std::ptrdiff_t kMinInstances = 24;

/// Takes normals along with a matrix that may scale unevenly. They come out at any length, and reversed by a mirror.
Matrix4 ForNormals(const Matrix4& matrix) {
    const Vector3 x = matrix.columns[0].XYZ();
    const Vector3 y = matrix.columns[1].XYZ();
    const Vector3 z = matrix.columns[2].XYZ();
    // These are the cofactors of the 3x3 part: its inverse transpose times the determinant, found
    // without dividing. A scale of (2, 1, 1) gives the columns (1, 0, 0), (0, 2, 0) and (0, 0, 2),
    // which tilts normals away from the stretched axis.
    return {{{{Cross(y, z), 0}, {Cross(z, x), 0}, {Cross(x, y), 0}, {}}}};
}

bool IsMirrored(const Matrix4& matrix) {
    // The sign of the determinant.
    return Dot(Cross(matrix.columns[0].XYZ(), matrix.columns[1].XYZ()), matrix.columns[2].XYZ()) < 0;
}

}  // namespace

void MeshList::Clear() {
    opaque_.clear();
    blended_.clear();
    batches_.clear();
    instances_.clear();
    vertices_.clear();
    indices_.clear();
}

void MeshList::Add(const Mesh& mesh, const Matrix4& toWorld, const Material* material, Color tint, float glow,
                   float depth) {
    static const Material kPlain;
    const Material& look = material ? *material : kPlain;
    const Color color = look.color * tint;
    // An opaque material tinted to an alpha of 0.5 must be blended, and so sorted with the blended
    // ones.
    const Blend blend = look.blend == Blend::Opaque && color.a < 1 ? Blend::Alpha : look.blend;
    // A depth that is NaN is stored as 0 below, because std::sort needs a consistent order.
    const Surface surface{ByteColor::From(color), ByteColor::From({look.gloss, look.glow + glow, 0})};
    (blend == Blend::Opaque ? opaque_ : blended_)
        .push_back({blend, look.main.texture ? &look.main : nullptr, &mesh, IsMirrored(toWorld),
                    std::isnan(depth) ? 0 : depth, &toWorld, surface});
}

std::span<const MeshList::Batch> MeshList::Arrange() {
    // Near to far within a kind, so that the depth test spares the hidden ones their shading.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        return a.Kind() != b.Kind() ? a.Kind() < b.Kind() : a.depth < b.depth;
    });
    // Merged groups go first and instanced ones second: AddMerged can only extend the last batch,
    // so an instanced batch in between would split it.
    for (const bool instancing : {false, true}) {
        for (auto first = opaque_.begin(), end = first; first != opaque_.end(); first = end) {
            end = std::find_if(first, opaque_.end(), [&](const Item& item) { return item.Kind() != first->Kind(); });
            // 23 copies are merged and 24 are instanced. Mirrored copies are merged at any number,
            // since only AddMerged can reverse their corners.
            if (instancing != (end - first >= kMinInstances && !first->mirrored)) continue;
            if (instancing) {
                AddInstanced({first, end});
            } else {
                std::for_each(first, end, [this](const Item& item) { AddMerged(item); });
            }
        }
    }
    // Blending depends on the order, so these are not grouped by kind; neighbours with the same
    // slot and blend still share a batch.
    std::sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const Item& item : blended_) AddMerged(item);
    return batches_;
}

void MeshList::AddInstanced(std::span<const Item> items) {
    batches_.push_back({items[0].blend, items[0].slot, items[0].mesh, instances_.size(), items.size()});
    for (const Item& item : items) {
        // Transposes columns to rows and drops the fourth row.
        const auto& [x, y, z, w] = item.toWorld->columns;
        instances_.push_back({{{{x.x, y.x, z.x, w.x}, {x.y, y.y, z.y, w.y}, {x.z, y.z, z.z, w.z}}}, item.surface});
    }
}

void MeshList::AddMerged(const Item& item) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->mesh || last->slot != item.slot || last->blend != item.blend) {
        batches_.push_back({item.blend, item.slot, nullptr, indices_.size()});
    }
    const Geometry& geometry = item.mesh->GetGeometry();
    batches_.back().count += geometry.indices.size();

    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const std::size_t firstIndex = indices_.size();
    indices_.insert(indices_.end(), geometry.indices.begin(), geometry.indices.end());
    const std::span<std::uint32_t> added = std::span(indices_).subspan(firstIndex);
    // The mesh counts from its own first vertex: with 8 vertices already merged, its index 2
    // becomes 10.
    for (std::uint32_t& index : added) index += base;
    // Reversing the whole range turns 0 1 2 3 4 5 into 5 4 3 2 1 0, so each triangle stays
    // together but runs the other way round.
    if (item.mirrored) std::reverse(added.begin(), added.end());

    const Matrix4 toWorld = *item.toWorld;
    const Matrix4 forNormals = ForNormals(toWorld);
    // Undoes the reversal that ForNormals gives a mirrored matrix.
    const float outward = item.mirrored ? -1 : 1;
    for (const MeshVertex& vertex : geometry.vertices) {
        vertices_.push_back(
            {{toWorld.Point(vertex.position), forNormals.Offset(vertex.normal) * outward, vertex.uv}, item.surface});
    }
}

}  // namespace Engine
