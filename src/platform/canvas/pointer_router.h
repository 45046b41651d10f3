#pragma once

#include <vector>

#include "platform/canvas/ui_events.h"
#include "platform/input/input.h"

namespace Engine {

class SpriteRaycaster;

/// The service behind UiEvents: at the start of each frame it hands the input to the handlers.
class PointerRouter {
public:
    PointerRouter();

    /// Fills `hits` with what is under the point, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) const;

    const Ref<SceneObject>& Selected() const { return selected_; }
    void Select(const Ref<SceneObject>& object);

    Ref<UiEvents> settings;
    std::vector<const SpriteRaycaster*> spriteRaycasters;

private:
    struct Pointer : PointerEvent {
        bool down = false;
        Ref<SceneObject> clickTarget;
        std::vector<Ref<SceneObject>> entered;  ///< What it is over, and all above that.
    };

    void Update();
    void Route(const InputEvent& input);
    Pointer& PointerOf(int id);
    void Move(Pointer& pointer, Vector2 position);
    void Hover(Pointer& pointer, const PointerHit& hit);
    void Drag(Pointer& pointer) const;
    void Press(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    void Scroll(Pointer& pointer, Vector2 notches);
    void SendMove(Key key) const;

    std::vector<Pointer> pointers_;
    std::vector<PointerHit> hits_;
    std::vector<Ref<SceneObject>> left_;
    Ref<SceneObject> selected_;
};

}  // namespace Engine
