/*
 * Turns a component's switches (its own, its object's and its destruction) into hooks in a fixed
 * order. SetEnabled, FollowObject and Teardown only change or note a state and leave it to Refresh
 * to compare that with active_ and run what is due. CreationHook and HookCall keep global counts
 * of the hooks in progress, from which their checks refuse calls that would nest too deep.
 */
#include "platform/scene/component.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

/// The objects whose creation hooks are running, innermost last: one entry for each level.
std::vector<Ref<SceneObject>> creating;
/// Set once creations have nested as deep as they may, until the outermost returns.
bool creatingOverflowed = false;

std::size_t hooksRunning = 0;
/// Set once hooks have run as deep as they may, until the outermost returns.
bool hooksOverflowed = false;

std::string HookOrigin(const SceneItem& item) {
    return item.Owner().Path() + ", " + item.GetType().Name();
}

}  // namespace

// Before creation this only stores the switch, so loading and cloning can set it without running
// hooks. Later the depth check comes first, so that a refused call leaves enabled_ as it was.
void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    if (created_) HookCall::CheckDepth([this] { return "SetEnabled on " + Owner().Path(); });
    enabled_ = enabled;
    if (created_) Refresh();
}

void Component::WatchTransform(bool watch) {
    Transform& transform = GetTransform();
    // Removing first keeps a component from being listed twice when it asks to watch again.
    std::erase(transform.watchers_, this);
    if (!watch) return;
    transform.LocalToWorld();  // Only a placement that has been read reports its next change.
    transform.watchers_.push_back(this);
}

void Component::FollowObject() {
    if (!Owner().IsActive()) ObjectStopped();
    Refresh();
}

void Component::Refresh() {
    if (!created_ && !dying_ && Owner().IsActive()) {
        // Set before the hook, so that a Refresh from inside OnCreate does not run OnCreate again.
        created_ = true;
        const CreationHook creation(Owner());
        RunHook(&Component::OnCreate);
    }
    // Worked out only now, since OnCreate may have disabled or destroyed the component. One that
    // starts disabled gets OnCreate, then finds false equal to active_ and stops here.
    const bool active = created_ && enabled_ && !dying_ && Owner().IsActive();
    if (active == active_) return;
    active_ = active;
    ActivityChanged();
    if (!active) return RunHook(&Component::OnDeactivate);
    if (std::exchange(activatedBefore_, true)) return RunHook(&Component::OnActivate);
    const CreationHook creation(Owner());
    RunHook(&Component::OnActivate);
}

void Component::Teardown() {
    // Once dying_ is set, Refresh can only deactivate. That is how an active component gets
    // OnDeactivate before OnTeardown, and a second Teardown does nothing.
    if (std::exchange(dying_, true)) return;
    ObjectStopped();
    Refresh();
    if (created_) RunHook(&Component::OnTeardown);
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        const HookCall call;
        (this->*hook)();
    } catch (const std::exception& error) {
        ReportHookError(*this, error);
    } catch (...) {
        ReportHookError(*this);
    }
}

void Component::Describe(Core::TypeBuilder<Component>& type) {
    type.Name("Engine.Component").Base<SceneItem>();
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.Method("SetEnabled", &Component::SetEnabled, {"enabled"});
}

REGISTER_TYPE(Component);

void CallOnLoaded(Component& component) {
    const CreationHook creation(component.Owner());
    const HookCall call;
    component.OnLoaded();
}

CreationHook::CreationHook(SceneObject& object) {
    creating.emplace_back(object);
}

CreationHook::~CreationHook() {
    creating.pop_back();
    // The refusal outlasts the level that caused it. After a chain of eight is refused, the hook
    // at level three still cannot create anything; only an empty stack lifts the ban.
    if (creating.empty()) creatingOverflowed = false;
}

Ref<SceneObject> CreationHook::HeldBy(const SceneObject& tree) {
    // Searched from the innermost outwards; entries whose object is already gone are passed over.
    for (auto entry = creating.rbegin(); entry != creating.rend(); ++entry) {
        if (*entry && (*entry)->GetTransform().IsWithin(tree.GetTransform())) return *entry;
    }
    return {};
}

std::size_t CreationHook::Levels() {
    return creating.size();
}

bool CreationHook::IsOverflowing() {
    return creatingOverflowed;
}

void CreationHook::RefuseLevels(std::string_view what) {
    creatingOverflowed = true;
    throw Core::InvalidOperationError(
        fmt::format("{}: objects being made nest at most {} deep, and then no more are made until they are", what,
                    Limits::kDeepestCreation));
}

HookCall::HookCall() {
    ++hooksRunning;
}

HookCall::~HookCall() {
    if (--hooksRunning == 0) hooksOverflowed = false;
}

std::size_t HookCall::Depth() {
    return hooksRunning;
}

bool HookCall::IsOverflowing() {
    return hooksOverflowed;
}

void HookCall::RefuseDepth(std::string_view what) {
    hooksOverflowed = true;
    throw Core::InvalidOperationError(
        fmt::format("{} is refused: hooks run inside one another at most {} deep, and then none more until they return",
                    what, Limits::kDeepestHooks));
}

void ReportHookError(const SceneItem& item) {
    Core::Log::Exception(std::current_exception(), HookOrigin(item));
}

void ReportHookError(const SceneItem& item, const std::exception& error) {
    Core::Log::Exception(error, HookOrigin(item));
}

}  // namespace Engine
