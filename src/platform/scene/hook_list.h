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

    /// Calls the hook on each. Who joins meanwhile waits for the next run, except for OnBegin. The list closes its gaps
    /// as they come to outnumber its members, even while it runs, so that behaviours which leave and join over and
    /// over within a frame do not make it grow.
    void Run();

private:
    int& PlaceOf(Behaviour& behaviour) const { return behaviour.listPlaces_[static_cast<std::size_t>(hook_)]; }
    void Call(Behaviour& behaviour);
    void CloseGaps();

    FrameHook hook_;
    std::vector<Behaviour*> members_;  ///< Null where one has left.
    std::size_t gaps_ = 0;
    // While it runs: the place of the next member to call, and the end of those that it calls.
    bool running_ = false;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

}  // namespace Engine
