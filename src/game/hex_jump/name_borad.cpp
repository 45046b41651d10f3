/*
 * Gives the computer's characters random names, keeps each name parallel to the screen and can
 * fade it out. The controller calls HideName on the player's name when the characters are
 * released.
 */
#include "game/hex_jump/name_borad.h"

#include "game/settings/name_setting.h"
#include "platform/animation/tweens.h"
#include "platform/render/camera.h"

namespace Game::HexJump {
namespace {

using namespace Engine;

constexpr float kFadeSeconds = 1;

}  // namespace

void NameBorad::OnBegin() {
    if (!name_text || character->IsPlayer()) return;
    name_text->SetText(NameSetting::Ins().GetRandomName());
    name_text->color = otherColor;
}

void NameBorad::OnFrame() {
    // Copies the camera's rotation instead of turning towards its position, so the text lies flat
    // to the view even near the edge of the screen. Without a main camera it keeps its last
    // rotation.
    if (const Ref<Camera> camera = Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void NameBorad::HideName() {
    if (!name_text) return;
    // Only alpha is animated, so the red, green and blue of the text stay as they are.
    const auto get = [](const TextLabel& label) { return label.color.a; };
    const auto set = [](TextLabel& label, float alpha) { label.color.a = alpha; };
    Tweens::To(name_text, get, set, 0, kFadeSeconds);
}

void NameBorad::Describe(Core::TypeBuilder<NameBorad>& type) {
    type.Name("Game.HexJump.NameBorad").Base<Behaviour>();
    type.Field("otherColor", &NameBorad::otherColor);
    type.Field("name_text", &NameBorad::name_text);
    type.Field("character", &NameBorad::character);
    type.Method("HideName", &NameBorad::HideName);
}
REGISTER_TYPE(NameBorad);

}  // namespace Game::HexJump
