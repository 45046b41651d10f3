/*
 * Lists atmospheres with the render scene while they are active, and describes their fields by
 * name to the type system.
 */
#include "platform/render/atmosphere.h"

#include "platform/render/render_scene.h"

namespace Engine {

void Atmosphere::OnActivate() {
    // Appending keeps the list in order of activation, so the newest is last; when it leaves, the
    // one activated before it counts again.
    RenderScene::Current().atmospheres.push_back(this);
}

void Atmosphere::OnDeactivate() {
    std::erase(RenderScene::Current().atmospheres, this);
}

void Atmosphere::Describe(Core::TypeBuilder<Atmosphere>& type) {
    type.Name("Engine.Atmosphere").Base<Component>();
    type.Field("zenith", &Atmosphere::zenith).Field("horizon", &Atmosphere::horizon).Field("nadir", &Atmosphere::nadir);
    type.Field("horizonWidth", &Atmosphere::horizonWidth).Field("sunGlow", &Atmosphere::sunGlow);
    type.Field("toSun", &Atmosphere::toSun).Field("sunLight", &Atmosphere::sunLight);
    type.Field("skyLight", &Atmosphere::skyLight).Field("groundLight", &Atmosphere::groundLight);
    type.Field("rimLight", &Atmosphere::rimLight);
    type.Field("fog", &Atmosphere::fog).Field("fogStart", &Atmosphere::fogStart).Field("fogEnd", &Atmosphere::fogEnd);
}
REGISTER_TYPE(Atmosphere);

}  // namespace Engine
