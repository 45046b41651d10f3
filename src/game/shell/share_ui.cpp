/*
 * Shows a tips popup and a fading mask by means of tweens. ShowTips restarts the PopUp routine,
 * which grows the popup from nothing, waits and hides it again, while FadeMask works on the mask
 * alone. OnCreate leaves both hidden.
 */
#include "game/shell/share_ui.h"

#include "platform/animation/tweens.h"
#include "vek/stage/behaviour_extend.h"

namespace Universal {
namespace {

using namespace Engine;

constexpr float kGrowSeconds = 0.5F;
constexpr float kTipSeconds = 3;

}  // namespace

void ShareUI::OnCreate() {
    EventBehaviour::OnCreate();
    Ins = this;
    // The popup stays active and is hidden by its zero scale, so PopUp only has to scale it.
    tips_obj->SetActive(true);
    tips_obj->GetTransform().SetLocalScale({});
    mask->SetEnabled(false);
    Owner().SetActive(false);
}

void ShareUI::ShowTips(const std::string& text) {
    Vek::Stage::BehaviourExtend::ReStartRoutine(*this, PopUp(text));
}

// Takes the text by value, so the coroutine owns its copy and does not depend on the caller's
// string.
Routine ShareUI::PopUp(std::string text) {
    const Ref<Transform> popup = tips_obj->GetTransform();
    tips_lab->SetText(text);
    // A tween left over from an earlier popup would go on scaling this one.
    Tweens::KillAll(popup);
    popup->SetLocalScale({});
    Tweens::ScaleTo(popup, Vector3::One(), kGrowSeconds);
    // The wait starts together with the growth, not after it: 0.5 of the 3 seconds go to growing,
    // which leaves about 2.5 at full size.
    co_await Seconds(kTipSeconds);
    popup->SetLocalScale({});
}

void ShareUI::FadeMask(bool show, float time, Core::Handler<> onFinshed) {
    // Enabled before fading in, but disabled only after fading out, so both fades can be seen.
    if (show) mask->SetEnabled(true);
    // Captures the mask rather than `this`, so the ending does not reach into the ShareUI.
    Tweens::FadeTo(mask, show ? 1 : 0, time).OnDone([faded = mask, show, onFinshed = std::move(onFinshed)] {
        if (!show) faded->SetEnabled(false);
        onFinshed();
    });
}

void ShareUI::Describe(Core::TypeBuilder<ShareUI>& type) {
    type.Name("Universal.ShareUI").Base<EventBehaviour>();
    type.Field("tips_lab", &ShareUI::tips_lab);
    type.Field("tips_obj", &ShareUI::tips_obj);
    type.Field("mask", &ShareUI::mask);
    type.Method("ShowTips", &ShareUI::ShowTips, {"text"});
    type.Method("FadeMask", &ShareUI::FadeMask, {"show", "time", "onFinshed"});
}
REGISTER_TYPE(ShareUI);

}  // namespace Universal
