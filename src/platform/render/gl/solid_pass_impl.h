#pragma once

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/gl/textures_impl.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_list.h"

namespace Engine::Gl {

/// Draws a view's lit meshes and its sky. Light and fog are worked out at the vertices, which leaves a software
/// rasteriser next to nothing to do for each pixel.
class SolidPass {
public:
    SolidPass(Textures& textures, DrawStats& stats);

    /// `atmosphere` may be null.
    void Draw(const Camera& camera, const Atmosphere* atmosphere, MeshList& list);

    void BeginFrame() { meshes_.BeginFrame(); }
    void DropUnused() { meshes_.DropUnused(); }

private:
    struct MeshCopy {
        Triangles triangles;
        std::optional<int> revision;
    };

    void SetScene(const Camera& camera, const Atmosphere& atmosphere) const;
    void DrawBatch(const MeshList::Batch& batch);
    void DrawInstanced(const MeshList::Batch& batch);
    void DrawMerged(const MeshList::Batch& batch);
    void DrawSky();

    Textures& textures_;
    DrawStats& stats_;
    Program plain_;
    Program textured_;
    Program sky_;
    BufferName scene_;
    BufferName instances_;
    Triangles merged_;
    VertexArrayName noAttributes_;
    Mirror<Mesh, MeshCopy> meshes_;
};

}  // namespace Engine::Gl
