/*
 * Marks its object to survive scene loads before it asks for the scene in `startScene`, so that
 * load cannot take the object along.
 */
#include "game/shell/debug_ui.h"

#include "platform/assets/scenes.h"

namespace Universal {

void DebugUI::OnBegin() {
    Owner().KeepAcrossLoads();
    Engine::Scenes::Load(startScene);
}

void DebugUI::Describe(Core::TypeBuilder<DebugUI>& type) {
    type.Name("Universal.DebugUI").Base<Behaviour>();
    type.Field("startScene", &DebugUI::startScene);
}
REGISTER_TYPE(DebugUI);

}  // namespace Universal
