/*
 * Keeps the chosen language, its folder and its dictionary in one `State` per loop, which the
 * functions here reach through `Current`. `Init` picks a language and `SetLanguage` switches to
 * it: the dictionary is loaded, the path and the preference are updated, and then listeners are
 * told. `LoadDic` is the one place that reads dictionaries and turns a failure into null.
 * `_languageDic` serves the current texts, while `LanguageDics` keeps the first dictionary stored
 * for each language, and the two may differ.
 */
#include "ui/local/localization.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/json/j_object.h"
#include "data/update/u_resources.h"
#include "foundation/util/idictionary_extension.h"
#include "platform/assets/preferences.h"
#include "platform/core/convert.h"
#include "platform/core/log.h"
#include "platform/host/system.h"
#include "platform/scene/loop.h"
#include "ui/markup/markup_extension.h"

namespace Tarn::Local::Localization {
namespace {

namespace Maps = Util::IDictionaryExtension;

constexpr Engine::Color kCyan(0, 1, 1);
constexpr std::array<std::string_view, 4> kTraditionalChinese = {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"};

void Log(std::string_view msg) {
    Core::Log::Info(MarkupExtension::ToMarkup("[Local]\t", kCyan).append(msg));
}

std::string NameOf(LanguageEnum language) {
    return Core::Convert::ToText(language);
}

void LogLanguage(std::string label, LanguageEnum language) {
    Log(label.append(MarkupExtension::ToMarkup(NameOf(language), Engine::Color::Green())));
}

// The part before "_" decides, except that for Chinese the whole locale is compared with the list:
// "zh_HK" gives ZH_TW, "zh_CN" and plain "zh" give ZH_CN. "fr_FR" gives 0.
LanguageEnum LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find('_'));
    if (code == "zh")
        return std::ranges::count(kTraditionalChinese, locale) ? LanguageEnum::ZH_TW : LanguageEnum::ZH_CN;
    if (code == "en") return LanguageEnum::EN_US;
    return code == "ja" ? LanguageEnum::JA_JP : LanguageEnum{};
}

std::map<LanguageEnum, std::string> Folders() {
    std::map<LanguageEnum, std::string> folders;
    for (const LanguageEnum language : kLanguages) folders[language] = NameOf(language) + "/";
    return folders;
}

/// Made by the first use of anything here, which logs the system's language.
struct State {
    // `SysLanguage` is declared last but is already set here, as all members are initialised
    // before the constructor's body runs.
    State() { LogLanguage("System Language : ", SysLanguage); }

    const std::map<LanguageEnum, std::string> LanguagePath = Folders();
    std::map<LanguageEnum, std::shared_ptr<Dictionary>> LanguageDics;
    std::shared_ptr<Dictionary> _languageDic = std::make_shared<Dictionary>();
    Core::Event<LanguageEnum, LanguageEnum> OnLanguageChanged;
    std::string CurrentPath;
    bool IsInited = false;
    bool IsLoaded = false;
    LanguageEnum _language{};
    const LanguageEnum SysLanguage = LanguageOfLocale(Engine::System::Locale());
};

State& Current() {
    return Engine::Loop::Service<State>();
}

// Throws for a missing asset or an unsuitable value; `LoadDic` catches both.
std::shared_ptr<Dictionary> ReadDictionary(LanguageEnum language) {
    const std::string path = NameOf(language) + "\\TextString";
    const auto asset = Update::UResources::Load<Engine::TextFile>(path);
    if (!asset) throw Engine::AssetError(fmt::format("There is no dictionary {}", path));

    const Data::Json::JObjectPtr json = Data::Json::JObject::OptParse(asset->Text());
    auto dictionary = std::make_shared<Dictionary>();
    for (const std::string& key : json->Keys()) dictionary->Add(key, json[key]->AsString());
    return dictionary;
}

std::shared_ptr<Dictionary> StoredOrLoaded(LanguageEnum language) {
    std::shared_ptr<Dictionary> stored = Maps::GetValue(Current().LanguageDics, language);
    return stored ? stored : LoadDic(language);
}

}  // namespace

void Init() {
    State& state = Current();
    if (state.IsInited) return;
    const auto stored = static_cast<LanguageEnum>(Engine::Preferences::GetInt(LanguageSaveKey));
    // A stored number that is none of the four languages falls back to the system's language.
    const LanguageEnum wanted = LanguagePath().contains(stored) ? stored : state.SysLanguage;
    if (wanted != LanguageEnum{}) SetLanguage(wanted);
    // Returns at once if `SetLanguage` has just loaded the dictionary, and tries once more if that
    // failed.
    LoadDic(state._language);
    LogLanguage("Current Language : ", state._language);
    // Set last, so listeners called from `SetLanguage` above still see `IsInited` as false.
    state.IsInited = true;
}

bool IsInited() {
    return Current().IsInited;
}

LanguageEnum Language() {
    return Current()._language;
}

void SetLanguage(LanguageEnum value) {
    State& state = Current();
    if (value == state._language) return;
    if (!LanguagePath().contains(value)) throw Core::ArgumentRangeError(NameOf(value) + " is not a language");

    // Must be cleared before `LoadDic`, which would otherwise take the old dictionary for that of
    // the new language and return it.
    state.IsLoaded = false;
    // The new language is put in place before loading, because `LoadDic` replaces the current
    // texts only for the language that is current.
    const LanguageEnum old = std::exchange(state._language, value);
    LoadDic(value);
    state.CurrentPath = LanguagePath().at(value);
    Engine::Preferences::SetInt(LanguageSaveKey, static_cast<int>(value));
    // Comes last so that listeners find the new language, path and texts in place. A failed load
    // does not stop the change: they are still called, with `IsLoaded` false and the old texts.
    state.OnLanguageChanged.Raise(old, value);
}

Core::Event<LanguageEnum, LanguageEnum>& OnLanguageChanged() {
    return Current().OnLanguageChanged;
}

LanguageEnum SysLanguage() {
    return Current().SysLanguage;
}

bool IsLoaded() {
    return Current().IsLoaded;
}

std::string GetText(const std::string& key, const std::string& defaultValue) {
    return Maps::GetValue(*Current()._languageDic, key, defaultValue);
}

std::string GetText(LanguageEnum language, const std::string& key, const std::string& defaultValue) {
    const std::shared_ptr<Dictionary> dictionary = StoredOrLoaded(language);
    return dictionary ? Maps::GetValue(*dictionary, key, defaultValue) : defaultValue;
}

void SetText(LanguageEnum language, const std::string& key, const std::string& value) {
    std::shared_ptr<Dictionary> dictionary = StoredOrLoaded(language);
    // The empty dictionary is stored as well, so later calls for this language find it and do not
    // try to load again.
    if (!dictionary) dictionary = Current().LanguageDics[language] = std::make_shared<Dictionary>();
    Maps::AddOrReplace(*dictionary, key, value);
}

std::shared_ptr<Dictionary> LoadDic(LanguageEnum language) {
    State& state = Current();
    if (language == state._language && state.IsLoaded) return state._languageDic;

    std::shared_ptr<Dictionary> dictionary;
    try {
        dictionary = ReadDictionary(language);
    } catch (const std::exception&) {
        Log("Load Language Dic error : " + Core::ErrorText(std::current_exception()));
        return nullptr;
    }
    // Keeps an entry that is already there. After EN_US, JA_JP and EN_US again, `LanguageDics`
    // still holds the first English dictionary, while `_languageDic` is the one just read.
    Maps::TryAdd(state.LanguageDics, language, dictionary);
    if (language == state._language) {
        state._languageDic = dictionary;
        state.IsLoaded = true;
    }
    return dictionary;
}

const std::map<LanguageEnum, std::string>& LanguagePath() {
    return Current().LanguagePath;
}

const std::string& CurrentPath() {
    return Current().CurrentPath;
}

std::string ConvertAssetPath(std::string_view path) {
    return CurrentPath() + std::string(path);
}

}  // namespace Tarn::Local::Localization
