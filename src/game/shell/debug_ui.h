#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace Universal {

/// Another way to boot: it keeps its object, with whatever tools are on it, for the whole run and loads a scene.
/// It records no current game, so restarts still need a GameManager.
class DebugUI : public Engine::Behaviour {
public:
    std::string startScene;

    static void Describe(Core::TypeBuilder<DebugUI>& type);

protected:
    void OnBegin() override;
};

}  // namespace Universal
