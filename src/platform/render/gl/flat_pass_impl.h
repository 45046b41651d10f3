#pragma once

#include "platform/render/flat_list.h"
#include "platform/render/gl/textures_impl.h"
#include "platform/render/graphics.h"

namespace Engine::Gl {

/// Draws a FlatList.
class FlatPass {
public:
    FlatPass(Textures& textures, DrawStats& stats);

    /// `overSolids` says whether the depth buffer holds the meshes of the same view.
    void Draw(FlatList& list, const Matrix4& toClip, bool overSolids);

    void BeginFrame() { shaders_.BeginFrame(); }

private:
    struct ShaderCopy {
        std::optional<Program> program;
        bool tried = false;
    };

    /// A shader that does not compile is logged once, and the plain one stands in for it.
    const Program& ProgramOf(const Shader* shader);
    void SetStyle(const FlatList::Piece& piece, const Matrix4& toClip);
    void SetOwnUniforms(const Program& program, const Material& material);

    Textures& textures_;
    DrawStats& stats_;
    Program plain_;
    Triangles triangles_;
    Mirror<Shader, ShaderCopy> shaders_;
    std::string slotUniform_;  ///< Kept for its memory.
};

}  // namespace Engine::Gl
