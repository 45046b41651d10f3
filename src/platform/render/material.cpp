/*
 * Brings shader files in as assets and tells the type system which properties shaders, texture
 * slots and materials offer by name. A .glsl file's text becomes a Shader unchanged, and Find asks
 * Resources for it under "Shaders/". A material's main slot is a field of its own, outside the map
 * of named slots, so Slot and the descriptions both treat it apart.
 */
#include "platform/render/material.h"

#include "platform/assets/importer.h"
#include "platform/assets/resources.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> ImportShader(Core::ByteView file) {
    return std::make_shared<Shader>(std::string(Core::AsText(file)));
}

const Importer kShaders({".glsl"}, Core::TypeOf<Shader>(), ImportShader);

/// Offers a field of the main slot as if it were the material's own.
template <auto field>
void DescribeMainSlot(Core::TypeBuilder<Material>& type, std::string_view name) {
    // C++ has no member pointer that reaches through `main` into the slot, so a getter and a
    // setter take the place of type.Field.
    type.Property(
        name, [](const Material& material) { return material.main.*field; },
        [](Material& material, const auto& value) { material.main.*field = value; });
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Resources::Load<Shader>("Shaders/" + std::string(name));
}

void Shader::Describe(Core::TypeBuilder<Shader>& type) {
    type.Name("Engine.Shader").Base<Asset>();
}
REGISTER_TYPE(Shader);

void TextureSlot::Describe(Core::TypeBuilder<TextureSlot>& type) {
    type.Name("Engine.TextureSlot").ValueType();
    type.Field("texture", &TextureSlot::texture).Field("offset", &TextureSlot::offset);
    type.Field("scale", &TextureSlot::scale);
}

void Describe(Core::TypeBuilder<Blend>& type) {
    type.Name("Engine.Blend");
    type.Enumerators({{"Opaque", Blend::Opaque}, {"Alpha", Blend::Alpha}, {"Additive", Blend::Additive}});
}

TextureSlot& Material::Slot(std::string_view name) {
    // Answered before the map is searched, so an entry of that name in `textures` is not reached
    // from here.
    if (name == kMainTexture) return main;
    const auto found = textures.find(name);
    // Searching by view first means a std::string is made only for a new name. References into a
    // std::map outlast later insertions, so adding further slots does not disturb the one
    // returned.
    return found != textures.end() ? found->second : textures[std::string(name)];
}

void Material::Describe(Core::TypeBuilder<Material>& type) {
    type.Name("Engine.Material").Base<Asset>();
    type.Field("color", &Material::color).Field("blend", &Material::blend);
    DescribeMainSlot<&TextureSlot::texture>(type, "texture");
    DescribeMainSlot<&TextureSlot::offset>(type, "offset");
    DescribeMainSlot<&TextureSlot::scale>(type, "scale");
    type.Field("gloss", &Material::gloss).Field("glow", &Material::glow);
    type.Field("shader", &Material::shader).Field("textures", &Material::textures);
    type.Field("numbers", &Material::numbers).Field("colors", &Material::colors);
}
REGISTER_TYPE(Material);

}  // namespace Engine
