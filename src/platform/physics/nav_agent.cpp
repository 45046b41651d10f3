#include "platform/physics/nav_agent.h"

namespace Engine {

float NavAgent::RemainingDistance() const {
    return destination ? Distance(GetTransform().Position(), *destination) : 0;
}

void NavAgent::Describe(Core::TypeBuilder<NavAgent>& type) {
    type.Name("Engine.NavAgent").Base<Component>();
    type.Field("destination", &NavAgent::destination).Field("stoppingDistance", &NavAgent::stoppingDistance);
}
REGISTER_TYPE(NavAgent);

}  // namespace Engine
