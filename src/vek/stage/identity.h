#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/task.h"
#include "platform/scene/behaviour.h"
#include "vek/singleton.h"

namespace Vek::Stage {

/// The parts of a name under which an object can be found.
struct Identity {
    bool isGlobalID = false;
    std::string type;
    std::string value;
    std::string localID;

    std::string ID() const { return isGlobalID ? localID : type + value + localID; }

    static void Describe(Core::TypeBuilder<Identity>& type);
};

/// Marks a type whose values serve as an Identity's `type`, for tools.
struct IdentityTypeAttribute {
    static void Describe(Core::TypeBuilder<IdentityTypeAttribute>& type);
};

/// Finds scene objects by identity, and waits for those that are not there yet. Main thread only.
class IdentityManager : public Singleton<IdentityManager> {
public:
    using ObjectRef = Core::Ref<Engine::SceneObject>;

    struct HandlerData {
        /// Completes the task. If that has happened before, a new task takes its place, and the old keeps its object.
        void SetResult(const ObjectRef& object);

        ObjectRef obj;  ///< The last one registered.
        Core::TaskSource<ObjectRef> taskCompletion;
    };

    /// The identity's record, made if it is missing. It lasts until the identity is deregistered.
    HandlerData& GetHandler(const std::string& identity) { return datas_[identity]; }

    void ReigsterIdentity(const std::string& identity, const ObjectRef& object);
    void ReigsterIdentity(const Identity& identity, const ObjectRef& object);

    /// Whoever still waits for it waits for good.
    void DereigsterIdentity(const std::string& identity);
    void DereigsterIdentity(const Identity& identity);

    /// Completes with the object once one is registered.
    Core::Task<ObjectRef> Get(const std::string& identity);
    Core::Task<ObjectRef> Get(const Identity& identity);

    /// Unset while none is registered.
    ObjectRef GetObj(const Identity& identity);

private:
    std::unordered_map<std::string, HandlerData> datas_;
};

/// Lists its object under `identity` while it is active, in a map that has nothing to do with IdentityManager.
/// Of several with one identity the latest is listed, and any of them takes the entry with it.
class IdentityComponent : public Engine::Behaviour {
public:
    static inline std::unordered_map<std::string, Core::Ref<Engine::SceneObject>> objects;

    std::string identity;

    static void Describe(Core::TypeBuilder<IdentityComponent>& type);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Vek::Stage
