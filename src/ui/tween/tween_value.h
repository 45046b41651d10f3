#pragma once

#include "ui/tween/tween_base_of.h"

namespace Tarn::UI::Tween {

/// Hands a number to a callback. Unlike the other float tweens it follows a factor that overshoots.
class TweenValue : public TweenBaseOf<float> {
public:
    Core::Handler<float> OnValueCallback;

    float Evaluate(float factor) const { return Mix(From, To, factor); }
    void TweenUpdate() override;
    void SetValue(float value) override { OnValueCallback(value); }

    static void Describe(Core::TypeBuilder<TweenValue>& type);
};

}  // namespace Tarn::UI::Tween
