/*
 * Turns the pointer events of one object into callbacks, and shares them in two ways. Drags and
 * the wheel go on to the scroll view, when one is set, after the listener's own handlers have run.
 * PassOn offers an event to the other objects under the pointer, while a static list of those now
 * passing it keeps two listeners from handing it back and forth for ever.
 */
#include "ui/views/ui_event_listener.h"

#include <algorithm>
#include <vector>

#include "platform/scene/time.h"

namespace Tarn::UI {

using Core::Ref;
using Engine::PointerEvent;
using Engine::SceneObject;

namespace {

/// Marks an object as passing an event on for as long as it lives.
class Passing {
public:
    explicit Passing(const SceneObject& object) { objects_.push_back(&object); }
    ~Passing() { objects_.pop_back(); }
    // A copy would pop an entry that it never pushed. As scoped locals, the markers end in reverse
    // order, so pop_back removes the right one.
    Passing(const Passing&) = delete;
    Passing& operator=(const Passing&) = delete;

    static bool Includes(const SceneObject& object) {
        return std::find(objects_.begin(), objects_.end(), &object) != objects_.end();
    }

private:
    // Static, because a nested PassOn runs on another listener and must see the objects marked
    // further up the call chain.
    static inline std::vector<const SceneObject*> objects_;
};

}  // namespace

Ref<UIEventListener> UIEventListener::Get(const Ref<SceneObject>& go) {
    return go->GetOrAddComponent<UIEventListener>();
}

Ref<Engine::UiRect> UIEventListener::Rect() {
    // Looked up once and kept. While the object has no rectangle, each call looks again.
    if (!_rect) _rect = GetComponent<Engine::UiRect>();
    return _rect;
}

void UIEventListener::OnLoaded() {
    if (GetComponent<UIEventListener>() != this) {
        throw Core::InvalidOperationError(Owner().Path() + " already has a UIEventListener");
    }
}

void UIEventListener::OnPointerClick(const PointerEvent& data) {
    onClick.Raise(Owner(), data);
    const double now = Engine::Time::Now();
    // Clicks at 10.0, 10.3 and 10.6 seconds with an interval of 0.5 give one double click, at
    // 10.3. That one resets the time to kNoClick, so the third click begins a new pair. As
    // kNoClick lies a full second before time 0, a very first click at 0.1 measures 1.1 and stays
    // single.
    const bool isDouble = static_cast<float>(now - _lastClickTime) < _doubleClickiInterval;
    _lastClickTime = isDouble ? kNoClick : now;
    if (isDouble) onDoubleClick.Raise(Owner(), data);
}

void UIEventListener::OnBeginDrag(const PointerEvent& data) {
    onBeginDrag.Raise(Owner(), data);
    if (_scrollRect) _scrollRect->OnBeginDrag(data);
}

void UIEventListener::OnDragPrepare(const PointerEvent& data) {
    onDragPrepare.Raise(Owner(), data);
    if (_scrollRect) _scrollRect->OnDragPrepare(data);
}

void UIEventListener::OnDrag(const PointerEvent& data) {
    onDrag.Raise(Owner(), data);
    if (_scrollRect) _scrollRect->OnDrag(data);
}

void UIEventListener::OnEndDrag(const PointerEvent& data) {
    onEndDrag.Raise(Owner(), data);
    if (_scrollRect) _scrollRect->OnEndDrag(data);
}

void UIEventListener::OnScroll(const PointerEvent& data) {
    onScroll.Raise(Owner(), data);
    if (_scrollRect) _scrollRect->OnScroll(data);
}

void UIEventListener::PassOn(const PointerEvent& data, bool onlyOne,
                             const std::function<bool(SceneObject&)>& deliver) const {
    const Passing self(Owner());
    for (const Engine::PointerHit& hit : Engine::UiEvents::HitsAt(data.position)) {
        // The object in the event's own hit is left out as well as the marked ones. With A, B and
        // C under the pointer, A passes to B; if B's listener passes the event on in turn, A and B
        // are both marked and C gets it.
        if (!hit.object || hit.object == data.hit.object || Passing::Includes(*hit.object)) continue;

        // The receiver may pass it on through the listener of another object.
        const Passing receiver(*hit.object);
        // An object that was not wanted does not end the search, even with onlyOne set.
        if (deliver(*hit.object) && onlyOne) return;
    }
}

void UIEventListener::Describe(Core::TypeBuilder<UIEventListener>& type) {
    type.Name("Tarn.UI.UIEventListener").Base<Behaviour>();
}
REGISTER_TYPE(UIEventListener);

}  // namespace Tarn::UI
