/*
 * Keeps one record for each identity string, holding a task and the last object registered.
 * Whichever side comes first makes the record, so Get works before registration as well as after
 * it. The overloads that take an Identity all reduce it to its ID() string.
 */
#include "vek/stage/identity.h"

namespace Vek::Stage {

void Identity::Describe(Core::TypeBuilder<Identity>& type) {
    type.Name("Vek.Stage.Identity").ValueType();
    type.Field("isGlobalID", &Identity::isGlobalID);
    type.Field("type", &Identity::type);
    type.Field("value", &Identity::value);
    type.Field("localID", &Identity::localID);
}
REGISTER_TYPE(Identity);

void IdentityTypeAttribute::Describe(Core::TypeBuilder<IdentityTypeAttribute>& type) {
    type.Name("Vek.Stage.IdentityTypeAttribute");
}
REGISTER_TYPE(IdentityTypeAttribute);

void IdentityManager::HandlerData::SetResult(const ObjectRef& object) {
    // A task completes only once. If A is registered and then B, a task handed out before B keeps
    // A, and a later Get yields B.
    if (taskCompletion.GetTask().IsCompleted()) taskCompletion = {};
    taskCompletion.SetResult(object);
    obj = object;
}

void IdentityManager::ReigsterIdentity(const std::string& identity, const ObjectRef& object) {
    GetHandler(identity).SetResult(object);
}

// Unless the identity is global, its parts run together without a separator: type "Npc", value "7"
// and localID "a" give "Npc7a".
void IdentityManager::ReigsterIdentity(const Identity& identity, const ObjectRef& object) {
    ReigsterIdentity(identity.ID(), object);
}

void IdentityManager::DereigsterIdentity(const std::string& identity) {
    datas_.erase(identity);
}

void IdentityManager::DereigsterIdentity(const Identity& identity) {
    DereigsterIdentity(identity.ID());
}

Core::Task<IdentityManager::ObjectRef> IdentityManager::Get(const std::string& identity) {
    return GetHandler(identity).taskCompletion.GetTask();
}

Core::Task<IdentityManager::ObjectRef> IdentityManager::Get(const Identity& identity) {
    return Get(identity.ID());
}

IdentityManager::ObjectRef IdentityManager::GetObj(const Identity& identity) {
    // Even a mere question makes a record, whose object is unset until something is registered.
    return GetHandler(identity.ID()).obj;
}

void IdentityComponent::OnActivate() {
    objects[identity] = Owner();
}

void IdentityComponent::OnDeactivate() {
    // Looks the entry up by the present identity, so that must not change while the component is
    // active, or the old entry stays.
    objects.erase(identity);
}

void IdentityComponent::Describe(Core::TypeBuilder<IdentityComponent>& type) {
    type.Name("Vek.Stage.IdentityComponent").Base<Behaviour>();
    type.Field("identity", &IdentityComponent::identity);
}
REGISTER_TYPE(IdentityComponent);

}  // namespace Vek::Stage
