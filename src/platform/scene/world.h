#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/hook_list.h"
#include "platform/scene/routine_run.h"

namespace Engine {

/// Everything that the running Loop owns of the scene: the objects, and the work that is waiting on them.
/// For the engine's own use.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws InvalidOperationError when no loop is running.
    static World& Current();

    /// The top of the scene, and that of the dormant trees.
    std::vector<Transform*>& Roots(bool dormant = false) { return dormant ? dormantRoots_ : roots_; }
    SceneObject& Adopt(std::unique_ptr<SceneObject> object);

    /// The objects that it holds: dormant ones included, and those destroyed whose memory waits for the end of the
    /// frame. So are the components, transforms included.
    std::size_t ObjectCount() const { return objects_.size() + buriedObjects_; }
    std::size_t ComponentCount() const { return components_; }

    /// Whether `objects` more objects with `components` more components fit within ProjectSettings::mostObjects and
    /// mostComponents. When they do not, RefuseRoom throws InvalidOperationError, saying that `what` is refused, and
    /// counts a refused creation. `what` reads like "Cloning /Crate".
    bool HasRoom(std::size_t objects, std::size_t components) const;
    [[noreturn]] void RefuseRoom(std::size_t objects, std::string_view what);

    /// Counts a component attached, or freed.
    void CountComponents(std::ptrdiff_t change) { components_ += change; }

    /// How many creations the bounds on objects and components have refused: above zero, the world has been full.
    std::size_t RefusedCreations() const { return refusedCreations_; }

    /// Keeps a destroyed item's memory until the end of the frame.
    void Bury(SceneObject& object);
    void Bury(std::unique_ptr<Component> component) { buried_.push_back(std::move(component)); }

    void DestroyAt(const Ref<SceneItem>& item, double time) { doomed_.push_back({item, time}); }
    void DestroyNow(SceneItem& item);

    /// Destroys the roots that are not kept across loads; or everything, the dormant trees last. Meanwhile the world
    /// is being torn down.
    void ClearScene();
    void ClearAll();
    bool IsTearingDown() const { return tearingDown_ > 0; }

    /// While the world is being torn down it makes nothing new, so that teardown hooks cannot keep it alive: this
    /// throws InvalidOperationError, saying that `what` is refused. `what` reads like "/Crate cannot be cloned".
    [[noreturn]] static void RefuseTearingDown(std::string_view what);

    /// Brings objects in line with their switches. All are switched before the first hook runs.
    void RefreshActive(std::span<SceneObject* const> objects);

    HookList& Hooks(FrameHook hook) { return hooks_[static_cast<std::size_t>(hook)]; }

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void ResumeRoutines(RoutineRun::Pass pass);

    void CallLater(Behaviour& target, const Core::Method& method, double time, double interval);
    void CancelCalls(const Behaviour& target, std::string_view method);
    void RunDueCalls();

    /// Carries out the destruction that is due and the scene change, if any, and frees what was destroyed.
    void EndFrame();
    void RequestSceneChange(std::function<void()> change) { sceneChange_ = std::move(change); }

private:
    struct Doomed {
        Ref<SceneItem> item;
        double time;
    };
    struct DelayedCall {
        Ref<Behaviour> target;  ///< Unset once the call is done or cancelled.
        const Core::Method* method;
        double time;
        double interval;
    };

    void DestroyTogether(const std::vector<Ref<SceneObject>>& objects);
    void DestroyDue();
    void FreeBuried();

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Transform*> dormantRoots_;
    std::vector<std::unique_ptr<SceneItem>> buried_;
    std::vector<Doomed> doomed_;
    std::vector<Ref<Component>> switching_;  ///< A stack of the components that RefreshActive has yet to tell.
    std::array<HookList, kFrameHookCount> hooks_;
    std::vector<std::shared_ptr<RoutineRun>> routines_;
    std::vector<DelayedCall> calls_;
    std::function<void()> sceneChange_;
    int tearingDown_ = 0;
    std::size_t buriedObjects_ = 0;
    std::size_t components_ = 0;
    std::size_t refusedCreations_ = 0;
};

}  // namespace Engine
