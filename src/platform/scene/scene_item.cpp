/*
 * Holds the component searches and the destruction calls that objects and components share. The
 * search templates pass a type-erased visitor to Visit, which works on the live lists, so a
 * visitor must not add, remove or move anything.
 */
#include "platform/scene/scene_item.h"

#include <fmt/core.h>

#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace Engine {

Ref<Component> SceneItem::GetComponent(const Core::Type& type) const {
    for (const std::unique_ptr<Component>& component : owner_->components_) {
        if (component->GetType().Cast(dynamic_cast<void*>(component.get()), type)) return component.get();
    }
    return {};
}

bool SceneItem::Visit(Scope scope, Inactive inactive, Visitor visitor, void* state) const {
    for (const std::unique_ptr<Component>& component : owner_->components_) {
        if (visitor(*component, state)) return true;
    }
    auto counts = [&](const Transform* other) {
        return inactive == Inactive::Include || other->Owner().IsSwitchedOn();
    };
    if (scope == Scope::Children) {
        for (const Transform* child : transform_->children_) {
            // A switched-off child hides its whole subtree, whereas a switched-off parent below is
            // merely passed over. With A on, B off below it and C on below B, a skipping search
            // from A sees A alone, but one from C upwards sees C and A.
            if (counts(child) && child->Visit(scope, inactive, visitor, state)) return true;
        }
    } else if (scope == Scope::Parents) {
        for (const Transform* parent = transform_->parent_; parent; parent = parent->parent_) {
            if (counts(parent) && parent->Visit(Scope::Self, inactive, visitor, state)) return true;
        }
    }
    return false;
}

std::string SceneItem::ToString() const {
    // The owner is still null while a constructor runs.
    return fmt::format("{} ({})", owner_ ? owner_->Name() : "", GetType().FullName());
}

void SceneItem::Describe(Core::TypeBuilder<SceneItem>& type) {
    type.Name("Engine.SceneItem").Base<Core::Object>();
}

REGISTER_TYPE(SceneItem);

void Destroy(const Ref<SceneItem>& item, float delay) {
    if (!item) return;
    // A transform is refused here, where the caller can see it.
    if (item == &item->GetTransform()) return DestroyNow(item);
    // A negative delay counts as zero: at time 12, a delay of 3 gives 15 and a delay of -1 gives
    // 12.
    World::Current().DestroyAt(item, Time::Now() + (delay > 0 ? delay : 0));
}

void DestroyNow(const Ref<SceneItem>& item) {
    if (!item) return;
    HookCall::CheckDepth([&] { return "DestroyNow on " + item->Owner().Path(); });
    World::Current().DestroyNow(*item);
}

}  // namespace Engine
