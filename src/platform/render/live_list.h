#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/scene/loop.h"

namespace Engine {

/// The effects of class T that have something to do. At Stage::Particles it calls `Advance` on each, and lets go of
/// those that are destroyed or answer false, so idle effects cost nothing.
template <class T>
class LiveList {
public:
    LiveList() {
        Loop::Current().Schedule(Stage::Particles, [this] {
            std::erase_if(effects_, [](const Core::Ref<T>& effect) { return !effect || !effect->Advance(); });
        });
    }

    /// Does nothing for one that is on the list.
    static void Enter(T& effect) {
        std::vector<Core::Ref<T>>& effects = Loop::Service<LiveList>().effects_;
        for (const Core::Ref<T>& listed : effects) {
            if (listed == &effect) return;
        }
        effects.emplace_back(effect);
    }

private:
    std::vector<Core::Ref<T>> effects_;
};

}  // namespace Engine
