#include "platform/scene/hook_list.h"

namespace Engine {

void HookList::Join(Behaviour& behaviour) {
    PlaceOf(behaviour) = static_cast<int>(members_.size());
    members_.push_back(&behaviour);
}

void HookList::Leave(Behaviour& behaviour) {
    const int place = std::exchange(PlaceOf(behaviour), -1);
    if (place < 0) return;
    members_[place] = nullptr;
    hasGaps_ = true;
}

void HookList::Run() {
    CloseGaps();
    const std::size_t count = members_.size();
    for (std::size_t i = 0; i < (hook_ == FrameHook::Begin ? members_.size() : count); ++i) {
        Behaviour* behaviour = members_[i];
        if (!behaviour) continue;
        try {
            const HookCall call;
            Call(*behaviour);
        } catch (const std::exception& error) {
            ReportHookError(*behaviour, error);
        } catch (...) {
            ReportHookError(*behaviour);
        }
    }
}

void HookList::Call(Behaviour& behaviour) {
    if (hook_ != FrameHook::Begin && !behaviour.begun_) return;
    switch (hook_) {
        case FrameHook::Begin:
            Leave(behaviour);
            behaviour.begun_ = true;
            return behaviour.OnBegin();
        case FrameHook::FixedStep: return behaviour.OnFixedStep();
        case FrameHook::Frame: return behaviour.OnFrame();
        case FrameHook::LateFrame: return behaviour.OnLateFrame();
    }
}

void HookList::CloseGaps() {
    if (!std::exchange(hasGaps_, false)) return;
    std::erase(members_, nullptr);
    for (std::size_t i = 0; i < members_.size(); ++i) PlaceOf(*members_[i]) = static_cast<int>(i);
}

}  // namespace Engine
