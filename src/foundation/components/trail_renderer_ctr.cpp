/*
 * Wipes the trail on deactivation, using the TrailRenderer that OnCreate looked up, if there was
 * one.
 */
#include "foundation/components/trail_renderer_ctr.h"

void TrailRendererCtr::OnDeactivate() {
    if (trail) trail->Clear();
}

void TrailRendererCtr::Describe(Core::TypeBuilder<TrailRendererCtr>& type) {
    type.Name("TrailRendererCtr").Base<Behaviour>();
}
REGISTER_TYPE(TrailRendererCtr);
