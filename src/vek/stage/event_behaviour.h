#pragma once

#include "platform/scene/behaviour.h"

namespace Vek::Stage {

/// A behaviour whose marked methods (see vek/event/event_markers.h) are on the event bus while it is active.
/// A subclass that overrides OnActivate or OnDeactivate calls the inherited one first.
class EventBehaviour : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<EventBehaviour>& type);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Vek::Stage
