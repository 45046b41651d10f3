#pragma once

#include <functional>

#include "platform/canvas/scroll_view.h"
#include "platform/canvas/ui_events.h"
#include "platform/core/event.h"

namespace Tarn::UI {

/// Offers the pointer and selection events of its object as callback lists, so that code can listen without a component
/// of its own. An object carries at most one: adding a second throws InvalidOperationError.
class UIEventListener : public Engine::Behaviour,
                        public Engine::PointerClickHandler,
                        public Engine::PointerDownHandler,
                        public Engine::PointerEnterHandler,
                        public Engine::PointerExitHandler,
                        public Engine::PointerUpHandler,
                        public Engine::SelectHandler,
                        public Engine::SelectedFrameHandler,
                        public Engine::DeselectHandler,
                        public Engine::DropHandler,
                        public Engine::MoveHandler,
                        public Engine::BeginDragHandler,
                        public Engine::DragPrepareHandler,
                        public Engine::DragHandler,
                        public Engine::EndDragHandler,
                        public Engine::ScrollHandler {
public:
    /// Each handler receives the listener's object and the event.
    using UIPointerEventDelegate = Core::Event<Core::Ref<Engine::SceneObject>, const Engine::PointerEvent&>;
    using UIBaseEventDelegate = Core::Event<Core::Ref<Engine::SceneObject>, const Engine::UiEvent&>;
    using UIAxisEventDelegate = Core::Event<Core::Ref<Engine::SceneObject>, const Engine::MoveEvent&>;

    /// The object's listener, added if it has none.
    static Core::Ref<UIEventListener> Get(const Core::Ref<Engine::SceneObject>& go);

    /// The object's rectangle; unset when it has none.
    Core::Ref<Engine::UiRect> Rect();

    void OnPointerClick(const Engine::PointerEvent& data) final;
    void OnPointerDown(const Engine::PointerEvent& data) final { onDown.Raise(Owner(), data); }
    void OnPointerEnter(const Engine::PointerEvent& data) final { onEnter.Raise(Owner(), data); }
    void OnPointerExit(const Engine::PointerEvent& data) final { onExit.Raise(Owner(), data); }
    void OnPointerUp(const Engine::PointerEvent& data) final { onUp.Raise(Owner(), data); }
    void OnSelect(const Engine::UiEvent& data) final { onSelect.Raise(Owner(), data); }
    void OnSelectedFrame(const Engine::UiEvent& data) final { onUpdateSelect.Raise(Owner(), data); }
    void OnDeselect(const Engine::UiEvent& data) final { onDeSelect.Raise(Owner(), data); }
    void OnDrop(const Engine::PointerEvent& data) final { onDrop.Raise(Owner(), data); }
    void OnMove(const Engine::MoveEvent& data) final { onMove.Raise(Owner(), data); }
    void OnBeginDrag(const Engine::PointerEvent& data) final;
    void OnDragPrepare(const Engine::PointerEvent& data) final;
    void OnDrag(const Engine::PointerEvent& data) final;
    void OnEndDrag(const Engine::PointerEvent& data) final;
    void OnScroll(const Engine::PointerEvent& data) final;

    /// A listener takes the drags and the wheel over its object. With a scroll view set, that gets them afterwards.
    virtual void SetScrollRect(const Core::Ref<Engine::ScrollView>& scrollRect) { _scrollRect = scrollRect; }

    /// Hands an event on to what else is under the pointer, topmost first, or to the first of that alone, whether or
    /// not it has a handler: `PassEvent(&data, &Engine::PointerClickHandler::OnPointerClick)`. Objects that are passing
    /// it on themselves are skipped. Null data is ignored.
    template <class T>
    void PassEvent(const Engine::PointerEvent* data, void (T::*function)(const Engine::PointerEvent&),
                   bool onlyOne = true) {
        PassEvent<T, Engine::Transform>(data, function, onlyOne);
    }

    /// The same among the objects that have a TComponent, which `callback` receives after each.
    template <class T, class TComponent>
    void PassEvent(const Engine::PointerEvent* data, void (T::*function)(const Engine::PointerEvent&),
                   bool onlyOne = true, const std::function<void(Core::Ref<TComponent>)>& callback = {}) {
        if (!data) return;
        PassOn(*data, onlyOne, [&](Engine::SceneObject& object) {
            const Core::Ref<TComponent> component = object.GetComponent<TComponent>();
            if (!component) return false;
            Engine::UiEvents::Send(object, function, *data);
            if (callback) callback(component);
            return true;
        });
    }

    void OnLoaded() override;

    static void Describe(Core::TypeBuilder<UIEventListener>& type);

    UIPointerEventDelegate onClick;
    UIPointerEventDelegate onDoubleClick;  ///< After the second onClick of a quick pair.
    UIPointerEventDelegate onDown;
    UIPointerEventDelegate onEnter;
    UIPointerEventDelegate onExit;
    UIPointerEventDelegate onUp;
    UIBaseEventDelegate onSelect;
    UIBaseEventDelegate onUpdateSelect;
    UIBaseEventDelegate onDeSelect;
    UIPointerEventDelegate onDrag;
    UIPointerEventDelegate onDragPrepare;
    UIPointerEventDelegate onBeginDrag;
    UIPointerEventDelegate onEndDrag;
    UIPointerEventDelegate onDrop;
    UIPointerEventDelegate onScroll;
    UIAxisEventDelegate onMove;

private:
    static constexpr double kNoClick = -1;

    /// `deliver` tells whether the object was one of those wanted.
    void PassOn(const Engine::PointerEvent& data, bool onlyOne,
                const std::function<bool(Engine::SceneObject&)>& deliver) const;

    Core::Ref<Engine::UiRect> _rect;
    Core::Ref<Engine::ScrollView> _scrollRect;
    double _lastClickTime = kNoClick;  ///< Scaled seconds since the start, which a scene load does not turn back.
    float _doubleClickiInterval = 0.5F;
};

}  // namespace Tarn::UI
