#pragma once

#include "ui/local/language_enum.h"
#include "ui/views/ui_event_listener.h"

namespace Tarn::Example {

/// A press on its object switches to `Language`.
class SwitchLanTestBtn : public UI::UIEventListener {
public:
    void OnBegin() override;

    static void Describe(Core::TypeBuilder<SwitchLanTestBtn>& type);

    Local::LanguageEnum Language{};
};

}  // namespace Tarn::Example
