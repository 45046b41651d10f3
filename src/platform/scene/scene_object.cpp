/*
 * Builds, activates, searches and tears down the tree of scene objects. Make and Attach link new
 * items up before any of their hooks run, and activity is then worked out from the top down.
 * Removal has two phases: Demolish runs the teardown hooks while the tree is still linked, then
 * ReleaseTree cuts the links and hands the memory to the World. Hooks may change the tree at
 * nearly every step, so loops that call them walk over copies made of Refs, or by index, and check
 * each entry again.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/scene/layers.h"
#include "platform/scene/limits.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

// Matches the first name of the path here and leaves the rest to Transform::Find. If that leads
// nowhere or to an inactive object, a search at any depth still goes on through the children. An
// inactive candidate ends its branch, as nothing below it can be active.
Ref<SceneObject> FindActive(const Transform& candidate, std::string_view path, bool anyDepth) {
    if (!candidate.Owner().IsActive()) return {};
    const std::size_t slash = path.find('/');
    if (candidate.Owner().Name() == path.substr(0, slash)) {
        if (slash == std::string_view::npos) return candidate.Owner();
        const Ref<Transform> below = candidate.Find(path.substr(slash + 1));
        if (below && below->Owner().IsActive()) return below->Owner();
    }
    for (int i = 0; anyDepth && i < candidate.ChildCount(); ++i) {
        if (Ref<SceneObject> found = FindActive(candidate.Child(i), path, true)) return found;
    }
    return {};
}

}  // namespace

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    CreationHook::CheckLevels([&] { return name + " cannot be made"; });
    HookCall::CheckDepth([&] { return "Making " + name; });
    // A child of a dormant parent is made dormant too, so RefreshActive leaves it inactive.
    SceneObject& object = Make(std::move(name), parent.Get(), parent && parent->Owner().dormant_);
    object.RefreshActive();
    return object;
}

Ref<SceneObject> SceneObject::CreateHost(std::string name, int hiding) {
    const Ref<SceneObject> host = Create(std::move(name));
    host->SetHiding(hiding);
    host->KeepAcrossLoads();
    return host;
}

SceneObject& SceneObject::Make(std::string name, Transform* parent, bool dormant) {
    World& world = World::Current();
    if (world.IsTearingDown()) World::RefuseTearingDown(name + " cannot be made");
    // All refusals come before Adopt, so a failed call leaves no half-made object in the world.
    // The room asked for is one object and one component, its Transform.
    if (!world.HasRoom(1, 1)) world.RefuseRoom(1, "Making " + name);
    if (parent && parent->Depth() >= Limits::kDeepestTree) {
        throw Core::InvalidOperationError(fmt::format("{} cannot be made below {}: trees are at most {} objects deep",
                                                      name, parent->Owner().Path(), Limits::kDeepestTree));
    }
    SceneObject& object = world.Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    object.name_ = std::move(name);
    object.dormant_ = dormant;
    // An object owns itself, which lets SceneItem code treat objects and components alike.
    object.owner_ = &object;

    auto& transform = static_cast<Transform&>(object.Attach(Core::TypeOf<Transform>()));
    // Attach gave the Transform the object's own pointer, which was still null, so both are set
    // here.
    object.transform_ = transform.transform_ = &transform;
    transform.parent_ = parent;
    transform.Siblings().push_back(&transform);
    return object;
}

std::string SceneObject::Path() const {
    std::vector<const std::string*> names;
    for (const Transform* step = transform_; step; step = step->parent_) names.push_back(&step->Owner().name_);
    std::string path;
    // The names were gathered from the object upwards and are joined in reverse: Bar below Hud
    // gives "/Hud/Bar".
    for (auto name = names.rbegin(); name != names.rend(); ++name) (path += '/') += **name;
    return path;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        Core::Log::Error(fmt::format("{} cannot go on layer {}: layers run from 0 to 31", Path(), layer));
        return;
    }
    if (layer == layer_) return;
    HookCall::CheckDepth([this] { return "SetLayer on " + Path(); });
    layer_ = layer;
    // The list is a copy of Refs: a hook may remove components, and those then come up unset.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component) component->RunHook(&Component::OnLayerChanged);
    }
}

void SceneObject::SetActive(bool active) {
    if (active == switchedOn_) return;
    HookCall::CheckDepth([this] { return "SetActive on " + Path(); });
    switchedOn_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    SceneObject* self = this;
    World::Current().RefreshActive({&self, 1});
}

// Recomputes active_ from the parent downwards and only collects the components concerned; no hook
// runs here, so the tree holds still during the walk.
void SceneObject::SpreadActive(std::vector<Ref<Component>>& affected) {
    const Transform* parent = transform_->parent_;
    const bool active = switchedOn_ && !dormant_ && !dying_ && (!parent || parent->Owner().active_);
    // An unchanged object ends the walk, because those below depend on it only through active_. If
    // a parent goes inactive, a child that was already switched off is left alone with its
    // subtree.
    if (std::exchange(active_, active) == active) return;
    for (const std::unique_ptr<Component>& component : components_) affected.emplace_back(component.get());
    for (Transform* child : transform_->children_) child->Owner().SpreadActive(affected);
}

void SceneObject::KeepAcrossLoads() {
    // The mark goes on the root, so keeping any object keeps the whole tree it stands in.
    transform_->Root().Owner().kept_ = true;
}

Ref<Component> SceneObject::AddComponent(const Core::Type& type) {
    CreationHook::CheckLevels([&] { return fmt::format("{} cannot be given a {}", Path(), type.FullName()); });
    HookCall::CheckDepth([&] { return fmt::format("Giving {} a {}", Path(), type.FullName()); });
    Component& component = Attach(type);
    Ref<Component> added = component;
    try {
        CallOnLoaded(component);
    } catch (...) {
        // A component whose OnLoaded throws does not stay on the object; the caller gets the
        // exception instead.
        Remove(component);
        throw;
    }
    component.Refresh();
    return added;
}

Component& SceneObject::Attach(const Core::Type& type) {
    if (transform_ && type == Core::TypeOf<Transform>()) throw Core::ArgumentError("An object has only one Transform");
    World& world = World::Current();
    // Without a transform this is the call from Make, which has already checked for room and
    // teardown.
    if (transform_) {
        if (world.IsTearingDown())
            World::RefuseTearingDown(fmt::format("{} cannot be given a {}", Path(), type.FullName()));
        if (!world.HasRoom(0, 1)) world.RefuseRoom(0, fmt::format("Giving {} a {}", Path(), type.FullName()));
    }
    std::unique_ptr<Core::Object> made = type.CreateObject();
    // Checked while the unique_ptr still owns the object, so a type that is no component is freed
    // by the throw.
    if (!dynamic_cast<Component*>(made.get())) throw Core::ArgumentError(type.FullName() + " is not a component");

    Component& component = *components_.emplace_back(static_cast<Component*>(made.release()));
    world.CountComponents(1);
    component.type_ = &type;
    component.owner_ = this;
    component.transform_ = transform_;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviours_.emplace_back(behaviour);
    return component;
}

void SceneObject::Remove(Component& component) {
    if (component.dying_) return;
    component.Teardown();
    component.WatchTransform(false);
    component.Retire();
    // Looked up only now, as the hooks run by Teardown may have changed the list.
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    World::Current().Bury(std::move(*place));
    components_.erase(place);
    // A walk in progress goes by index, so erasing would shift entries under it. The unset entry
    // then stays, is skipped by walks, and goes with a later removal.
    if (behaviourWalks_ == 0) std::erase(behaviours_, nullptr);
}

void SceneObject::Demolish() {
    // Until now a hook could move this object to safety. From here on it stays, or it would live on half torn down.
    dying_ = true;
    active_ = false;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component) component->Teardown();
    }
    for (const Ref<Transform>& child : transform_->Children()) {
        // A child that a hook has moved to another parent in the meantime is spared.
        if (child && child->parent_ == transform_) child->Owner().Demolish();
    }
}

bool SceneObject::IsDemolished() const {
    return dying_ && std::ranges::all_of(transform_->children_,
                                         [](const Transform* child) { return child->Owner().IsDemolished(); });
}

// Tears down and releases several trees. First the hooks run until every tree is fully demolished,
// then the links are cut. An object may be listed along with its ancestor: it leaves the
// ancestor's list of children first, so it is released once, by its own entry.
void SceneObject::ReleaseTogether(std::span<SceneObject* const> objects) {
    // For those that a hook moved in behind the sweep.
    for (SceneObject* object : objects) {
        while (!object->IsDemolished()) object->Demolish();
    }
    // Each leaves its siblings in one pass over each list, so that a scene of many roots leaves in linear time.
    std::vector<SceneObject*> leaving;
    std::vector<std::vector<Transform*>*> lists;
    for (SceneObject* object : objects) {
        if (!Ref<SceneObject>(object)) continue;  // A hook destroyed an ancestor, which took this object along.
        leaving.push_back(object);
        object->leaving_ = true;
        lists.push_back(&object->transform_->Siblings());
    }
    // Objects with the same parent yield the same list; sorting brings equal pointers together so
    // that unique can drop the repeats.
    std::ranges::sort(lists);
    lists.erase(std::ranges::unique(lists).begin(), lists.end());
    for (std::vector<Transform*>* siblings : lists) {
        std::erase_if(*siblings, [](const Transform* sibling) { return sibling->Owner().leaving_; });
    }
    for (SceneObject* object : leaving) object->ReleaseTree();
}

// Expects that the object has already left its sibling list, or that its parent is being released
// and has given up its own. Children go before the components of their parent.
void SceneObject::ReleaseTree() {
    transform_->parent_ = nullptr;
    transform_->watchers_.clear();
    for (Transform* child : std::exchange(transform_->children_, {})) child->Owner().ReleaseTree();
    for (const std::unique_ptr<Component>& component : components_) component->Retire();
    Retire();
    World::Current().Bury(*this);
}

bool SceneObject::Send(std::string_view name, std::span<const Core::Value> arguments) {
    HookCall::CheckDepth([&] { return fmt::format("Sending {} to {}", name, Path()); });
    bool received = false;
    for (const Ref<Component>& receiver : GetComponents<Component>()) {
        Component* component = receiver.Get();
        if (!component) continue;
        // The most derived method that takes these arguments, else one that takes none.
        const Core::Method* chosen = nullptr;
        for (const Core::Method* method : component->GetType().FindMethods(name)) {
            const std::size_t count = method->Parameters().size();
            // A full match always replaces the choice, while a method without parameters never
            // displaces one that takes the arguments. Sent with one value, Hit(x) wins over Hit(),
            // and a Hit with two parameters is passed over.
            if (count == arguments.size() || (count == 0 && (!chosen || chosen->Parameters().empty()))) chosen = method;
        }
        if (!chosen) continue;
        // Counts as received even if the method throws; the error is reported and the other
        // components still get the message.
        received = true;
        try {
            const HookCall call;
            chosen->Invoke(Core::Instance::Of(*component), arguments.first(chosen->Parameters().size()));
        } catch (...) {
            ReportHookError(*component);
        }
    }
    return received;
}

void SceneObject::VisitActiveBehaviours(void (*visitor)(Behaviour&, void*), void* state) {
    ++behaviourWalks_;
    // The count is fixed at the start, so behaviours added during the walk wait for the next one.
    // Indexing stays valid even if such an addition reallocates the list.
    for (std::size_t i = 0, count = behaviours_.size(); i < count; ++i) {
        Behaviour* behaviour = behaviours_[i].Get();
        if (!behaviour || !behaviour->IsActive()) continue;
        try {
            visitor(*behaviour, state);
        } catch (...) {
            ReportHookError(*behaviour);
        }
    }
    --behaviourWalks_;
}

void SceneObject::Describe(Core::TypeBuilder<SceneObject>& type) {
    type.Name("Engine.SceneObject").Base<SceneItem>();
    type.Property("name", &SceneObject::Name, &SceneObject::SetName);
    type.Property("active", &SceneObject::IsSwitchedOn, &SceneObject::SetActive);
    type.Method("SetActive", &SceneObject::SetActive, {"active"});
}

REGISTER_TYPE(SceneObject);

std::vector<Ref<SceneObject>> RootObjects() {
    std::vector<Ref<SceneObject>> roots;
    for (const Transform* root : World::Current().Roots()) roots.emplace_back(root->Owner());
    return roots;
}

Ref<SceneObject> FindObject(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    for (const Transform* root : World::Current().Roots()) {
        // "/Menu/Play" must start at a root called Menu, while "Menu/Play" may start at any depth.
        // Roots are tried in order and the first match wins.
        if (Ref<SceneObject> found = FindActive(*root, nameOrPath.substr(fromRoot ? 1 : 0), !fromRoot)) return found;
    }
    return {};
}

}  // namespace Engine
