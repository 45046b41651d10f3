#pragma once

#include "platform/scene/behaviour.h"

namespace Vek::Stage {

/// One component per class, on a hidden object of its own that survives scene loads. A T placed in a scene by hand is
/// never adopted.
template <class T>
class SceneSingleton : public Engine::Behaviour {
public:
    /// Made on first use, and again if it has been destroyed.
    static Core::Ref<T> Ins() {
        if (!Instance) {
            const auto host = Engine::SceneObject::CreateHost(Core::TypeOf<T>().Name(), Engine::Hide::kEntirely);
            Instance = host->template AddComponent<T>();
        }
        return Instance;
    }

protected:
    static inline Core::Ref<T> Instance;
};

}  // namespace Vek::Stage
