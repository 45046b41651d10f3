#pragma once

#include <optional>

#include "platform/render/gl/mirror_impl.h"
#include "platform/render/gl/objects_impl.h"
#include "platform/render/material.h"

namespace Engine::Gl {

/// The textures on the device. Their colours are premultiplied there, so that clear pixels do not darken edges.
class Textures {
public:
    /// Binds a texture, or white for null, uploading it if need be. `tiled` repeats it whatever its own setting.
    void Bind(int unit, const Texture* texture, bool tiled);

    /// Whether the slot moves coordinates outside its texture.
    static bool Tiles(const TextureSlot& slot) { return slot.offset != Vector2() || slot.scale != Vector2::One(); }

    const Frame& FrameOf(const Texture& target);

    void BeginFrame();
    void DropUnused() { pictures_.DropUnused(); }

private:
    struct Picture {
        TextureName name;
        std::optional<int> revision;
    };

    Mirror<Texture, Picture> pictures_;
    Mirror<Texture, std::optional<Frame>> targets_;
    Texture white_{1, 1, ByteColor::From(Color::White())};
};

/// Sets the blending for premultiplied colours.
void SetBlend(Blend blend);

}  // namespace Engine::Gl
