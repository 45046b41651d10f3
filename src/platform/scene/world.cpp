/*
 * Holds the scene's objects and runs the work that waits on them: routines, delayed calls,
 * destruction and a scene change. Destroying runs the hooks at once, but what reaches Bury keeps
 * its memory and its place in the counts until FreeBuried. Hooks may call back into the world
 * halfway through a loop, so lists that can grow are walked by index, and finished entries are
 * erased only after the loop.
 */
#include "platform/scene/world.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"
#include "platform/scene/time.h"

namespace Engine {
namespace {

World* current = nullptr;

/// Teardown hooks may create objects, whose hooks may create more; this ends such a chain.
constexpr int kMostClearingRounds = 16;

std::vector<Ref<SceneObject>> OwnersOf(const std::vector<Transform*>& transforms) {
    std::vector<Ref<SceneObject>> owners;
    owners.reserve(transforms.size());
    for (const Transform* transform : transforms) owners.emplace_back(transform->Owner());
    return owners;
}

/// Counts a teardown for as long as it lives.
class TearingDown {
public:
    explicit TearingDown(int& count) : count_(count) { ++count_; }
    ~TearingDown() { --count_; }
    TearingDown(const TearingDown&) = delete;
    TearingDown& operator=(const TearingDown&) = delete;

private:
    int& count_;
};

}  // namespace

// The hook lists must stand in the order of FrameHook's numbers, by which Hooks indexes them. When
// this throws, `current` still points to the world that was there first.
World::World()
    : hooks_{HookList(FrameHook::Begin), HookList(FrameHook::FixedStep), HookList(FrameHook::Frame),
             HookList(FrameHook::LateFrame)} {
    if (current) throw Core::InvalidOperationError("A loop is already running");
    current = this;
}

// `current` is reset last, so that teardown hooks can still reach the world through Current.
World::~World() {
    ClearAll();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw Core::InvalidOperationError("No loop is running");
    return *current;
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
    const SceneObject* key = object.get();
    return *objects_.emplace(key, std::move(object)).first->second;
}

// The object must still be in objects_, since extracting an absent key gives a node without a
// mapped(). ObjectCount stays the same: one term loses what the other gains.
void World::Bury(SceneObject& object) {
    buried_.push_back(std::move(objects_.extract(&object).mapped()));
    ++buriedObjects_;
}

// The bounds are inclusive: with 98 objects and mostObjects at 100, two more fit and three do not.
bool World::HasRoom(std::size_t objects, std::size_t components) const {
    const ProjectSettings& project = Loop::Current().Project();
    return ObjectCount() + objects <= project.mostObjects && components_ + components <= project.mostComponents;
}

// Call this only after HasRoom has said no: if the objects would fit, it blames the components
// without checking them.
void World::RefuseRoom(std::size_t objects, std::string_view what) {
    const ProjectSettings& project = Loop::Current().Project();
    ++refusedCreations_;
    if (ObjectCount() + objects > project.mostObjects) {
        throw Core::InvalidOperationError(
            fmt::format("{} would take the world past {} objects, its most (mostObjects in project.yaml)", what,
                        project.mostObjects));
    }
    throw Core::InvalidOperationError(
        fmt::format("{} would take the world past {} components, its most (mostComponents in project.yaml)", what,
                    project.mostComponents));
}

void World::RefuseTearingDown(std::string_view what) {
    throw Core::InvalidOperationError(fmt::format("{} while the world is being torn down", what));
}

void World::DestroyNow(SceneItem& item) {
    SceneObject& object = item.Owner();
    if (&item == &object) {
        DestroyTogether({object});
    } else if (&item == &item.GetTransform()) {
        throw Core::InvalidOperationError("The transform of " + object.Path() + " goes only with its object");
    } else {
        object.Remove(static_cast<Component&>(item));
    }
}

// In three sweeps, so that every OnDeactivate and OnTeardown still finds the other objects there.
void World::DestroyTogether(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<SceneObject*> dying;
    for (const Ref<SceneObject>& object : objects) {
        // Marking at once skips an object that is listed twice or already dying.
        if (object && !std::exchange(object->dying_, true)) dying.push_back(object.Get());
    }
    RefreshActive(dying);
    for (SceneObject* object : dying) object->Demolish();
    SceneObject::ReleaseTogether(dying);
}

void World::ClearScene() {
    const TearingDown tearing(tearingDown_);
    std::vector<Ref<SceneObject>> roots = OwnersOf(roots_);
    std::erase_if(roots, [](const Ref<SceneObject>& root) { return root->kept_; });
    DestroyTogether(roots);
}

void World::ClearAll() {
    const TearingDown tearing(tearingDown_);
    for (int round = 0; round < kMostClearingRounds && !roots_.empty(); ++round) DestroyTogether(OwnersOf(roots_));
    DestroyTogether(OwnersOf(dormantRoots_));
    sceneChange_ = nullptr;
    FreeBuried();
}

// A hook told here may call RefreshActive again. The nested call stacks its entries on top and
// trims back to its own start: if this call holds entries 0 to 2, the nested one uses 3 and up,
// then resizes to 3, and entry 2 is still there to be told.
void World::RefreshActive(std::span<SceneObject* const> objects) {
    const std::size_t first = switching_.size();
    for (SceneObject* object : objects) object->SpreadActive(switching_);
    for (std::size_t i = first, end = switching_.size(); i < end; ++i) {
        if (Component* component = switching_[i].Get()) component->FollowObject();
    }
    switching_.resize(first);
}

// The run is listed before its first Resume, which happens here rather than in the next pass.
RoutineHandle World::Start(Behaviour& owner, Routine routine) {
    auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    RoutineHandle handle(run);
    std::erase_if(owner.routines_, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    owner.routines_.push_back(handle);
    routines_.push_back(run);
    const HookCall step;
    run->Resume();
    return handle;
}

void World::ResumeRoutines(RoutineRun::Pass pass) {
    // The count is taken first, so a routine started during this pass waits for the next one.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) routines_[i]->ResumeIfDue(pass);
    std::erase_if(routines_, [](const std::shared_ptr<RoutineRun>& run) { return !run->IsRunning(); });
}

// Keeps the address of `method`, which must therefore outlive the entry. Only an interval above
// zero repeats.
void World::CallLater(Behaviour& target, const Core::Method& method, double time, double interval) {
    calls_.push_back({target, &method, time, interval});
}

// An empty name cancels every call to the target. Entries are only unset, because erasing them
// from within RunDueCalls would shift its indexes.
void World::CancelCalls(const Behaviour& target, std::string_view method) {
    for (DelayedCall& call : calls_) {
        if (call.target == &target && (method.empty() || call.method->Name() == method)) call.target = nullptr;
    }
}

void World::RunDueCalls() {
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        DelayedCall& call = calls_[i];
        Behaviour* target = call.target.Get();
        if (!target || !Clock::Reached(Time::Now(), call.time)) continue;
        // The entry is updated before the call, so that a cancel from inside the method holds. Due
        // at 1.0 with interval 0.5, a call made at 1.1 is next due at 1.5; one made at 3.0 is next
        // due at 3.0, so missed turns are not made up one by one.
        if (call.interval > 0) {
            call.time = std::max(call.time + call.interval, Time::Now());
        } else {
            call.target = nullptr;
        }
        try {
            const HookCall hook;
            call.method->Invoke(Core::Instance::Of(*target));
        } catch (...) {
            ReportHookError(*target);
        }
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.target; });
}

void World::EndFrame() {
    DestroyDue();
    // The change is taken out before it runs, so one requested meanwhile stays for the next
    // EndFrame. What it buries is still freed in this one.
    if (const std::function<void()> change = std::exchange(sceneChange_, nullptr)) {
        try {
            change();
        } catch (...) {
            Core::Log::Exception(std::current_exception());
        }
    }
    FreeBuried();
}

void World::DestroyDue() {
    // By index: a teardown hook may add to the list.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        SceneItem* item = doomed_[i].item.Get();
        if (item && Clock::Reached(Time::Now(), doomed_[i].time)) DestroyNow(*item);
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.item; });
}

void World::FreeBuried() {
    // One at a time: a destructor may let go of a template, which buries more.
    while (!buried_.empty()) {
        // Popped before it is destroyed at the end of this round, so that its destructor can add
        // to buried_.
        const std::unique_ptr<SceneItem> item = std::move(buried_.back());
        buried_.pop_back();
        if (const auto* object = dynamic_cast<const SceneObject*>(item.get())) {
            --buriedObjects_;
            components_ -= object->components_.size();
        } else {
            --components_;
        }
    }
}

}  // namespace Engine
