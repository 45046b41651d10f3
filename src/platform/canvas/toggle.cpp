/*
 * Keeps an on/off state, shows it by a mark and, in a group, switches the other members off.
 * Clicks and code both go through SetOn; a toggle enters its group's member list on loading and
 * leaves it on teardown or when it changes group.
 */
#include "platform/canvas/toggle.h"

namespace Engine {

void ToggleGroup::SwitchOffOthers(const Toggle& chosen) {
    // Goes through a copy, because SetOn raises events whose listeners may change the membership.
    for (const Ref<Toggle>& member : std::vector(members_)) {
        if (member && member != &chosen) member->SetOn(false);
    }
}

void ToggleGroup::Describe(Core::TypeBuilder<ToggleGroup>& type) {
    type.Name("Engine.ToggleGroup").Base<Component>().Field("allowNone", &ToggleGroup::allowNone);
}
REGISTER_TYPE(ToggleGroup);

void Toggle::SetOn(bool on) {
    if (std::exchange(on_, on) == on || !IsLoaded()) return;
    ShowMark();
    if (on && group_) group_->SwitchOffOthers(*this);
    // A listener of another toggle may have switched this one back meanwhile; then the outdated
    // change is not announced.
    if (on_ == on) onValueChanged.Raise(on);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    LeaveGroup();
    group_ = group;
    if (IsLoaded()) JoinGroup();
}

void Toggle::OnLoaded() {
    Control::OnLoaded();
    // Only joins; OnActivate switches the others off.
    if (group_) group_->members_.emplace_back(this);
}

void Toggle::OnActivate() {
    Control::OnActivate();
    ShowMark();
    if (on_ && group_) group_->SwitchOffOthers(*this);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable() && (!on_ || !group_ || group_->allowNone)) SetOn(!on_);
}

void Toggle::JoinGroup() {
    if (!group_) return;
    group_->members_.emplace_back(this);
    if (on_) group_->SwitchOffOthers(*this);
}

void Toggle::LeaveGroup() {
    // Clears out members that no longer exist as well.
    if (group_)
        std::erase_if(group_->members_, [this](const Ref<Toggle>& member) { return !member || member == this; });
}

void Toggle::ShowMark() const {
    if (mark) mark->SetEnabled(on_);
}

void Toggle::Describe(Core::TypeBuilder<Toggle>& type) {
    type.Name("Engine.Toggle").Base<Control>();
    type.Property("on", &Toggle::IsOn, &Toggle::SetOn).Property("group", &Toggle::Group, &Toggle::SetGroup);
    type.Field("mark", &Toggle::mark).Field("onValueChanged", &Toggle::onValueChanged);
}
REGISTER_TYPE(Toggle);

}  // namespace Engine
