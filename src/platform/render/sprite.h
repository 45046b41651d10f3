#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace Engine {

/// The margins of a sprite that keep their size when it is stretched, in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
    static void Describe(Core::TypeBuilder<SpriteBorder>& type);
};

/// A rectangle of a texture. A picture file also loads as a sprite that covers all of it.
class Sprite : public Asset {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> whole);

    /// `rect` in texture coordinates, from 0 to 1.
    Rect UvRect() const;

    /// Its extent in world units, with the pivot at the origin.
    Rect LocalRect() const;

    /// Refuses a sprite without a texture, and takes an empty `rect` to mean all of it.
    void OnLoaded() override;

    static void Describe(Core::TypeBuilder<Sprite>& type);

    std::shared_ptr<Texture> texture;
    Rect rect;                  ///< Pixels.
    Vector2 pivot{0.5F, 0.5F};  ///< As a fraction of `rect`.
    SpriteBorder border;
    float pixelsPerUnit = 100;
};

}  // namespace Engine
