/*
 * Keeps the behaviours for one frame hook in joining order and calls them, while they may join or
 * leave at any moment. Leave only blanks a slot, so places stay valid during a run, and CloseGaps
 * later packs the list and renumbers everyone.
 */
#include "platform/scene/hook_list.h"

#include <algorithm>

namespace Engine {

void HookList::Join(Behaviour& behaviour) {
    // With ten slots of which six are gaps, the list shrinks to four and the newcomer gets place
    // 4.
    if (gaps_ > members_.size() / 2) CloseGaps();
    PlaceOf(behaviour) = static_cast<int>(members_.size());
    members_.push_back(&behaviour);
}

void HookList::Leave(Behaviour& behaviour) {
    const int place = std::exchange(PlaceOf(behaviour), -1);
    if (place < 0) return;
    members_[place] = nullptr;
    ++gaps_;
}

void HookList::Run() {
    CloseGaps();
    running_ = true;
    next_ = 0;
    end_ = members_.size();
    // OnBegin reads the size afresh each time, so a behaviour that joins during the run still has
    // its turn in it.
    while (next_ < (hook_ == FrameHook::Begin ? members_.size() : end_)) {
        Behaviour* behaviour = members_[next_++];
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
    running_ = false;
}

void HookList::Call(Behaviour& behaviour) {
    if (hook_ != FrameHook::Begin && !behaviour.begun_) return;
    switch (hook_) {
        case FrameHook::Begin:
            // It leaves before the call, so OnBegin is not repeated even if it throws.
            Leave(behaviour);
            behaviour.begun_ = true;
            return behaviour.OnBegin();
        case FrameHook::FixedStep: return behaviour.OnFixedStep();
        case FrameHook::Frame: return behaviour.OnFrame();
        case FrameHook::LateFrame: return behaviour.OnLateFrame();
    }
}

void HookList::CloseGaps() {
    if (std::exchange(gaps_, 0) == 0) return;
    if (running_) {
        // Those before the next place have had their turn, and those past the end wait for the next run.
        const auto before = [&](std::size_t place) {
            return static_cast<std::size_t>(std::count_if(members_.begin(), members_.begin() + place,
                                                          [](const Behaviour* member) { return member; }));
        };
        // If next_ is 5 and two of the first five slots are null, it becomes 3 and still points at
        // the same member.
        next_ = before(next_);
        end_ = before(end_);
    }
    std::erase(members_, nullptr);
    for (std::size_t i = 0; i < members_.size(); ++i) PlaceOf(*members_[i]) = static_cast<int>(i);
}

}  // namespace Engine
