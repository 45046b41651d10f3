/*
 * Writes small YAML tables to the test's assets and reads them back through a ConfigManager to pin
 * down version choice, caching, lookup order and row overrides. A test calls WriteTable first and
 * Load second, since Load returns null while there is no table. VersionID is static, so managers
 * share it, while loaded tables belong to the manager that read them.
 */
#include "game/config/config_manager.h"
#include "game/config/level_info.h"
#include "support/engine_test.h"

namespace GameConfig {
namespace {

using testing::ElementsAre;
using Row = LevelInfoCfg::Row;

class ConfigTest : public Testing::EngineTest {
protected:
    // The static outlives the fixture, so a version set by one test would otherwise choose the
    // table in the next.
    ~ConfigTest() override { ConfigManager::VersionID = 0; }

    void WriteTable(const std::string& rows, const std::string& version = "") {
        WriteAsset("Configs/LevelInfoCfg" + version + ".yaml", "$type: LevelInfoCfg\nconfigs: [" + rows + "]");
    }
    std::shared_ptr<LevelInfoCfg> Load() { return manager.GetConfig<LevelInfoCfg>(); }

    ConfigManager manager;
};

TEST_F(ConfigTest, LoadsTheVersionAskedForOrElseThePlainTableOnce) {
    EXPECT_EQ(Load(), nullptr);
    WriteTable("{m_id: 1, m_scene: Plain}");
    WriteTable("{m_id: 1, m_scene: Third}", "3");

    ConfigManager::VersionID = 3;
    EXPECT_EQ((*Load())[1]->scene(), "Third");
    // The manager already holds the table for version 3 and doesn't look again. The new manager
    // below finds no table for version 2, so it falls back to the plain one and logs version 0.
    ConfigManager::VersionID = 2;
    EXPECT_EQ((*Load())[1]->scene(), "Third");
    EXPECT_EQ((*ConfigManager().GetConfig<LevelInfoCfg>())[1]->scene(), "Plain");
    EXPECT_THAT(log.Messages(Core::LogLevel::Info), ElementsAre("load config ---> name: LevelInfoCfg  version: 3",
                                                                "load config ---> name: LevelInfoCfg  version: 0"));
}

TEST_F(ConfigTest, LookupsFollowTheOrderOfTheRows) {
    WriteTable("{m_id: 7}, {m_id: 2, m_LevelType: 1}, null, {m_id: 9, m_LevelType: 1}, {m_id: 4}");
    // The shared pointer from Load is gone after this line, so the reference relies on the manager
    // keeping the table.
    const LevelInfoCfg& table = *Load();
    const auto special = [](const Row& row) { return row && row->LevelType() == 1; };
    // Unlike `special`, this reads the row without a null check, so it may only go to a lookup
    // that skips the null row.
    const auto none = [](const Row& row) { return row->id() == 0; };

    EXPECT_EQ(table.Count(), 5);
    EXPECT_EQ(table[3], nullptr);
    EXPECT_EQ(table.GetOrLast(2)->id(), 2);
    EXPECT_EQ(table.GetOrLast(3)->id(), 4);
    EXPECT_EQ(table.FindOrLast(special)->id(), 2);
    EXPECT_EQ(table.SelectFirstOrLast(special, true)->id(), 9);
    EXPECT_EQ(table.SelectFirstOrLast(none)->id(), 4);
    // Nothing matches, so the fallback is the last row in search order: searching backwards, that
    // is the first row, 7.
    EXPECT_EQ(table.SelectFirstOrLast(none, true)->id(), 7);
    EXPECT_THAT(table.FindItems(special, true), ElementsAre(table[9], table[2]));
}

TEST_F(ConfigTest, AnEmptyTableGivesNothing) {
    WriteTable("");
    const LevelInfoCfg& table = *Load();
    const auto any = [](const Row&) { return true; };
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.begin(), table.end());
    EXPECT_EQ(table.GetOrLast(1), nullptr);
    EXPECT_EQ(table.FindOrLast(any), nullptr);
    EXPECT_EQ(table.SelectFirstOrLast(any, true), nullptr);
}

TEST_F(ConfigTest, ATableWithADuplicateIdIsRefusedEveryTime) {
    WriteTable("{m_id: 1}, {m_id: 1}, {m_id: 2}");
    EXPECT_THROW(Load(), Core::ArgumentError);
    // A failed load must not leave a half-read or null table behind for the second call.
    EXPECT_THROW(Load(), Core::ArgumentError);
}

struct NightLevel : LevelInfo {
    std::string scene() const override { return m_scene + " by night"; }
    static void Describe(Core::TypeBuilder<NightLevel>& type) { type.Name("Tests.NightLevel").Base<LevelInfo>(); }
};

TEST_F(ConfigTest, ASubclassInTheRowsModuleOverridesThem) {
    // Rows of the table are then created as NightLevel although the YAML doesn't mention it.
    Core::Types::Register(Core::TypeOf<NightLevel>(), Core::TypeOf<LevelInfo>().Module());
    WriteTable("{m_id: 5, m_scene: Harbour}");
    EXPECT_EQ((*Load())[5]->scene(), "Harbour by night");
    EXPECT_EQ(log.Messages(Core::LogLevel::Info).at(0), "overrid config --->NightLevel");
}

}  // namespace
}  // namespace GameConfig
