#pragma once

#include <memory>
#include <string>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/local/localized_behaviour.h"

namespace Tarn::Local {

struct TextSetting {
    std::string Text;
    std::shared_ptr<Engine::Font> Font;  ///< Null for the default font.
    int Size = 0;

    static void Describe(Core::TypeBuilder<TextSetting>& type);
};

struct LocalImage : LocalObject<std::shared_ptr<Engine::Sprite>> {};
struct LocalText : LocalObject<std::string> {};
struct LocalTextComplex : LocalObject<TextSetting> {};
struct LocalTransform : LocalObject<Engine::Ref<Engine::Transform>> {};

/// An image's sprite for each language.
class LocalizedImage : public LocalizedComponent<Engine::Image, LocalImage, std::shared_ptr<Engine::Sprite>> {
public:
    void SetValue(const std::shared_ptr<Engine::Sprite>& value) override;

    static void Describe(Core::TypeBuilder<LocalizedImage>& type);
};

/// A label's text for each language.
class LocalizedText : public LocalizedComponent<Engine::Text, LocalText, std::string> {
public:
    void SetValue(const std::string& value) override;

    /// For tools: starts every language from what the label shows now.
    void Reset();

    static void Describe(Core::TypeBuilder<LocalizedText>& type);
};

/// A label's text, font and size for each language.
class LocalizedTextComplex : public LocalizedComponent<Engine::Text, LocalTextComplex, TextSetting> {
public:
    void SetValue(const TextSetting& value) override;

    /// For tools: starts every language from what the label shows now.
    void Reset();

    static void Describe(Core::TypeBuilder<LocalizedTextComplex>& type);
};

/// Of the objects in its entries, only that of the current language is active; none is if it has no entry.
class LocalizedTransform
    : public LocalizedComponent<Engine::Transform, LocalTransform, Engine::Ref<Engine::Transform>> {
public:
    void SetLanguage(LanguageEnum language, bool forceChange = false) override;
    void SetValue(const Engine::Ref<Engine::Transform>& /*value*/) override {}

    static void Describe(Core::TypeBuilder<LocalizedTransform>& type);
};

/// A label that shows the text of `Key` in the current dictionary. An empty text leaves the label as it is.
class LocalizedTextDic : public LocalizedBehaviour<Engine::Text, std::string> {
public:
    void SetLanguage(LanguageEnum language, bool forceChange = false) override;
    void SetValue(const std::string& value) override;

    static void Describe(Core::TypeBuilder<LocalizedTextDic>& type);

    std::string Key;
    std::string Default;  ///< Shown when the key is missing. If it is empty, a coloured note names the key.
};

}  // namespace Tarn::Local
