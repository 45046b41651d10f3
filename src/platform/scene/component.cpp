#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

/// An object whose creation hook is running, and how many objects' creations nest there, its own included.
struct Creating {
    Ref<SceneObject> object;
    std::size_t levels;
};
/// Innermost last.
std::vector<Creating> creating;

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled && created_) Refresh();
}

void Component::WatchTransform(bool watch) {
    Transform& transform = GetTransform();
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
        created_ = true;
        const CreationHook creation(Owner());
        RunHook(&Component::OnCreate);
    }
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
    if (std::exchange(dying_, true)) return;
    ObjectStopped();
    Refresh();
    if (created_) RunHook(&Component::OnTeardown);
}

void Component::RunHook(void (Component::*hook)()) {
    try {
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
    component.OnLoaded();
}

CreationHook::CreationHook(SceneObject& object) {
    // A hook of the object that adds a component to it, whose creation hooks then run, is still one creation.
    const std::size_t outer = creating.empty() ? 0 : creating.back().levels;
    const bool same = !creating.empty() && creating.back().object.Get() == &object;
    creating.push_back({object, same ? outer : outer + 1});
}

CreationHook::~CreationHook() {
    creating.pop_back();
}

Ref<SceneObject> CreationHook::HeldBy(const SceneObject& tree) {
    for (auto entry = creating.rbegin(); entry != creating.rend(); ++entry) {
        if (entry->object && entry->object->GetTransform().IsWithin(tree.GetTransform())) return entry->object;
    }
    return {};
}

std::size_t CreationHook::Levels() {
    return creating.empty() ? 0 : creating.back().levels;
}

namespace {

std::string HookOrigin(const SceneItem& item) {
    return item.Owner().Path() + ", " + item.GetType().Name();
}

}  // namespace

void ReportHookError(const SceneItem& item) {
    Core::Log::Exception(std::current_exception(), HookOrigin(item));
}

void ReportHookError(const SceneItem& item, const std::exception& error) {
    Core::Log::Exception(error, HookOrigin(item));
}

}  // namespace Engine
