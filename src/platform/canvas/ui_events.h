#pragma once

#include <vector>

#include "platform/canvas/ui_event.h"
#include "platform/scene/behaviour.h"

namespace Engine {

/// The event system, which turns pointers and keys into calls of the handlers in ui_event.h at the start of each frame.
/// It runs wherever there is a raycaster. A scene needs this component only to change its settings.
class UiEvents final : public Component {
public:
    /// Everything under a screen point, topmost first.
    static std::vector<PointerHit> HitsAt(Vector2 screenPoint);

    /// The object that gets the keys; unset when there is none.
    static Ref<SceneObject> Selected();
    static void Select(const Ref<SceneObject>& object);

    /// Calls every active handler of one kind on an object, as in `Send(object, &DropHandler::OnDrop, event)`.
    /// An absent object is ignored, and an exception is logged.
    template <class Handler, class Event>
    static void Send(const Ref<SceneObject>& object, void (Handler::*call)(const Event&),
                     const std::type_identity_t<Event>& event) {
        ForEach<Handler>(object, [&](Handler& handler) { (handler.*call)(event); });
    }

    template <class Handler, class F>
    static void ForEach(const Ref<SceneObject>& object, F visit) {
        if (!object) return;
        ForEachActiveBehaviour(*object, [&](Behaviour& behaviour) {
            if (auto* handler = dynamic_cast<Handler*>(&behaviour)) visit(*handler);
        });
    }

    /// The first object from `start` upward with an active handler of one of these kinds; unset when there is none.
    template <class... Handlers>
    static Ref<SceneObject> FindHandler(const Ref<SceneObject>& start) {
        for (Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent().Get()) {
            bool found = false;
            (ForEach<Handlers>(at->Owner(), [&](Handlers&) { found = true; }), ...);
            if (found) return at->Owner();
        }
        return {};
    }

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<UiEvents>& type);

    static constexpr float kDefaultDragThreshold = 10;
    float dragThreshold = kDefaultDragThreshold;  ///< Pixels that a pressed pointer moves before it drags.
};

}  // namespace Engine
