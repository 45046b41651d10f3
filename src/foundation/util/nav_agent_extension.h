#pragma once

#include "platform/physics/nav_agent.h"

namespace Tarn::Util::NavAgentExtension {

inline constexpr float kArrivalSlack = 0.5F;

/// Whether what remains of its way is within its stopping distance plus the slack.
inline bool IsArrive(const Engine::NavAgent& agent) {
    return agent.DistanceLeft() <= agent.arrivalRadius + kArrivalSlack;
}

}  // namespace Tarn::Util::NavAgentExtension
