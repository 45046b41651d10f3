#pragma once

#include <array>
#include <span>
#include <tuple>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Engine {

/// The meshes of one view, arranged into few draw calls. All of a material except its texture and blending travels
/// with the instance, so different colours cost nothing. A mesh that occurs often is drawn instanced; the many
/// different small ones, such as the parts of characters, are merged into one buffer in world space.
class MeshList {
public:
    struct Surface {
        ByteColor color;
        ByteColor finish;  ///< Gloss in `r`, glow in `g`.
    };
    struct Instance {
        std::array<Vector4, 3> rows;  ///< Of its matrix.
        Surface surface;
    };
    struct MergedVertex {
        MeshVertex vertex;
        Surface surface;
    };

    /// One draw call: a range of `Instances` of a mesh, or without one, a range of `Indices`.
    struct Batch {
        Blend blend = Blend::Opaque;
        const TextureSlot* slot = nullptr;  ///< Null when it has no texture.
        const Mesh* mesh = nullptr;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Clear();

    /// Keeps pointers to its first three arguments until Clear. `material` may be null.
    void Add(const Mesh& mesh, const Matrix4& toWorld, const Material* material, Color tint, float glow, float depth);

    /// Once after the last Add: the opaque batches, then the others from far to near.
    std::span<const Batch> Arrange();
    std::span<const Instance> Instances() const { return instances_; }
    std::span<const MergedVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }

private:
    struct Item {
        Blend blend;
        const TextureSlot* slot;
        const Mesh* mesh;
        bool mirrored;
        float depth;
        const Matrix4* toWorld;
        Surface surface;

        auto Kind() const { return std::tuple(slot, mesh, mirrored); }
    };

    void AddInstanced(std::span<const Item> items);
    void AddMerged(const Item& item);

    std::vector<Item> opaque_;
    std::vector<Item> blended_;
    std::vector<Batch> batches_;
    std::vector<Instance> instances_;
    std::vector<MergedVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
