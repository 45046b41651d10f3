#include "ui/examples/switch_lan_test_btn.h"

#include "ui/local/localization.h"

namespace Tarn::Example {

void SwitchLanTestBtn::OnBegin() {
    onDown.Add(this,
               [this](const auto& /*object*/, const auto& /*event*/) { Local::Localization::SetLanguage(Language); });
}

void SwitchLanTestBtn::Describe(Core::TypeBuilder<SwitchLanTestBtn>& type) {
    type.Name("Tarn.Example.SwitchLanTestBtn").Base<UIEventListener>().Field("Language", &SwitchLanTestBtn::Language);
}
REGISTER_TYPE(SwitchLanTestBtn);

}  // namespace Tarn::Example
