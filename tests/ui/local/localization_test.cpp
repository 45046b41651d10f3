/*
 * Exercises the language state, its dictionaries and the resources chosen by language, mostly
 * through the free functions of Localization. That state outlives a single call, so tests that
 * need a fresh start call RestartLoop, while preferences and files written before it remain.
 * Dictionaries come from asset files or from an update archive. What cannot be read back directly
 * is checked in the info log.
 */
#include "ui/local/localization.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/assets/preferences.h"
#include "support/engine_test.h"
#include "support/zip_file.h"
#include "ui/local/l_resources.h"

namespace Tarn::Local {
namespace {

using enum LanguageEnum;
using Localization::GetText;
using Localization::SetLanguage;
using Localization::SetText;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kSaveKey = "Tarn.Localization.Language";

// Fixes the system language to English before a test body runs, so results do not depend on the
// machine.
class LocalizationStateTest : public Testing::EngineTest {
protected:
    LocalizationStateTest() { SetSystemLocale("en_GB.UTF-8"); }

    // LANGUAGE is removed because it can take precedence over LANG. Call this before the first use
    // of Localization after a restart, since that use reads the system language.
    static void SetSystemLocale(const char* locale) {
        unsetenv("LANGUAGE");
        setenv("LANG", locale, 1);
    }

    // Replaces the whole dictionary of that language for the test; a key left out of the JSON is
    // then missing.
    void WriteDictionary(const std::string& language, const std::string& json) {
        WriteAsset(language + "/TextString.json", json);
    }

    std::vector<std::string> Lines() const { return log.Messages(Core::LogLevel::Info); }
};

TEST_F(LocalizationStateTest, ShipsTheSameKeysInFourLanguages) {
    std::set<std::string> greetings;
    const auto english = Localization::LoadDic(EN_US);
    for (const LanguageEnum language : kLanguages) {
        SetLanguage(language);
        // The empty default makes a missing key and an empty text fail alike.
        for (const auto& [key, text] : *english) EXPECT_NE(GetText(key, ""), "") << key;
        greetings.insert(GetText("TEST_KEY_1"));
    }
    // Four different greetings show that each switch really loaded another dictionary.
    EXPECT_EQ(greetings.size(), 4);
}

TEST_F(LocalizationStateTest, StartsInTheSystemLanguageUnlessAKnownOneIsStored) {
    const std::pair<const char*, LanguageEnum> cases[] = {
        {"zh", ZH_CN},          {"zh_SG.UTF-8", ZH_CN}, {"zh_TW.UTF-8", ZH_TW}, {"zh_HK", ZH_TW},
        {"ja_JP.UTF-8", JA_JP}, {"en_GB", EN_US},       {"de_DE.UTF-8", {}}};
    for (const auto& [locale, language] : cases) {
        SetSystemLocale(locale);
        RestartLoop();
        // 1234 is the number of no language, so the stored value has to be passed over in favour
        // of the system locale.
        Engine::Preferences::SetInt(kSaveKey, 1234);
        Localization::Init();
        EXPECT_EQ(Localization::Language(), language) << locale;
        // An unsupported locale such as de_DE gives the zero value, and then no dictionary is
        // loaded.
        EXPECT_EQ(Localization::IsLoaded(), language != LanguageEnum{});
    }
    // The last case was de_DE, so this lookup runs with nothing loaded. The log below still holds
    // the lines of the earlier cases too.
    EXPECT_EQ(GetText("TEST_KEY_1"), "Not found!");
    EXPECT_THAT(Lines(), Contains("<color=#00ffffff>[Local]\t</color>System Language : <color=#00ff00ff>0</color>"));
    EXPECT_THAT(Lines(), Contains(HasSubstr("Current Language : <color=#00ff00ff>ZH_TW</color>")));
}

TEST_F(LocalizationStateTest, TheFirstUseOfAnyPartLogsTheSystemLanguageOnce) {
    using namespace Localization;
    // Lambdas without captures convert to plain function pointers, which keeps the table simple. A
    // new public function that touches the language state belongs in this list.
    const std::pair<const char*, void (*)()> uses[] = {
        {"LanguagePath", [] { LanguagePath(); }},
        {"CurrentPath", [] { CurrentPath(); }},
        {"ConvertAssetPath", [] { ConvertAssetPath("Logo"); }},
        {"Language", [] { Language(); }},
        {"SysLanguage", [] { SysLanguage(); }},
        {"IsInited", [] { IsInited(); }},
        {"IsLoaded", [] { IsLoaded(); }},
        {"OnLanguageChanged", [] { OnLanguageChanged(); }},
        {"GetText", [] { GetText("k"); }},
        {"GetText of a language", [] { GetText(EN_US, "k"); }},
        {"SetText", [] { SetText(EN_US, "k", "v"); }},
        {"LoadDic", [] { LoadDic(EN_US); }},
        {"SetLanguage", [] { SetLanguage(EN_US); }},
        {"Init", [] { Init(); }},
    };
    const std::string line = "<color=#00ffffff>[Local]\t</color>System Language : <color=#00ff00ff>EN_US</color>";
    for (const auto& [name, use] : uses) {
        RestartLoop();
        // The log is not emptied by a restart, so only the growth counts: two uses must add
        // exactly one line.
        const auto before = std::ranges::count(Lines(), line);
        use();
        use();
        EXPECT_EQ(std::ranges::count(Lines(), line), before + 1) << name;
    }
}

TEST_F(LocalizationStateTest, AChangeIsStoredBeforeItIsAnnouncedAndSurvivesARestart) {
    Localization::Init();
    int changes = 0;
    // The handler checks the state from inside the event: the preference and the current path must
    // already be those of the new language when listeners run.
    Localization::OnLanguageChanged().Add([&](LanguageEnum old, LanguageEnum current) {
        EXPECT_EQ(std::pair(old, current), std::pair(EN_US, ZH_CN));
        EXPECT_EQ(Engine::Preferences::GetInt(kSaveKey), 1000);
        EXPECT_EQ(Localization::CurrentPath(), "ZH_CN/");
        ++changes;
    });
    SetLanguage(ZH_CN);
    // Setting the current language again announces nothing, and an unknown value throws without an
    // event, so the count stays at one.
    SetLanguage(ZH_CN);
    EXPECT_THROW(SetLanguage(LanguageEnum{7}), Core::ArgumentRangeError);
    EXPECT_EQ(changes, 1);

    RestartLoop();
    // Asking whether the state is initialised does not initialise it.
    EXPECT_FALSE(Localization::IsInited());
    Localization::Init();
    // The locale is still English, so a Chinese greeting can only come from the stored preference.
    EXPECT_EQ(GetText("TEST_KEY_1"), "你好！");
}

TEST_F(LocalizationStateTest, AnUpdateFileReplacesOneDictionary) {
    // The archive lies under a lowercase name, while the entry inside it keeps the spelling
    // TextString.json.
    dataFolder.Write("Update/JA_JP/textstring.asset",
                     Testing::ZipFile({{"TextString.json", R"({"k": " <b>新</b>"})"}}));
    Localization::Init();
    EXPECT_EQ(GetText(JA_JP, "k"), " <b>新</b>");
    // The update replaces the dictionary as a whole and is not merged into the shipped one, so a
    // shipped key falls back to the default given.
    EXPECT_EQ(GetText(JA_JP, "TEST_KEY_1", "gone"), "gone");
    EXPECT_EQ(GetText("TEST_KEY_1"), "Hello!");
}

// The current texts and the stored dictionary of a language can be two objects. SetText writes to
// the stored one, so the change shows in the current texts only while both are the same.
TEST_F(LocalizationStateTest, ASetTextShowsInTheCurrentTextsOnlyWhileTheyAreItsLanguagesStoredDictionary) {
    WriteDictionary("EN_US", R"({"k": "file"})");
    WriteDictionary("JA_JP", R"({"k": "ja"})");
    // A number as value makes this dictionary fail to load, which the last case needs.
    WriteDictionary("ZH_CN", R"({"k": 1})");
    struct Case {
        std::vector<LanguageEnum> switches;
        LanguageEnum language;
        const char* current;
    };
    const Case cases[] = {
        {{EN_US}, EN_US, "set"},                 // the dictionary first loaded
        {{EN_US, JA_JP, EN_US}, EN_US, "file"},  // read anew on the way back
        {{EN_US}, JA_JP, "file"},
        {{EN_US, ZH_CN}, EN_US, "set"},  // a failed load left English current
    };
    for (const auto& [switches, language, current] : cases) {
        RestartLoop();
        for (const LanguageEnum to : switches) SetLanguage(to);
        SetText(language, "k", "set");
        EXPECT_EQ(GetText("k"), current) << Localization::LanguagePath().at(language);
        EXPECT_EQ(GetText(language, "k"), "set");
        // Switching away, to Japanese from English and otherwise to English, must not lose the
        // text that was set.
        SetLanguage(switches.back() == EN_US ? JA_JP : EN_US);
        EXPECT_EQ(GetText(language, "k"), "set");
    }
}

// One value that is not a string rejects the whole dictionary, even its good keys, and the former
// language's texts stay in use. JSON that is broken, or is not an object, instead counts as loaded
// with no texts.
TEST_F(LocalizationStateTest, ABadValueFailsTheLoadWhereBadJsonLoadsAsEmpty) {
    WriteDictionary("ZH_CN", R"({"TEST_KEY_1": "一", "count": 1})");
    WriteDictionary("ZH_TW", "[]");
    WriteDictionary("JA_JP", "{ broken");
    SetLanguage(EN_US);
    SetLanguage(ZH_CN);
    EXPECT_THAT(Lines().back(), HasSubstr("Load Language Dic error : "));
    EXPECT_FALSE(Localization::IsLoaded());
    EXPECT_EQ(GetText("TEST_KEY_1"), "Hello!");
    EXPECT_EQ(GetText(ZH_CN, "TEST_KEY_1"), "Not found!");

    // A set text works for a language whose load failed, but must not leak into the English texts
    // still in use.
    SetText(ZH_CN, "TEST_KEY_1", "二");
    EXPECT_EQ(GetText("TEST_KEY_1"), "Hello!");
    EXPECT_EQ(GetText(ZH_CN, "TEST_KEY_1"), "二");
    EXPECT_EQ(GetText(EN_US, "TEST_KEY_1"), "Hello!");

    for (const LanguageEnum language : {ZH_TW, JA_JP}) {
        SetLanguage(language);
        EXPECT_TRUE(Localization::IsLoaded());
        EXPECT_EQ(GetText("TEST_KEY_1"), "Not found!");
    }
}

// Chinese has its own copy of each resource and English has none, so the same calls must find the
// local and the neutral version in turn. For packaged files the language folder lies inside
// Packaged, not above it.
TEST_F(LocalizationStateTest, ResourcesComeFromTheLanguageFolderElseFromTheNeutralPath) {
    WriteAsset("Motto.txt", "neutral");
    WriteAsset("ZH_CN/Motto.txt", "local");
    WriteAsset("Packaged/help.txt", "neutral");
    WriteAsset("Packaged/ZH_CN/help.txt", "local");
    const auto neutralFile = dataFolder.Write("Update/news", "");
    const auto localFile = dataFolder.Write("Update/ZH_CN/news", "");

    for (const auto& [language, text, file] :
         {std::tuple(ZH_CN, "local", localFile), {EN_US, "neutral", neutralFile}}) {
        SetLanguage(language);
        std::vector<std::string> texts = {LResources::Load<Engine::TextFile>("Motto")->Text(),
                                          LResources::LoadPackagedAsset("help.txt")->Text()};
        LResources::LoadAsync("Motto",
                              [&](auto asset) { texts.push_back(dynamic_cast<Engine::TextFile&>(*asset).Text()); });
        LResources::LoadPackagedAssetAsync("help.txt", [&](auto request) { texts.push_back(request->Text()); });
        // The callbacks refer to the local vector, so the wait must end within this iteration.
        // Their order does not matter, since all four texts have to be equal.
        ASSERT_TRUE(AwaitWhilePlaying([&] { return texts.size() == 4; }));
        EXPECT_THAT(texts, ElementsAre(text, text, text, text));
        // The file was written as "news": the name is looked up in lowercase, but the language
        // folder keeps its capitals.
        EXPECT_EQ(LResources::LoadFile("News"), file);
    }
    // A missing asset gives an empty result, while a missing packaged file still gives a request,
    // which carries the error.
    EXPECT_FALSE(LResources::Load("Missing"));
    EXPECT_NE(LResources::LoadPackagedAsset("missing.txt")->Error(), "");
}

TEST_F(LocalizationStateTest, APackagedPathOutOfThePackagedFolderReadsNothingInEitherFolder) {
    assetFolder.Write("secret.txt", "secret");
    // With a language folder in play the path is tried from two depths. From Packaged/ZH_CN, two
    // steps up lead to the folder that holds Packaged.
    SetLanguage(ZH_CN);
    for (const char* path : {"../../secret.txt", "..\\..\\secret.txt"}) {
        std::vector<std::shared_ptr<Engine::WebRequest>> requests = {LResources::LoadPackagedAsset(path)};
        LResources::LoadPackagedAssetAsync(path, [&](auto request) { requests.push_back(request); });
        ASSERT_TRUE(AwaitWhilePlaying([&] { return requests.size() == 2; }));
        for (const auto& request : requests) {
            EXPECT_EQ(request->Text(), "") << path;
            // The message quotes the path just as the caller wrote it, backslashes included.
            EXPECT_THAT(request->Error(), HasSubstr(std::string("'") + path + "' is not a path inside")) << path;
        }
    }
}

}  // namespace
}  // namespace Tarn::Local
