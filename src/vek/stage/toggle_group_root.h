#pragma once

#include "platform/scene/behaviour.h"

namespace Vek::Stage {

/// When it is created, puts the toggles on and below its object into that object's toggle group, if it has one, and
/// switches the first one on.
class ToggleGroupRoot : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<ToggleGroupRoot>& type);

protected:
    void OnCreate() override;
};

}  // namespace Vek::Stage
