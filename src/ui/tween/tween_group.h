#pragma once

#include <vector>

#include "ui/tween/tween_base_of.h"

namespace Tarn::UI::Tween {

/// Drives several tweens with one factor, which runs from From to To. The members' own timing, easing and events take
/// no part.
class TweenGroup : public TweenBaseOf<float> {
public:
    bool AutoFindOnCreate = true;
    std::vector<Ref<TweenBase>> Tweens;

    /// Makes members of the tweens on its object and the active objects below, except the groups on its own object.
    void FindTweenComponents();

    float Evaluate(float factor) const { return Mix(From, To, Engine::ClampUnit(factor)); }
    void TweenUpdate() override;
    void SetValue(float value) override;

    /// Also sets the range to 0 to 1 and finds the members.
    void Reset() override;
    void OnCreate() override;

    static void Describe(Core::TypeBuilder<TweenGroup>& type);

private:
    void ClaimMembers() const;

    bool updating_ = false;  ///< Ends the circle when groups list each other.
};

}  // namespace Tarn::UI::Tween
