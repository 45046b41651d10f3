/*
 * Checks that saved values survive on disk, first with the same tests for both back ends and then
 * with what is special to each. SaveData picks its back end at first use, so the fixtures set the
 * type in their constructors, before a test touches a value. RestartLoop or direct reads of the
 * data folder separate what was really written from what is merely held in memory. The JSON tests
 * also cover damaged files, failed writes and module names that point elsewhere.
 */
#include "data/persistent/save_data.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/assets/preferences.h"
#include "platform/core/file.h"
#include "support/engine_test.h"

namespace Tarn::Data::Persistent {
namespace {

namespace fs = std::filesystem;
using SaveType = SaveData::SaveType;

class SaveDataTest : public Testing::EngineTest, public testing::WithParamInterface<SaveType> {
protected:
    // The type has to be set here, because a change after the first read or write has no effect.
    SaveDataTest() { SaveData::Type = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(BackEnds, SaveDataTest, testing::Values(SaveType::Preferences, SaveType::Json),
                         [](const auto& info) { return info.param == SaveType::Json ? "Json" : "Preferences"; });

TEST_P(SaveDataTest, AnotherProcessReadsWhatOneSavedBeforeItDied) {
    using Ranks = std::map<std::string, std::vector<int>>;
    const Ranks ranks = {{"hex \"jump\"", {1, 4}}};
    // EXPECT_EXIT runs this in a child process, and _Exit skips destructors and exit handlers.
    // What the parent reads later must therefore have been written by the calls themselves,
    // without a final Save.
    const auto save_and_die = [&] {
        SaveData::SetValue("a.b", -3);
        SaveData::SetValue("third", 1.0F / 3);
        SaveData::SetValue("name", "六角: },\n\\");
        SaveData::SetObject("ranks", ranks);
        SaveData::SetValue("audio", "gone", 1);
        SaveData::SetValue("audio", "music", true);
        SaveData::Delete("audio", "gone");
        std::_Exit(0);
    };
    EXPECT_EXIT(save_and_die(), testing::ExitedWithCode(0), "");
    RestartLoop();

    EXPECT_EQ(SaveData::GetValue<int>("a.b"), -3);
    // A float is stored with seven digits, so a third comes back as 0.3333333.
    EXPECT_EQ(SaveData::GetValue<float>("third"), 0.3333333F);
    EXPECT_EQ(SaveData::GetValue("name", "nobody"), "六角: },\n\\");
    EXPECT_EQ(SaveData::GetObject<Ranks>("ranks"), ranks);
    EXPECT_TRUE(SaveData::GetValue<bool>("audio", "music"));
    // "music" was saved in the module "audio" and cannot be seen without naming that module.
    EXPECT_FALSE(SaveData::GetValue<bool>("music"));
    EXPECT_EQ(SaveData::GetValue("audio", "gone", 7), 7);
}

TEST_P(SaveDataTest, AReadStoresItsDefaultButLeavesTextThatDoesNotConvert) {
    EXPECT_EQ(SaveData::GetValue("level", 5), 5);
    // The first read has stored its default 5, so the 6 offered here is ignored.
    EXPECT_EQ(SaveData::GetValue("level", 6), 5);

    SaveData::SetValue("level", "abc");
    // Text that is no number reads as 0, not as the default, and stays in the store unchanged.
    EXPECT_EQ(SaveData::GetValue("level", 5), 0);
    EXPECT_EQ(SaveData::GetValue<std::string>("level"), "abc");

    EXPECT_THROW(SaveData::SetObject("list", 5), Json::JsonException);
    EXPECT_EQ(SaveData::GetObject("list", std::vector{1}), std::vector{1});
    // Unlike GetValue, GetObject does not fix the first default: this read gets its own. The
    // refused SetObject above has left nothing behind either.
    EXPECT_EQ(SaveData::GetObject("list", std::vector{2}), std::vector{2});
}

TEST_P(SaveDataTest, EmptyTextCountsAsUnsetOnlyInThePreferences) {
    SaveData::SetValue("name", "");
    EXPECT_EQ(SaveData::GetValue("name", "default"), GetParam() == SaveType::Json ? "" : "default");
}

using SavePreferencesTest = Testing::EngineTest;

TEST_F(SavePreferencesTest, IsChosenAtFirstUseAndClearsAllPreferences) {
    Engine::Preferences::SetInt("language", 2);
    EXPECT_TRUE(SaveData::GetValue("audio", "music", true));
    // Comes too late, since the read above has already settled on the preferences; "large" still
    // goes there.
    SaveData::Type = SaveType::Json;
    SaveData::SetValue("large", 1e10F);
    EXPECT_EQ(Engine::Preferences::GetString("audio.music"), "True");
    EXPECT_EQ(Engine::Preferences::GetString("large"), "1E+10");

    SaveData::Clear();
    // "language" was not written through SaveData, yet Clear removes it too.
    EXPECT_FALSE(Engine::Preferences::Has("language"));
}

class SaveJsonTest : public Testing::EngineTest {
protected:
    SaveJsonTest() { SaveData::Type = SaveType::Json; }

    std::string Content(const std::string& name) const { return Core::File::ReadText(dataFolder.Path() / name); }
    bool Exists(const std::string& name) const { return fs::exists(dataFolder.Path() / name); }
};

TEST_F(SaveJsonTest, AModuleIsAFormattedObjectOfStrings) {
    dataFolder.Write("M.sav", R"({"k":"1"})");
    SaveData::Delete("M", "k");
    EXPECT_EQ(Content("M.sav"), "{}");

    // The default is remembered in memory only. The next SetValue writes it out together with its
    // own value.
    SaveData::GetValue("M", "music", true);
    EXPECT_EQ(Content("M.sav"), "{}");
    SaveData::SetValue("M", "level", 3);
    EXPECT_EQ(Content("M.sav"), "{\n\t\"music\":\"True\",\n\t\"level\":\"3\"\n}");

    SaveData::GetObject<std::vector<int>>("list");
    SaveData::Save();
    EXPECT_EQ(Content(loop->Project().name + ".sav"), "{\n\t\"list\":null\n}");
}

TEST_F(SaveJsonTest, ABrokenFileIsReportedAndNeverOverwritten) {
    for (const std::string text : {"[1]", R"({"k":"1)", " "}) {
        dataFolder.Write("M.sav", text);
        // The failed load must not leave an empty module behind, or the Save below would write it
        // over the text.
        EXPECT_THROW(SaveData::SetValue("M", "k", 2), Json::JsonException) << text;
        SaveData::Save();
        EXPECT_EQ(Content("M.sav"), text);
    }
    dataFolder.Write("M.sav", R"({"k":1})");
    EXPECT_THROW(SaveData::GetValue("M", "k", 0), Json::JInvalidTypeException);
}

TEST_F(SaveJsonTest, TheFileIsReplacedWholeAndAFailedWriteIsMadeUpFor) {
    const fs::path file = dataFolder.Write("M.sav", "{}");
    // A second name for the same file shows how it is written: writing in place would change
    // "before" as well, while replacing the file leaves it at "{}".
    fs::create_hard_link(file, dataFolder.Path() / "before");
    SaveData::SetValue("M", "k", 1);
    EXPECT_EQ(Content("before"), "{}");

    fs::remove(file);
    // Turns M.sav into a folder that is not empty, so the write has to fail. The value 2 stays in
    // memory, and the later Save writes it.
    dataFolder.Write("M.sav/in the way", "");
    EXPECT_THROW(SaveData::SetValue("M", "k", 2), Core::IoError);
    fs::remove_all(file);
    SaveData::Save();
    EXPECT_EQ(Content("M.sav"), "{\n\t\"k\":\"2\"\n}");
}

TEST_F(SaveJsonTest, AModuleCannotLeadOutsideTheDataFolder) {
    const Testing::TempFolder outside;
    const fs::path target = outside.Path() / "M";
    // Tries the outside folder both as an absolute path and as one that climbs out of the data
    // folder.
    for (const fs::path& module : {target, target.lexically_relative(dataFolder.Path())}) {
        EXPECT_THROW(SaveData::SetValue(module.string(), "k", 1), Core::ArgumentError) << module;
    }
    SaveData::Save();
    EXPECT_TRUE(fs::is_empty(outside.Path()));
}

TEST_F(SaveJsonTest, ClearRemovesTheModulesAndNothingElse) {
    for (const char* name : {"earlier.sav", "notes.txt", "Update/other.sav"}) dataFolder.Write(name, "{}");
    SaveData::SetValue("M", "k", 1);
    SaveData::SetValue("slots/1", "k", 1);

    // "earlier.sav" goes although it was not loaded in this run, and the used module "slots/1" is
    // emptied although it is named with a subfolder. Update/other.sav was not used as a module and
    // stays.
    SaveData::Clear();

    EXPECT_FALSE(Exists("earlier.sav") || Exists("M.sav"));
    EXPECT_TRUE(Exists("notes.txt") && Exists("Update/other.sav"));
    EXPECT_EQ(SaveData::GetValue("M", "k", 9), 9);
    EXPECT_EQ(SaveData::GetValue("slots/1", "k", 9), 9);
}

}  // namespace
}  // namespace Tarn::Data::Persistent
