/*
 * Registers the graphic's type by name, with Graphic as its base.
 */
#include "ui/views/empty4_raycast.h"

namespace Tarn::UI {

void Empty4Raycast::Describe(Core::TypeBuilder<Empty4Raycast>& type) {
    type.Name("Tarn.UI.Empty4Raycast").Base<Graphic>();
}
REGISTER_TYPE(Empty4Raycast);

}  // namespace Tarn::UI
