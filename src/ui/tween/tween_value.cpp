/*
 * Mixes From and To by the factor that UpdateWith passes in, and hands the result to
 * OnValueCallback.
 */
#include "ui/tween/tween_value.h"

namespace Tarn::UI::Tween {

void TweenValue::TweenUpdate() {
    UpdateWith([this](float factor) { SetValue(Evaluate(factor)); });
}

void TweenValue::Describe(Core::TypeBuilder<TweenValue>& type) {
    type.Name("Tarn.UI.Tween.TweenValue").Base<TweenBaseOf>();
}
REGISTER_TYPE(TweenValue);

}  // namespace Tarn::UI::Tween
