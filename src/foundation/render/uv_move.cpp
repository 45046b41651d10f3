/*
 * Adds speed times frame time to a running offset and writes it to one texture slot of the
 * renderer's material.
 */
#include "foundation/render/uv_move.h"

#include "platform/scene/time.h"
#include "platform/scene/tooltip.h"

namespace Tarn::Render {

void UVMove::OnCreate() {
    if (!Renderer) Renderer = GetComponent<Engine::Renderer>();
}

void UVMove::OnFrame() {
    if (!Renderer) return;
    // Speed 0.5 over a frame of 0.02 seconds adds 0.01.
    _offset += Speed * Engine::Time::Delta();
    const auto& material = SharedMaterial ? Renderer->SharedMaterial() : Renderer->OwnMaterial();
    // Overwrites the slot's offset, so one set on the material beforehand is lost.
    if (material) material->Slot(PropertyName).offset = _offset;
}

void UVMove::Describe(Core::TypeBuilder<UVMove>& type) {
    using Engine::Tooltip;
    type.Name("Tarn.Render.UVMove").Base<Behaviour>();
    type.Field("Speed", &UVMove::Speed).Mark(Tooltip{"移动速度"});
    type.Field("PropertyName", &UVMove::PropertyName).Mark(Tooltip{"属性名"});
    type.Field("Renderer", &UVMove::Renderer).Mark(Tooltip{"渲染器"});
    type.Field("SharedMaterial", &UVMove::SharedMaterial).Mark(Tooltip{"是否为共享材质"});
}
REGISTER_TYPE(UVMove);

}  // namespace Tarn::Render
