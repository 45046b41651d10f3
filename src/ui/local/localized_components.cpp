/*
 * Supplies what each localized component does with the value for a language: set a sprite, a text,
 * a text with font and size, or switch objects on and off. The image and text components leave the
 * choice of entry to `LocalizedComponent` and only apply the value. `LocalizedTransform` and
 * `LocalizedTextDic` override `SetLanguage` itself, so they do their work on every call, even when
 * the language is unchanged.
 */
#include "ui/local/localized_components.h"

#include "platform/core/number.h"
#include "ui/markup/markup_extension.h"

namespace Tarn::Local {
namespace {

std::string MissingKeyNote(const std::string& key) {
    using MarkupExtension::ToMarkup;
    return ToMarkup("Key ", Engine::Color::Yellow()) + ToMarkup(key, Engine::Color::Red()) +
           ToMarkup(" not found!", Engine::Color::Yellow());
}

}  // namespace

void TextSetting::Describe(Core::TypeBuilder<TextSetting>& type) {
    type.Name("Tarn.Local.TextSetting");
    type.Field("Text", &TextSetting::Text).Field("Font", &TextSetting::Font).Field("Size", &TextSetting::Size);
}
REGISTER_TYPE(TextSetting);

void LocalizedImage::SetValue(const std::shared_ptr<Engine::Sprite>& value) {
    Target->SetSprite(value);
}

void LocalizedImage::Describe(Core::TypeBuilder<LocalizedImage>& type) {
    type.Name("Tarn.Local.LocalizedImage").Base<LocalizedComponent>();
}
REGISTER_TYPE(LocalizedImage);

void LocalizedText::SetValue(const std::string& value) {
    Target->SetText(value);
}

void LocalizedText::Reset() {
    Target = GetComponent<Engine::Text>();
    // Fetches the target itself rather than relying on `OnCreate`, then makes the text now shown
    // the starting value for every language.
    FillLanguages(Target->GetText());
}

void LocalizedText::Describe(Core::TypeBuilder<LocalizedText>& type) {
    type.Name("Tarn.Local.LocalizedText").Base<LocalizedComponent>().Method("Reset", &LocalizedText::Reset);
}
REGISTER_TYPE(LocalizedText);

void LocalizedTextComplex::SetValue(const TextSetting& value) {
    Target->SetText(value.Text);
    Target->SetFont(value.Font);
    Target->SetFontSize(static_cast<float>(value.Size));
}

void LocalizedTextComplex::Reset() {
    Target = GetComponent<Engine::Text>();
    // The font size is kept as a whole number, and one too large for an int is clamped to its
    // range.
    FillLanguages({Target->GetText(), Target->GetFont(), Core::Number::Saturate<int>(Target->FontSize())});
}

void LocalizedTextComplex::Describe(Core::TypeBuilder<LocalizedTextComplex>& type) {
    type.Name("Tarn.Local.LocalizedTextComplex").Base<LocalizedComponent>();
    type.Method("Reset", &LocalizedTextComplex::Reset);
}
REGISTER_TYPE(LocalizedTextComplex);

void LocalizedTransform::SetLanguage(LanguageEnum language, bool /*forceChange*/) {
    const LocalTransform* chosen = FindEntry(language);
    // Objects are compared, not entries, as several languages may share one.
    for (const LocalTransform& entry : Languages) {
        // If ZH_CN and ZH_TW share object A and EN_US has B, then ZH_CN turns A on at both entries
        // and B off. Comparing entries would turn A off again at the second. Without an entry for
        // the language, every object is turned off.
        if (entry.Value) entry.Value->Owner().SetActive(chosen && entry.Value == chosen->Value);
    }
}

void LocalizedTransform::Describe(Core::TypeBuilder<LocalizedTransform>& type) {
    type.Name("Tarn.Local.LocalizedTransform").Base<LocalizedComponent>();
}
REGISTER_TYPE(LocalizedTransform);

void LocalizedTextDic::SetLanguage(LanguageEnum /*language*/, bool /*forceChange*/) {
    // The language argument is not needed, since `GetText` reads the current dictionary, which is
    // replaced before listeners are called. A missing key shows `Default`, or a coloured note
    // naming the key if that is empty.
    const std::string text = Localization::GetText(Key, Default.empty() ? MissingKeyNote(Key) : Default);
    // The fallback is never empty, so this concerns a key whose stored text is empty: the target
    // keeps what it shows.
    if (!text.empty()) SetValue(text);
}

void LocalizedTextDic::SetValue(const std::string& value) {
    Target->SetText(value);
}

void LocalizedTextDic::Describe(Core::TypeBuilder<LocalizedTextDic>& type) {
    type.Name("Tarn.Local.LocalizedTextDic").Base<LocalizedBehaviour>();
    type.Field("Key", &LocalizedTextDic::Key).Field("Default", &LocalizedTextDic::Default);
}
REGISTER_TYPE(LocalizedTextDic);

}  // namespace Tarn::Local
