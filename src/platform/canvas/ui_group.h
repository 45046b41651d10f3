#pragma once

#include "platform/scene/component.h"

namespace Engine {

/// Fades or locks everything on and below its object. Nested groups multiply.
class UiGroup final : public Component {
public:
    /// Kept between 0 and 1.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);

    /// When false, the controls below are disabled.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    void OnActivate() override;
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<UiGroup>& type);

    bool catchesPointer = true;  ///< When false, the pointer passes through.

private:
    void RefreshControls() const;

    float alpha_ = 1;
    bool interactable_ = true;
};

}  // namespace Engine
