/*
 * Draws the meshes of one view and the sky behind them. `Draw` uploads the camera and light as a
 * uniform block and the arranged mesh list as stream buffers, then walks the batches: opaque ones,
 * the sky, then blended ones. A batch with a mesh is drawn instanced from a copy kept on the
 * device, and one without comes from the merged triangles. Shaders output premultiplied colours,
 * which the blend modes rely on.
 */
#include <algorithm>
#include <cstddef>

#include "platform/render/gl/solid_pass_impl.h"

namespace Engine::Gl {
namespace {

/// The uniform block `Scene`, member for member.
struct SceneBlock {
    Matrix4 worldToClip;
    // Under std140 a vec3 starts on a 16-byte boundary, so each one is held here as a Vector4 with
    // an unused last part.
    Vector4 eye, right, up, forward, toSun;
    Color zenith, horizon, nadir, sunGlow, sunLight, skyLight, groundLight, rimLight;
    float horizonWidth, fog, fogStart, fogLength;
};

constexpr std::string_view kScene = R"(
layout(std140) uniform Scene {
    mat4 worldToClip;
    vec3 eye, right, up, forward, toSun;
    vec4 zenith, horizon, nadir, sunGlow, sunLight, skyLight, groundLight, rimLight;
    float horizonWidth, fog, fogStart, fogLength;
};
vec3 Sky(vec3 direction) {
    float away = 1.0 - min(abs(direction.y) / horizonWidth, 1.0);
    vec3 color = mix(direction.y > 0.0 ? zenith.rgb : nadir.rgb, horizon.rgb, away * away * (2.0 - away));
    return color + sunGlow.rgb * pow(max(dot(direction, toSun), 0.0), 4.0);
}
)";

// These equal the layout locations in kMeshVertex. The matrix `rows` takes three locations, 5 to
// 7, one for each column.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kFinish, kFirstRow };

// Each column of `rows` holds a row of the mesh-to-world matrix, hence the vector on the left of
// the product. The cross products form its cofactor matrix, which keeps normals perpendicular
// under uneven scaling without an inverse. Haze swaps a mesh's own light for the sky behind it:
// with fog 0.8, fogStart 10, fogLength 40 and a range of 30 it is 0.8 * 0.5 = 0.4. Light that a
// texture must not tint travels apart in `sheen`.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 meshUv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 finish;
layout(location = 5) in mat3x4 rows;
out vec4 shade;
#ifdef TEXTURED
uniform vec4 uvScaleOffset;
out vec3 sheen;
out vec2 uv;
#endif
void main() {
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = worldToClip * vec4(world, 1.0);

    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 n = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)));
    float range = distance(eye, world);
    vec3 toEye = (eye - world) / range;
    float gloss = finish.x, glow = finish.y;

    // The sun wraps a little way around each shape, so that its shadow has no hard edge.
    float sun = clamp(dot(n, toSun) * 0.8 + 0.2, 0.0, 1.0);
    vec3 light = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) + sunLight.rgb * sun;
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float highlight = pow(max(dot(n, normalize(toSun + toEye)), 0.0), 14.0);
    vec3 added = (rimLight.rgb * edge * edge * edge + sunLight.rgb * highlight * gloss) * (1.0 - glow);

    float haze = fog * clamp((range - fogStart) / fogLength, 0.0, 1.0);
    shade = vec4(color.rgb * mix(light, vec3(1.0), glow) * (1.0 - haze), 1.0) * color.a;
    added = mix(added, Sky(-toEye), haze) * color.a;
#ifdef TEXTURED
    sheen = added;
    uv = meshUv * uvScaleOffset.xy + uvScaleOffset.zw;
#else
    shade.rgb += added;
#endif
}
)";

constexpr std::string_view kPlainFragment = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; }
)";

// The bias of -0.5 picks a mipmap half a level sharper. Texels are premultiplied already, so only
// the sheen needs scaling by their alpha, which keeps it off clear parts.
constexpr std::string_view kTexturedFragment = R"(
uniform sampler2D mainTexture;
in vec4 shade;
in vec3 sheen;
in vec2 uv;
out vec4 pixel;
void main() {
    vec4 texel = texture(mainTexture, uv, -0.5);
    pixel = texel * shade + vec4(sheen * texel.a, 0.0);
}
)";

constexpr int kSkyCells = 20;  ///< Along each side of the screen, as `cells` below.

// Builds a grid over the screen from the vertex number alone. Vertex 127 is corner 1 of cell 21,
// which is column 1 and row 1, so it lands on (1, 2) * 2 / 20 - 1 = (-0.9, -0.8). The corners run
// clockwise to survive culling, and a z equal to w puts the sky at the greatest depth.
constexpr std::string_view kSkyVertex = R"(
const int cells = 20;
const ivec2 corners[6] = ivec2[](ivec2(0, 0), ivec2(0, 1), ivec2(1, 1), ivec2(1, 1), ivec2(1, 0), ivec2(0, 0));
out vec4 shade;
void main() {
    int cell = gl_VertexID / 6;
    vec2 at = vec2(ivec2(cell % cells, cell / cells) + corners[gl_VertexID % 6]) * 2.0 / float(cells) - 1.0;
    gl_Position = vec4(at, 1.0, 1.0);
    shade = vec4(Sky(normalize(forward + right * at.x + up * at.y)), 1.0);
}
)";

// Serves both mesh copies and merged vertices. The offsets are those of MeshVertex, so a
// MergedVertex must begin with the same fields.
void VertexAttributes(std::size_t stride) {
    FloatAttribute(kPosition, 3, stride, offsetof(MeshVertex, position));
    FloatAttribute(kNormal, 3, stride, offsetof(MeshVertex, normal));
    FloatAttribute(kUv, 2, stride, offsetof(MeshVertex, uv));
}

// `offset` is where the Surface starts within its record. Bytes arrive as 0 to 1, and the shader
// reads just the first two of `finish`.
void SurfaceAttributes(std::size_t stride, std::size_t offset) {
    ColorAttribute(kColor, stride, offset + offsetof(MeshList::Surface, color));
    ColorAttribute(kFinish, stride, offset + offsetof(MeshList::Surface, finish));
}

}  // namespace

// The define has to precede kMeshVertex, which tests it. The block and the sampler keep their
// default bindings of 0, where `SetScene` and `DrawBatch` put the buffer and the texture.
SolidPass::SolidPass(Textures& textures, DrawStats& stats)
    : textures_(textures),
      stats_(stats),
      plain_({kScene, kMeshVertex}, {kPlainFragment}),
      textured_({"#define TEXTURED\n", kScene, kMeshVertex}, {kTexturedFragment}),
      sky_({kScene, kSkyVertex}, {kPlainFragment}) {}

void SolidPass::Draw(const Camera& camera, const Atmosphere* atmosphere, MeshList& list) {
    static const Atmosphere kDefault;
    // Without an atmosphere the meshes are still lit, by the default one, but no sky is drawn.
    SetScene(camera, atmosphere ? *atmosphere : kDefault);

    const std::span<const MeshList::Batch> batches = list.Arrange();
    Fill(GL_ARRAY_BUFFER, instances_, list.Instances());
    // This leaves the merged vertices as the bound array buffer, which the attribute calls below
    // record. Filling the instances any later would point them at the wrong buffer.
    merged_.Set(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
    VertexAttributes(sizeof(MeshList::MergedVertex));
    SurfaceAttributes(sizeof(MeshList::MergedVertex), offsetof(MeshList::MergedVertex, surface));

    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, so it would fail a strict comparison against a buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    auto batch = batches.begin();
    // Stops at the first batch that blends, so this relies on the opaque ones being in front.
    for (; batch != batches.end() && batch->blend == Blend::Opaque; ++batch) DrawBatch(*batch);
    // Blended surfaces are still hidden by opaque ones, but do not hide each other.
    glDepthMask(GL_FALSE);
    if (atmosphere && camera.backdrop == Backdrop::Sky) DrawSky();
    for (; batch != batches.end(); ++batch) DrawBatch(*batch);
    // Clearing the depth buffer obeys this mask too, so it must not stay off.
    glDepthMask(GL_TRUE);
}

void SolidPass::SetScene(const Camera& camera, const Atmosphere& atmosphere) const {
    const Vector3 eye = camera.GetTransform().Position();
    // The centre of the view. `right` and `up` reach from it to the edges, so the sky shader can
    // scale them by positions from -1 to 1.
    const Vector3 ahead = camera.ViewportToWorld({0.5F, 0.5F, 1});
    // The horizon's width goes from degrees to a sine, 30 becoming 0.5, and its lower limit keeps
    // the shader from dividing by zero. A fog that ends at 5 but starts at 10 gets the length
    // kTinyLength instead of -5.
    const SceneBlock block{.worldToClip = camera.ViewToClip() * camera.WorldToView(),
                           .eye = {eye, 0},
                           .right = {camera.ViewportToWorld({1, 0.5F, 1}) - ahead, 0},
                           .up = {camera.ViewportToWorld({0.5F, 1, 1}) - ahead, 0},
                           .forward = {ahead - eye, 0},
                           .toSun = {atmosphere.toSun.Normalized(), 0},
                           .zenith = atmosphere.zenith,
                           .horizon = atmosphere.horizon,
                           .nadir = atmosphere.nadir,
                           .sunGlow = atmosphere.sunGlow,
                           .sunLight = atmosphere.sunLight,
                           .skyLight = atmosphere.skyLight,
                           .groundLight = atmosphere.groundLight,
                           .rimLight = atmosphere.rimLight,
                           .horizonWidth = std::sin(Clamp(atmosphere.horizonWidth, 1.0F, 90.0F) * kDegToRad),
                           .fog = ClampUnit(atmosphere.fog),
                           .fogStart = atmosphere.fogStart,
                           .fogLength = std::max(atmosphere.fogEnd - atmosphere.fogStart, kTinyLength)};
    Fill(GL_UNIFORM_BUFFER, scene_, std::span(&block, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, scene_);
}

void SolidPass::DrawBatch(const MeshList::Batch& batch) {
    SetBlend(batch.blend);
    (batch.slot ? textured_ : plain_).Use();
    // A uniform is set on the program in use, so this follows `Use`.
    if (const TextureSlot* slot = batch.slot) {
        textures_.Bind(0, slot->texture.get(), Textures::Tiles(*slot));
        glUniform4f(textured_.Uniform("uvScaleOffset"), slot->scale.x, slot->scale.y, slot->offset.x, slot->offset.y);
    }
    batch.mesh ? DrawInstanced(batch) : DrawMerged(batch);
}

void SolidPass::DrawInstanced(const MeshList::Batch& batch) {
    const Geometry& geometry = batch.mesh->GetGeometry();
    MeshCopy& copy = meshes_.Of(*batch.mesh);
    glBindVertexArray(copy.triangles.layout);
    // A new copy has no revision, which differs from every number, so its first draw uploads it.
    if (copy.revision != batch.mesh->Revision()) {
        copy.triangles.Set<MeshVertex>(geometry.vertices, geometry.indices, GL_STATIC_DRAW);
        VertexAttributes(sizeof(MeshVertex));
        // Attributes 3 to 7 advance once for each instance. The layout remembers this, so it is
        // set only along with an upload.
        for (GLuint attribute = kColor; attribute < kFirstRow + 3; ++attribute) glVertexAttribDivisor(attribute, 1);
        copy.revision = batch.mesh->Revision();
    }
    constexpr std::size_t kStride = sizeof(MeshList::Instance);
    const std::size_t start = batch.first * kStride;
    // OpenGL ES 3.0 cannot start at a later instance, so the attributes are pointed at the batch's
    // first record on each draw. They take the buffer bound at that moment, while position, normal
    // and uv keep the mesh's own.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (GLuint row = 0; row < 3; ++row) FloatAttribute(kFirstRow + row, 4, kStride, start + row * sizeof(Vector4));
    SurfaceAttributes(kStride, start + offsetof(MeshList::Instance, surface));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    stats_.Count(geometry.indices.size() * batch.count);
}

void SolidPass::DrawMerged(const MeshList::Batch& batch) {
    glBindVertexArray(merged_.layout);
    // The merged layout has no arrays for the rows, so these constants stand in: (1, 0, 0, 0), (0,
    // 1, 0, 0) and (0, 0, 1, 0). That is the identity, so merged vertices must already be in world
    // space.
    for (GLuint row = 0; row < 3; ++row) glVertexAttrib4f(kFirstRow + row, row == 0, row == 1, row == 2, 0);
    // Here `first` and `count` are in indices, not instances: a first of 12 starts at byte 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                   Offset(batch.first * sizeof(std::uint32_t)));
    stats_.Count(batch.count);
}

// It comes after the opaque meshes, so that only the pixels which they leave are shaded.
void SolidPass::DrawSky() {
    // 20 * 20 cells of two triangles make 2400 corners.
    constexpr int kCorners = kSkyCells * kSkyCells * 6;
    SetBlend(Blend::Opaque);
    sky_.Use();
    glBindVertexArray(noAttributes_);
    glDrawArrays(GL_TRIANGLES, 0, kCorners);
    stats_.Count(kCorners);
}

}  // namespace Engine::Gl
