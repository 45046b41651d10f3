#include "ui/guide/guide_manager.h"

namespace Tarn::UI::Guide {

void GuideManager::Describe(Core::TypeBuilder<GuideManager>& type) {
    type.Name("Tarn.UI.Guide.GuideManager").Base<ComponentSingleton>();
}
REGISTER_TYPE(GuideManager);

}  // namespace Tarn::UI::Guide
