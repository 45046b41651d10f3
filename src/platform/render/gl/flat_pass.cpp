/*
 * Draws a FlatList from one vertex and index buffer, with a draw call for each sorted piece. For
 * each, SetStyle picks the program, either the plain one or that of the material's shader, and
 * sets its uniforms, textures, blending and clip. Both kinds of program share the vertex stage and
 * write premultiplied colours.
 */
#include <cstddef>

#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/render/gl/flat_pass_impl.h"

namespace Engine::Gl {
namespace {

// The locations must match the attributes that Draw sets up from FlatVertex. Only the first
// texture coordinates are scaled and shifted; the second reach a material's shader as given.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexUv2;
uniform mat4 toClip;
uniform vec4 uvScaleOffset;
out vec4 color;
out vec2 uv;
out vec2 uv2;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    color = vertexColor;
    uv = vertexUv * uvScaleOffset.xy + uvScaleOffset.zw;
    uv2 = vertexUv2;
}
)";

// Put before either fragment shader, so a material's own can use these names too. The negative
// bias favours a sharper mip level.
constexpr std::string_view kFragmentInputs = R"(
uniform sampler2D mainTexture;
in vec4 color;
in vec2 uv;
in vec2 uv2;
out vec4 pixel;
const float mipBias = -0.5;
)";

// Texels count as premultiplied and vertex colours do not, hence the extra product. White at alpha
// 0.5 over an opaque red texel gives (0.5, 0, 0, 0.5).
constexpr std::string_view kPlainFragment = R"(
void main() { pixel = texture(mainTexture, uv, mipBias) * vec4(color.rgb * color.a, color.a); }
)";

/// A material's own shader follows this, and works in colours that are not premultiplied.
constexpr std::string_view kOwnFragment = R"(
vec4 Sample(sampler2D picture, vec2 at) {
    vec4 texel = texture(picture, at, mipBias);
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}
vec4 Shade();
void main() {
    vec4 shade = Shade();
    pixel = vec4(shade.rgb * shade.a, shade.a);
}
#line 1
)";

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetClip(const std::optional<Rect>& clip) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // Both edges are rounded, and the size is taken from the results, so rectangles that share an
    // edge leave no gap: x = 10.4 with width 5.2 covers pixels 10 to 16. The limits keep a clip
    // that lies off the screen from giving glScissor a negative size, which it rejects.
    const auto pixel = [](float edge) { return Clamp(Core::Number::Saturate(std::round(edge)), 0, Texture::kMaxSize); };
    const int left = pixel(clip->x);
    const int bottom = pixel(clip->y);
    glScissor(left, bottom, std::max(pixel(clip->Max().x) - left, 0), std::max(pixel(clip->Max().y) - bottom, 0));
}

void SetSlotUniform(GLint location, const TextureSlot& slot) {
    glUniform4f(location, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
}

}  // namespace

FlatPass::FlatPass(Textures& textures, DrawStats& stats)
    : textures_(textures), stats_(stats), plain_({kVertex}, {kFragmentInputs, kPlainFragment}) {}

void FlatPass::Draw(FlatList& list, const Matrix4& toClip, bool overSolids) {
    const std::span<const FlatList::Piece> pieces = list.Sorted();
    if (pieces.empty()) return;
    triangles_.Set(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
    FloatAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    ColorAttribute(1, sizeof(FlatVertex), offsetof(FlatVertex, color));
    FloatAttribute(2, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    FloatAttribute(3, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv2));

    glDisable(GL_CULL_FACE);
    // Pieces are tested against the solids' depth but leave none themselves, so among them the
    // drawing order alone decides what covers what.
    glDepthMask(GL_FALSE);
    for (const FlatList::Piece& piece : pieces) {
        SetEnabled(GL_DEPTH_TEST, overSolids && piece.style.hiddenBySolids);
        SetStyle(piece, toClip);
        // The offset is in bytes: a piece that starts at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(piece.indexCount), GL_UNSIGNED_INT,
                       Offset(piece.firstIndex * sizeof(std::uint32_t)));
        stats_.Count(piece.indexCount);
    }
    // glClear obeys both the depth mask and the scissor. Left as they were, the next camera's
    // depth would not be cleared, or only within the last clip.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

const Program& FlatPass::ProgramOf(const Shader* shader) {
    if (!shader) return plain_;
    ShaderCopy& copy = shaders_.Of(*shader);
    // Marked before compiling, so a shader that fails is not compiled again for each piece that
    // uses it.
    if (!std::exchange(copy.tried, true)) {
        try {
            copy.program.emplace(Program::Source{kVertex},
                                 Program::Source{kFragmentInputs, kOwnFragment, shader->Source()});
        } catch (const Core::FormatError&) {
            Core::Log::Exception(std::current_exception(), shader->Name());
        }
    }
    return copy.program ? *copy.program : plain_;
}

void FlatPass::SetStyle(const FlatList::Piece& piece, const Matrix4& toClip) {
    static const Material kPlain;
    const Material& material = piece.style.material ? *piece.style.material : kPlain;
    const Program& program = ProgramOf(material.shader.get());
    // Has to come before the uniforms, which glUniform sets on the program in use.
    program.Use();
    glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, &toClip.columns[0].x);
    SetSlotUniform(program.Uniform("uvScaleOffset"), material.main);
    // The piece's own texture wins over the material's. It goes to unit 0, which a sampler reads
    // unless told otherwise.
    textures_.Bind(0, piece.style.texture ? piece.style.texture : material.main.texture.get(),
                   piece.tiled || Textures::Tiles(material.main));
    SetOwnUniforms(program, material);
    // Flat pieces are blended in any case, so an opaque material, the default one included, falls
    // back to alpha.
    SetBlend(material.blend == Blend::Opaque ? Blend::Alpha : material.blend);
    SetClip(piece.style.clip);
}

void FlatPass::SetOwnUniforms(const Program& program, const Material& material) {
    int unit = 0;
    for (const auto& [name, slot] : material.textures) {
        // Counts up first, as unit 0 holds the main texture; two more textures take units 1 and 2.
        textures_.Bind(++unit, slot.texture.get(), Textures::Tiles(slot));
        glUniform1i(program.Uniform(name.c_str()), unit);
        // A texture named "noise" has its scale and offset in the uniform "noiseScaleOffset".
        SetSlotUniform(program.Uniform(slotUniform_.assign(name).append("ScaleOffset").c_str()), slot);
    }
    for (const auto& [name, number] : material.numbers) glUniform1f(program.Uniform(name.c_str()), number);
    for (const auto& [name, color] : material.colors) {
        glUniform4f(program.Uniform(name.c_str()), color.r, color.g, color.b, color.a);
    }
}

}  // namespace Engine::Gl
