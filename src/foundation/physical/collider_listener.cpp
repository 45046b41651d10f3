/*
 * Empties the events of the two listener components and registers both types by name, each with
 * its clearing method and a mark for the collider it requires.
 */
#include "foundation/physical/collider_listener.h"

#include "foundation/util/require_components.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_2d.h"

namespace Tarn::Physical {

void ColliderListener::Clear() {
    // Overlap and contact events carry different argument types, so their pointers cannot share
    // one list and need a loop each. An event added to the class has to be added here too, or its
    // handlers survive a Clear.
    for (auto* event : {&onOverlapEnter, &onOverlapStay, &onOverlapExit}) event->Clear();
    for (auto* event : {&onContactEnter, &onContactStay, &onContactExit}) event->Clear();
}

void ColliderListener::Describe(Core::TypeBuilder<ColliderListener>& type) {
    type.Name("Tarn.Physical.ColliderListener").Base<Behaviour>();
    type.Mark(Util::RequireComponents({&Core::TypeOf<Engine::Collider>()}));
    type.Method("Clear", &ColliderListener::Clear);
}
REGISTER_TYPE(ColliderListener);

void ColliderListener2D::Claer() {
    for (auto* event : {&onOverlapEnter2D, &onOverlapStay2D, &onOverlapExit2D}) event->Clear();
    for (auto* event : {&onContactEnter2D, &onContactStay2D, &onContactExit2D}) event->Clear();
}

void ColliderListener2D::Describe(Core::TypeBuilder<ColliderListener2D>& type) {
    type.Name("Tarn.Physical.ColliderListener2D").Base<Behaviour>();
    type.Mark(Util::RequireComponents({&Core::TypeOf<Engine::Collider2D>()}));
    type.Method("Claer", &ColliderListener2D::Claer);
}
REGISTER_TYPE(ColliderListener2D);

}  // namespace Tarn::Physical
