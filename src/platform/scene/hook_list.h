#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace Engine {

/// The active behaviours that override one frame hook. They may join and leave while it runs.
class HookList {
public:
    explicit HookList(FrameHook hook) : hook_(hook) {}

    void Join(Behaviour& behaviour);
    void Leave(Behaviour& behaviour);

    /// Calls the hook on each. Who joins meanwhile waits for the next run, except for OnBegin.
    void Run();

private:
    int& PlaceOf(Behaviour& behaviour) const { return behaviour.listPlaces_[static_cast<std::size_t>(hook_)]; }
    void Call(Behaviour& behaviour);
    void CloseGaps();

    FrameHook hook_;
    std::vector<Behaviour*> members_;  ///< Null where one has left.
    bool hasGaps_ = false;
};

}  // namespace Engine
