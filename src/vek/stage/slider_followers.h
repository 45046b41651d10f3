#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"

namespace Vek::Stage {

/// Fills its object's image as far as a slider's value.
class SliderItem : public Engine::Behaviour {
public:
    Core::Ref<Engine::Slider> slider;  ///< Optional.

    static void Describe(Core::TypeBuilder<SliderItem>& type);

protected:
    void OnCreate() override;

private:
    void Show(float value) const { image_->SetFillAmount(value); }

    Core::Ref<Engine::Image> image_;
};

/// Shows a slider's value on its object's label as a percentage: 0.456 as "46%".
class SliderText : public Engine::Behaviour {
public:
    Core::Ref<Engine::Slider> slider;

    static void Describe(Core::TypeBuilder<SliderText>& type);

protected:
    void OnCreate() override;
    void OnBegin() override { Show(slider->Value()); }

private:
    void Show(float value) const;

    Core::Ref<Engine::Text> text_;
};

}  // namespace Vek::Stage
