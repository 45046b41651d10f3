/*
 * Gathers the toggles of an object into its toggle group at creation and picks the first.
 */
#include "vek/stage/toggle_group_root.h"

#include "platform/canvas/toggle.h"

namespace Vek::Stage {

using namespace Engine;

void ToggleGroupRoot::OnCreate() {
    const Ref<ToggleGroup> group = GetComponent<ToggleGroup>();
    if (!group) return;
    const std::vector<Ref<Toggle>> toggles = GetComponentsInChildren<Toggle>();
    // All toggles join before one is switched on, so that the change already happens within the
    // complete group.
    for (const Ref<Toggle>& toggle : toggles) toggle->SetGroup(group);
    if (!toggles.empty()) toggles.front()->SetOn(true);
}

void ToggleGroupRoot::Describe(Core::TypeBuilder<ToggleGroupRoot>& type) {
    type.Name("Vek.Stage.ToggleGroupRoot").Base<Behaviour>();
}
REGISTER_TYPE(ToggleGroupRoot);

}  // namespace Vek::Stage
