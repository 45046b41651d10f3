#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace Engine {

/// GLSL ES 3.00 text that colours flat geometry: a .glsl file that defines `vec4 Shade()`. See docs/rendering.md.
class Shader : public Asset {
public:
    explicit Shader(std::string source = {}) : source_(std::move(source)) {}

    /// The asset "Shaders/" + `name`, or null.
    static std::shared_ptr<Shader> Find(std::string_view name);

    const std::string& Source() const { return source_; }

    static void Describe(Core::TypeBuilder<Shader>& type);

private:
    std::string source_;
};

/// A texture as a material uses it: coordinates are multiplied by `scale`, then moved by `offset`.
struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset;
    Vector2 scale = Vector2::One();

    static void Describe(Core::TypeBuilder<TextureSlot>& type);
};

/// How a surface mixes with what is behind it. Flat geometry takes Opaque as Alpha.
enum class Blend { Opaque, Alpha, Additive };
void Describe(Core::TypeBuilder<Blend>& type);

/// The look of a surface, shared by all that is drawn with it.
class Material : public Asset {
public:
    static constexpr std::string_view kMainTexture = "MainTexture";

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    /// The slot of that name, added when missing. kMainTexture is `main`.
    TextureSlot& Slot(std::string_view name);

    static void Describe(Core::TypeBuilder<Material>& type);

    Color color = Color::White();
    TextureSlot main;  ///< "texture", "offset" and "scale" in files.
    Blend blend = Blend::Opaque;

    /// For meshes: the strength of the sun's highlight, and how far the surface ignores the light, both from 0 to 1.
    float gloss = 0;
    float glow = 0;

    /// For flat geometry: its own shader, and the `sampler2D`, `float` and `vec4` uniforms of that by name.
    std::shared_ptr<Shader> shader;
    std::map<std::string, TextureSlot, std::less<>> textures;
    std::map<std::string, float> numbers;
    std::map<std::string, Color> colors;
};

}  // namespace Engine
