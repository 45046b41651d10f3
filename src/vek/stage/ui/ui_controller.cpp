/*
 * Registers UIController under its type name, with no fields or methods.
 */
#include "vek/stage/ui/ui_controller.h"

namespace Vek::Stage::UI {

void UIController::Describe(Core::TypeBuilder<UIController>& type) {
    type.Name("Vek.Stage.UI.UIController").Base<Behaviour>();
}
REGISTER_TYPE(UIController);

}  // namespace Vek::Stage::UI
