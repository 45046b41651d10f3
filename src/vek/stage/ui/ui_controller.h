#pragma once

#include "platform/scene/behaviour.h"

namespace Vek::Stage::UI {

/// Marks an object as the controller of a piece of UI. It does nothing itself.
class UIController : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<UIController>& type);
};

}  // namespace Vek::Stage::UI
