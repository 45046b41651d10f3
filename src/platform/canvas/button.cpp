/*
 * Raises onClick for a pointer click while the control is usable; at other times the click does
 * nothing.
 */
#include "platform/canvas/button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) onClick.Raise();
}

void Button::Describe(Core::TypeBuilder<Button>& type) {
    type.Name("Engine.Button").Base<Control>().Field("onClick", &Button::onClick);
}
REGISTER_TYPE(Button);

}  // namespace Engine
