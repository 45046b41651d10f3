/*
 * Measures the straight line from the agent to its destination, and describes its fields to the
 * type system.
 */
#include "platform/physics/nav_agent.h"

namespace Engine {

float NavAgent::DistanceLeft() const {
    return destination ? Distance(GetTransform().Position(), *destination) : 0;
}

void NavAgent::Describe(Core::TypeBuilder<NavAgent>& type) {
    type.Name("Engine.NavAgent").Base<Component>();
    type.Field("destination", &NavAgent::destination).Field("arrivalRadius", &NavAgent::arrivalRadius);
}
REGISTER_TYPE(NavAgent);

}  // namespace Engine
