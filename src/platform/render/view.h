#pragma once

#include "platform/render/camera.h"
#include "platform/render/flat_list.h"
#include "platform/render/mesh_list.h"
#include "platform/render/renderer.h"

namespace Engine {

/// What one camera sees in one frame, gathered from the renderers and painters. It needs no graphics device.
class View {
public:
    /// Forgets the last view, but keeps its memory.
    void Gather(const Camera& camera);

    MeshList& Meshes() { return meshes_; }
    FlatList& Flats() { return flats_; }

    /// When a renderer that far in front of the camera is drawn.
    static DrawOrder OrderOf(const Renderer& renderer, const Camera& camera, float depth);

    // The rest is for Renderer::Draw. The renderer's material, colour and order apply by themselves.

    const Camera& GetCamera() const { return *camera_; }

    /// Both must last until the frame has been drawn.
    void AddMesh(const Mesh& mesh, const Matrix4& toWorld, float glow);

    /// Begins a piece of flat geometry, and returns the list to add it to.
    FlatList& BeginFlat(const Texture* texture, const Matrix4& toWorld = {});

    /// A white disc that fades out toward its edge.
    static const Texture& SoftDisc();

private:
    /// How much the camera's cutaway leaves of something, from 0 to 1.
    float Presence(const Bounds& bounds) const;

    MeshList meshes_;
    FlatList flats_;
    const Camera* camera_ = nullptr;
    const Renderer* renderer_ = nullptr;  ///< The one being drawn, with its colour and its distance.
    Color tint_;
    float depth_ = 0;
};

}  // namespace Engine
