/*
 * Shows a numbered state by switching objects on and off or by changing an image. Only the base
 * registers SetValue; as it is virtual, a call through that registration reaches the override of
 * the actual component. The derived types add just their fields.
 */
#include "vek/stage/state_ctrl.h"

#include "platform/render/sprite.h"

namespace Vek::Stage {

void StateCtrl::Describe(Core::TypeBuilder<StateCtrl>& type) {
    type.Name("Vek.Stage.StateCtrl").Base<Behaviour>();
    type.Method("SetValue", &StateCtrl::SetValue, {"value"});
}
REGISTER_TYPE(StateCtrl);

void ActiveStateCtrl::SetValue(int value) {
    if (!root) root = GetTransform();
    // With three children, 1 leaves only the middle one active, and -1 or 3 leaves none.
    for (int index = 0; index < root->ChildCount(); ++index) root->Child(index).Owner().SetActive(index == value);
}

void ActiveStateCtrl::Describe(Core::TypeBuilder<ActiveStateCtrl>& type) {
    type.Name("Vek.Stage.ActiveStateCtrl").Base<StateCtrl>();
    type.Field("root", &ActiveStateCtrl::root);
}
REGISTER_TYPE(ActiveStateCtrl);

void ImageStateCtrl::SetValue(int value) {
    const Core::Ref<Engine::Image> image = GetComponent<Engine::Image>();
    // std::ssize is signed, so a negative value passes the test even for an empty list and reaches
    // CheckIndex, which throws. Each list is tested by itself: with three sprites and one colour,
    // 2 changes only the sprite.
    if (value < std::ssize(sprites)) image->SetSprite(sprites[Core::CheckIndex(value, sprites.size())]);
    if (value < std::ssize(colors)) image->SetColor(colors[Core::CheckIndex(value, colors.size())]);
}

void ImageStateCtrl::Describe(Core::TypeBuilder<ImageStateCtrl>& type) {
    type.Name("Vek.Stage.ImageStateCtrl").Base<StateCtrl>();
    type.Field("sprites", &ImageStateCtrl::sprites);
    type.Field("colors", &ImageStateCtrl::colors);
}
REGISTER_TYPE(ImageStateCtrl);

void SelfActiveStateCtrl::Describe(Core::TypeBuilder<SelfActiveStateCtrl>& type) {
    type.Name("Vek.Stage.SelfActiveStateCtrl").Base<StateCtrl>();
    type.Field("state", &SelfActiveStateCtrl::state);
}
REGISTER_TYPE(SelfActiveStateCtrl);

}  // namespace Vek::Stage
