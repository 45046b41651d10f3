#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/scene/behaviour.h"

namespace Vek::Stage {

/// Delayed actions that outlast scenes, filed under an owner and an id by which they can be cancelled. The owner is
/// only a key: its actions run whatever becomes of it. An absent owner, never set or destroyed, stands for the host
/// itself; so once an owner is destroyed, what was filed under it can no longer be cancelled.
class SingleRoutine : public Engine::Behaviour {
public:
    using Key = Core::Ref<Core::Object>;

    /// The host, made on first use.
    static Core::Ref<SingleRoutine> Ins();

    /// Runs `action` after `time` seconds, and in the next frame at the earliest. Without an id it gets the next
    /// number. Throws ArgumentError, starting nothing, while the owner has an action pending under that id.
    void DealyAction(const Key& obj, std::optional<std::string> id, float time, std::function<void()> action,
                     bool timeScaled = true);

    void CancleAction(const Key& obj, const std::string& id);

    /// Does nothing for the host's own actions.
    void CancleAllAction(const Key& obj);

    static void Describe(Core::TypeBuilder<SingleRoutine>& type);

private:
    struct ActionData {
        Key obj;
        std::string id;
        float time = 0;
        std::function<void()> action;
        bool timeScaled = true;
        Engine::RoutineHandle routine;
    };

    Key OwnerOrHost(const Key& obj);
    Engine::Routine WaitAndRun(ActionData data);

    /// Removes the entry, if there is one, and returns its routine.
    Engine::RoutineHandle Take(const Key& owner, const std::string& id);

    static inline Core::Ref<SingleRoutine> ins_;

    std::unordered_map<Key, std::map<std::string, ActionData>> datas_;
    std::uint64_t idCounter_ = 0;
};

}  // namespace Vek::Stage
