/*
 * Passes one factor on to a list of member tweens. Each update turns the group's own factor into a
 * value between From and To, stores it as every member's NowFactor and has the member apply it.
 */
#include "ui/tween/tween_group.h"

namespace Tarn::UI::Tween {

void TweenGroup::FindTweenComponents() {
    Tweens = GetComponentsInChildren<TweenBase>();
    // The search also finds this group itself, which must not become its own member. Groups on
    // child objects stay.
    std::erase_if(
        Tweens, [this](const Ref<TweenBase>& tween) { return &tween->Owner() == &Owner() && tween.As<TweenGroup>(); });
    ClaimMembers();
}

void TweenGroup::ClaimMembers() const {
    for (const Ref<TweenBase>& tween : Tweens) {
        if (tween && tween != this) tween->IsInGroup = true;
    }
}

void TweenGroup::TweenUpdate() {
    if (!updating_) UpdateWith([this](float factor) { SetValue(Evaluate(factor)); });
}

void TweenGroup::SetValue(float value) {
    updating_ = true;
    // By index: a member's callback may edit the list.
    for (std::size_t i = 0; i < Tweens.size(); ++i) {
        TweenBase* member = Tweens[i].Get();
        if (!member) continue;
        member->NowFactor = value;
        // An exception that got out would leave updating_ set, and the group would never update
        // again.
        try {
            member->TweenUpdate();
        } catch (...) {
            Engine::ReportHookError(*member);
        }
    }
    updating_ = false;
}

void TweenGroup::Reset() {
    TweenBaseOf::Reset();
    // The base has just set both ends to 0, which would hold the members at factor 0.
    To = 1;
    FindTweenComponents();
}

void TweenGroup::OnCreate() {
    TweenBaseOf::OnCreate();
    if (AutoFindOnCreate) FindTweenComponents();
    // Needed for a list filled by hand when the search is off.
    ClaimMembers();
}

void TweenGroup::Describe(Core::TypeBuilder<TweenGroup>& type) {
    type.Name("Tarn.UI.Tween.TweenGroup").Base<TweenBaseOf>();
    type.Field("AutoFindOnCreate", &TweenGroup::AutoFindOnCreate).Field("Tweens", &TweenGroup::Tweens);
    type.Method("FindTweenComponents", &TweenGroup::FindTweenComponents);
}
REGISTER_TYPE(TweenGroup);

}  // namespace Tarn::UI::Tween
