/*
 * Builds zip archives in memory and stores preferences, then checks what can still be read
 * afterwards. The bundle tests turn an archive into bytes, open it and load from it by name. The
 * preference tests restart the loop between writing and reading, so a value has to outlast the run
 * that set it.
 */
#include "platform/assets/bundle.h"
#include "platform/assets/preferences.h"
#include "platform/assets/scenes.h"
#include "platform/core/file.h"
#include "support/engine_test.h"
#include "support/zip_file.h"

namespace {

using namespace Engine;
using Testing::ZipFile;

using BundleTest = Testing::EngineTest;
using PreferencesTest = Testing::EngineTest;

TEST_F(BundleTest, ServesAssetsAndScenesWhileOpenAndWhatWasLoadedOutlivesIt) {
    WriteAsset("Base.yaml", "object: {name: Built in}");
    auto bundle = Bundle::Open(Core::ToBytes(ZipFile({
        {"UI/Main.yaml", "object: {children: [{template: Own}, {template: Base}]}"},
        {"Own.yaml", "object: {name: Bundled}"},
        {"Scenes/Winter.yaml", "objects: [{template: UI/Main}]"},
    })));
    // The bare name finds UI/Main.yaml without its folder and in another case. Asking for the
    // wrong type gives null and must not spoil the next request for the same name.
    EXPECT_EQ(bundle->Load("main", Core::TypeOf<TextFile>()), nullptr);
    auto main = std::static_pointer_cast<Template>(bundle->Load("main", Core::TypeOf<Template>()));
    Scenes::LoadNow("Winter");
    EXPECT_TRUE(FindObject("Bundled") && FindObject("Built in"));

    bundle->Close();
    EXPECT_FALSE(Scenes::CanLoad("Winter"));
    LoadSceneText("objects: []");
    // Both children, one from the bundle and one built in, must still be there after the bundle is
    // closed.
    EXPECT_EQ(Clone(main->Root())->GetTransform().ChildCount(), 2);
}

TEST_F(BundleTest, RefusesWhatIsNoZipFileEscapesItOrIsDamaged) {
    EXPECT_EQ(Bundle::Open({}), nullptr);
    EXPECT_EQ(Bundle::Open(Core::ToBytes("not a zip file")), nullptr);
    EXPECT_EQ(Bundle::Open(Core::ToBytes(ZipFile({{"../outside.txt", "x"}}))), nullptr);

    std::string damaged = ZipFile({{"note.txt", "content"}});
    // A zip entry carries a checksum of its content, which one changed byte no longer matches. The
    // search finds the text only because it is stored uncompressed.
    damaged[damaged.find("content")] = 'C';
    EXPECT_THROW(Bundle::Open(Core::ToBytes(damaged))->Load("note", Core::TypeOf<Asset>()), AssetError);
}

TEST_F(PreferencesTest, ValuesOfEveryKindComeBackInTheNextRun) {
    // Each text serves as key and as value. YAML could take several of them for a null, a number
    // or a mapping. The explicit length keeps the zero byte, where a plain literal would end.
    const std::vector<std::string> texts{"", "null", "12", "a: b\n\"中文\"", std::string("\0\xFF", 2), "\u0085\u00A0"};
    for (const std::string& text : texts) Preferences::SetString(text, text);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1F);
    Preferences::SetInt("gone", 1);
    Preferences::Remove("gone");
    RestartLoop();

    for (const std::string& text : texts) EXPECT_EQ(Preferences::GetString(text, "missing"), text);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1F);
    // The key "12" holds a text, so reading it as an integer gives the fallback 3 and not a
    // converted 12.
    EXPECT_EQ(Preferences::GetInt("12", 3), 3);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideNotOverwritten) {
    dataFolder.Write("preferences.yaml", "{broken");
    Preferences::SetInt("a", 1);
    RestartLoop();

    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Core::File::ReadText(dataFolder.Path() / "preferences.yaml.unreadable"), "{broken");
}

}  // namespace
