#include "ui/examples/localization_test.h"

#include "platform/core/convert.h"
#include "platform/core/log.h"
#include "ui/local/localization.h"

namespace Tarn::Example {

using namespace Local;

namespace {

constexpr const char* kKey = "TEST_KEY_1";

void LogText(LanguageEnum language, const std::string& text) {
    Core::Log::Info(Core::Convert::ToText(language) + " : " + text);
}

}  // namespace

void LocalizationTest::OnCreate() {
    Localization::Init();
}

void LocalizationTest::OnBegin() {
    using enum LanguageEnum;
    Core::Log::Info("Current : " + Localization::GetText(kKey));
    for (const LanguageEnum language : {ZH_CN, ZH_TW, EN_US, JA_JP}) {
        Localization::SetLanguage(language);
        LogText(language, Localization::GetText(kKey));
    }
    for (const LanguageEnum language : {ZH_CN, ZH_TW, JA_JP}) LogText(language, Localization::GetText(language, kKey));
}

void LocalizationTest::Describe(Core::TypeBuilder<LocalizationTest>& type) {
    type.Name("Tarn.Example.LocalizationTest").Base<Behaviour>();
}
REGISTER_TYPE(LocalizationTest);

}  // namespace Tarn::Example
