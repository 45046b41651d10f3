#pragma once

#include <vector>

#include "platform/canvas/control.h"
#include "platform/scene/bound_event.h"

namespace Engine {

class Toggle;

/// Of the toggles that name this group, at most one is on.
class ToggleGroup final : public Component {
public:
    static void Describe(Core::TypeBuilder<ToggleGroup>& type);

    bool allowNone = false;  ///< Whether a click can switch off the one that is on. Code always can.

private:
    friend class Toggle;

    void SwitchOffOthers(const Toggle& chosen);

    std::vector<Ref<Toggle>> members_;
};

/// A control that a click switches on and off.
class Toggle : public Control, public PointerClickHandler {
public:
    bool IsOn() const { return on_; }

    /// A change raises onValueChanged, after that of the toggle which the group switches off for it.
    void SetOn(bool on);

    const Ref<ToggleGroup>& Group() const { return group_; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnLoaded() override;
    void OnActivate() override;
    void OnTeardown() override { LeaveGroup(); }
    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Core::TypeBuilder<Toggle>& type);

    Ref<Graphic> mark;  ///< Shown while it is on.
    BoundEvent<bool> onValueChanged;

private:
    void JoinGroup();
    void LeaveGroup();
    void ShowMark() const;

    bool on_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace Engine
