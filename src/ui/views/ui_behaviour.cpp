/*
 * Prepares a view at its creation and passes its show and back requests to the controller.
 * Creation secures the canvas and raycaster, collects the tweens with a trigger, and then attaches
 * their reactions to the pointer events of each tween's own object. Tweens and sortings are
 * cached, so children added later are found only by a forced pass. Without a controller, Show and
 * Back do nothing.
 */
#include "ui/views/ui_behaviour.h"

#include "ui/tween/tween_base.h"
#include "ui/views/ui_controller.h"
#include "ui/views/ui_event_listener.h"
#include "ui/views/ui_sorting.h"

namespace Tarn::UI {
namespace {

using Core::Ref;
using Tween::TweenBase;

void Restart(TweenBase& tween) {
    tween.Restart();
}

void StartSwinging(TweenBase& tween) {
    tween.PlayType = Tween::PlayType::PingPong;
    tween.Play();
}

// Switches to Once before playing backward, so the swing that StartSwinging set up ends at the
// start instead of turning round again.
void ReturnToStart(TweenBase& tween) {
    tween.PlayType = Tween::PlayType::Once;
    tween.PlayBackwordImmediately();
}

// Attaches the reaction that matches the tween's trigger. The handlers hold the tween by
// reference, and the tween also serves as the key they are added under.
void Wire(TweenBase& tween) {
    const auto on = [&tween](UIEventListener::UIPointerEventDelegate& event, void (*react)(TweenBase&)) {
        event.Add(&tween, [&tween, react](const auto& /*object*/, const auto& /*pointer*/) { react(tween); });
    };
    UIEventListener& listener = *UIEventListener::Get(tween.Owner());
    switch (tween.Trigger) {
        using enum Tween::UITriggerType;
        case None: return;
        case Enter: return on(listener.onEnter, Restart);
        case Leave: return on(listener.onExit, Restart);
        case Down: return on(listener.onDown, Restart);
        case Up: return on(listener.onUp, Restart);
        case Click: return on(listener.onClick, Restart);
        case DoubleClick: return on(listener.onDoubleClick, Restart);
        // Hover needs a pair of events, and both reactions overwrite the PlayType that the tween
        // was set up with.
        case Hover:
            on(listener.onEnter, StartSwinging);
            on(listener.onExit, ReturnToStart);
            return;
    }
}

}  // namespace

void UIBehaviour::OnCreate() {
    canvas_ = Owner().GetOrAddComponent<Engine::Canvas>();
    Owner().GetOrAddComponent<Engine::CanvasRaycaster>();
    // Collecting comes first, because InitUITriggerEvent walks the list that this fills.
    CacheTweens();
    InitUITriggerEvent();
}

std::string UIBehaviour::UIName() const {
    return std::string(GetType().Name());
}

Engine::Routine UIBehaviour::PreLoadAsync() {
    PreLoad();
    co_await Engine::NextFrame();
}

void UIBehaviour::Show() {
    const Ref<UIController> controller = UIController::Ins();
    if (!controller) return;
    // Passes the name and not this instance, so the layer decides which instance appears.
    if (const Ref<UIPool> layer = controller->PoolOf(Layer)) layer->Show(UIName());
}

void UIBehaviour::Back() {
    if (const Ref<UIController> controller = UIController::Ins()) controller->Back();
}

void UIBehaviour::Sort(bool force) {
    // The optional tells "not collected yet" from "collected, none found", so a view without
    // sortings is not searched again at every call.
    if (force || !_uiSortings) _uiSortings = GetComponentsInChildren<UISorting>();
    for (const Ref<UISorting>& sorting : *_uiSortings) {
        // The list outlives the search, so an entry may have become empty by now.
        if (sorting) sorting->Sort(*this);
    }
}

void UIBehaviour::CacheTweens(bool force) {
    if (_isTweenCached && !force) return;
    _triggerTweens = GetComponentsInChildren<TweenBase>();
    // The trigger is read only here: a tween whose trigger is None now, and is set later, stays
    // out until a forced pass. Collecting attaches no handlers.
    std::erase_if(_triggerTweens, [](const auto& tween) { return tween->Trigger == Tween::UITriggerType::None; });
    _isTweenCached = true;
}

void UIBehaviour::InitUITriggerEvent() {
    for (const Ref<TweenBase>& tween : _triggerTweens) {
        if (tween) Wire(*tween);
    }
}

void UIBehaviour::Describe(Core::TypeBuilder<UIBehaviour>& type) {
    type.Name("Tarn.UI.UIBehaviour").Base<Behaviour>();
    type.Field("Layer", &UIBehaviour::Layer);
    type.Method("Show", &UIBehaviour::Show).Method("Back", &UIBehaviour::Back);
}
REGISTER_TYPE(UIBehaviour);

void Describe(Core::TypeBuilder<UIBehaviour::UILayer>& type) {
    using enum UIBehaviour::UILayer;
    type.Name("Tarn.UI.UIBehaviour.UILayer").Enumerators({{"Menu", Menu}, {"Dialog", Dialog}, {"Tip", Tip}});
}

}  // namespace Tarn::UI
