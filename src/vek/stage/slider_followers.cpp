/*
 * Keeps an image or a label in step with a slider by listening to its value changes. Each
 * component fetches its target in OnCreate, before Show can use it. SliderItem also shows the
 * starting value there, while SliderText leaves that to OnBegin.
 */
#include "vek/stage/slider_followers.h"

#include "platform/core/number.h"

namespace Vek::Stage {

void SliderItem::OnCreate() {
    image_ = GetComponent<Engine::Image>();
    if (!slider) return;
    Show(slider->Value());
    slider->onValueChanged.Add(this, &SliderItem::Show);
}

void SliderItem::Describe(Core::TypeBuilder<SliderItem>& type) {
    type.Name("Vek.Stage.SliderItem").Base<Behaviour>();
    type.Field("slider", &SliderItem::slider);
}
REGISTER_TYPE(SliderItem);

void SliderText::OnCreate() {
    text_ = GetComponent<Engine::Text>();
    if (slider) slider->onValueChanged.Add(this, &SliderText::Show);
}

void SliderText::Show(float value) const {
    // The pattern scales by 100 and drops the decimals, so 0.5 becomes "50%".
    text_->SetText(Core::Number::Format(value, "0%"));
}

void SliderText::Describe(Core::TypeBuilder<SliderText>& type) {
    type.Name("Vek.Stage.SliderText").Base<Behaviour>();
    type.Field("slider", &SliderText::slider);
}
REGISTER_TYPE(SliderText);

}  // namespace Vek::Stage
