#include "vek/serialize/model.h"

#include <cstdlib>
#include <latch>

#include <unistd.h>

#include "platform/assets/built_in_assets.h"
#include "platform/core/file.h"
#include "platform/core/text.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "vek/serialize/binary_serializer.h"
#include "vek/util/reactive_value.h"

namespace {

namespace fs = std::filesystem;
namespace BinarySerializer = Vek::Serialize::BinarySerializer;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Vek::Stage::Serialize;
using Vek::Util::ReactiveValue;

struct Purse : Vek::Stage::Model<Purse> {
    std::shared_ptr<ReactiveValue<int>> currency = std::make_shared<ReactiveValue<int>>(0);
    std::shared_ptr<ReactiveValue<float>> progress = std::make_shared<ReactiveValue<float>>(0);
    std::shared_ptr<ReactiveValue<int>> rank = std::make_shared<ReactiveValue<int>>(100);
    int oldCoins = 0;
    int unmarked = 0;

    /// When set, these are written in place of its members, as another version of the game might.
    std::optional<Core::EntrySet> forged;
    int loads = 0;

    void GetObjectData(Core::EntrySet& entries) override {
        if (forged) {
            entries = *forged;
        } else {
            Model::GetObjectData(entries);
        }
    }
    void AfterDeserialize() override { ++loads; }

    static void Describe(Core::TypeBuilder<Purse>& type) {
        type.Name("Tests.Purse").Base<Model>();
        type.Property("Level", [](Purse&) { return 3; }).Mark(Serialize{"level", true});
        type.Field("currency", &Purse::currency).Mark(Serialize{"currency"});
        type.Field("progress", &Purse::progress).Private().Mark(Serialize{"reward_percent"});
        type.Field("rank", &Purse::rank).Mark(Serialize{"rank"});
        type.Field("oldCoins", &Purse::oldCoins).Mark(Serialize{"coins", true});
        type.Field("unmarked", &Purse::unmarked);
    }
};
REGISTER_TYPE(Purse);

class ModelTest : public Testing::EngineTest {
protected:
    static std::string FileText() { return Core::File::ReadText(Purse::FilePath()); }

    static std::optional<int> StoredCurrency() {
        const auto stored = BinarySerializer::LoadData(Purse::FilePath()).As<std::shared_ptr<Purse>>();
        return stored ? std::optional(stored->currency->Value()) : std::nullopt;
    }

    static void Forge(Core::EntrySet entries) {
        const auto purse = std::make_shared<Purse>();
        purse->forged = std::move(entries);
        BinarySerializer::SaveToFile(purse, Purse::FilePath());
    }

    /// Steps no frame, so no further save can begin.
    static void FinishSaves() { Core::Dispatcher::Shutdown(); }
};

TEST_F(ModelTest, WhatIsAssignedJustBeforeQuittingIsReadByANewProcess) {
    // The style that executes the program anew. That process runs this test too, so it is told whose folder to use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("MODEL_TEST_FOLDER", dataFolder.Path().c_str(), /*overwrite=*/0);
    const fs::path shared = std::getenv("MODEL_TEST_FOLDER");
    const auto readInNewProcess = [&] {
        loop.reset();
        const Engine::LoopSettings settings{{Testing::SourcePath("assets")}, shared};
        loop = std::make_unique<Engine::Loop>(settings, Engine::ReadProjectSettings(settings.assetFolders));
        const int currency = Purse::Ins().currency->Value();
        loop.reset();
        fs::remove_all(dataFolder.Path());
        fs::remove_all(assetFolder.Path());
        _exit(currency);
    };

    EXPECT_TRUE(Purse::Ins().IsNewData());
    Purse::Ins().currency->SetValue(shared == dataFolder.Path() ? 42 : 1);
    loop->Quit();
    EXPECT_EXIT(readInNewProcess(), testing::ExitedWithCode(42), "");
    unsetenv("MODEL_TEST_FOLDER");
}

TEST_F(ModelTest, TheFileIsAnNrbfStreamOfTheMarkedMembers) {
    Purse::Ins().currency->SetValue(7);
    Purse::Ins().progress->SetValue(0.5F);
    RestartLoop();

    EXPECT_EQ(Purse::FilePath(), dataFolder.Path() / "GameData/Purse.data");
    const std::string file = FileText();
    EXPECT_THAT(file, testing::StartsWith("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s));
    EXPECT_THAT(file, HasSubstr("\x0BTests.Purse\3\0\0\0\10currency\16reward_percent\4rank"s));
    EXPECT_THAT(file, HasSubstr("<Core.Int32>\1\0\0\0\5value\0\x08"s));
    EXPECT_THAT(file, HasSubstr("<Core.Single>\1\0\0\0\5value\0\x0B"s));
    EXPECT_EQ(file.back(), '\x0B');

    const Purse& purse = Purse::Ins();
    EXPECT_FALSE(purse.IsNewData());
    EXPECT_EQ(purse.loads, 1);
    EXPECT_EQ(purse.currency->Value(), 7);
    EXPECT_EQ(purse.currency->OldValue(), 0);
    EXPECT_EQ(purse.progress->Value(), 0.5F);
}

TEST_F(ModelTest, SavesEveryFiveRealSecondsAndOnPause) {
    Engine::Time::SetScale(0);
    Purse::Ins().currency->SetValue(1);
    Play(4.9s);
    Purse::Ins().currency->SetValue(2);
    EXPECT_FALSE(fs::exists(Purse::FilePath()));
    Play(0.2s);
    Purse::Ins().currency->SetValue(3);
    Play(5.1s);
    Purse::Ins().currency->SetValue(4);
    FinishSaves();
    EXPECT_EQ(StoredCurrency(), 3);

    loop->SetPaused(true);
    Purse::Ins().currency->SetValue(5);
    loop->SetPaused(false);
    FinishSaves();
    EXPECT_EQ(StoredCurrency(), 4);
}

TEST_F(ModelTest, FramesGoOnWhileSavesWaitAndTheNewestStateEndsUpInTheFile) {
    constexpr int kMoreThanThePoolHasWorkers = 200;
    std::latch release(1);
    for (int i = 0; i < kMoreThanThePoolHasWorkers; ++i) Core::Dispatcher::PostToPool([&] { release.wait(); });
    for (int currency = 1; currency <= 40; ++currency) {
        Purse::Ins().currency->SetValue(currency);
        loop->SetPaused(true);
        loop->SetPaused(false);
        Step();
    }
    EXPECT_FALSE(fs::exists(Purse::FilePath()));
    release.count_down();
    FinishSaves();
    EXPECT_EQ(StoredCurrency(), 40);
}

TEST_F(ModelTest, AnOldFileFillsWhatItCanAndIsWrittenBackInTheNewShape) {
    Forge({{"currency", std::make_shared<ReactiveValue<int>>(7)}, {"hats", 2}, {"coins", 9}, {"level", 5}});
    Purse& purse = Purse::Ins();
    EXPECT_EQ(purse.currency->Value(), 7);
    EXPECT_EQ(purse.rank->Value(), 100);
    EXPECT_EQ(purse.oldCoins, 9);
    EXPECT_THAT(log.Messages(Core::LogLevel::Info), ElementsAre("读取旧数据 , Purse.coins "));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Can't set value to Level of:Purse"));

    purse.rank = nullptr;
    RestartLoop();
    for (const char* name : {"hats", "coins", "rank"}) EXPECT_THAT(FileText(), Not(HasSubstr(name)));
    EXPECT_EQ(Purse::Ins().rank->Value(), 100);
}

TEST_F(ModelTest, AFileThatIsOfNoUseIsKeptAsideAndTheModelStartsFresh) {
    Forge({{"currency", "many"}});
    const std::string misfit = FileText();
    const std::string otherType(Core::AsText(BinarySerializer::SerializeToBytes("just a text")));
    const std::tuple<std::string, const char*, std::size_t> cases[] = {{misfit, ".unreadable", 1},
                                                                       {misfit.substr(0, 30), ".2.unreadable", 1},
                                                                       {"", ".3.unreadable", 1},
                                                                       {otherType, ".4.unreadable", 0}};
    for (const auto& [content, suffix, errors] : cases) {
        dataFolder.Write("GameData/Purse.data", content);
        EXPECT_TRUE(Purse::Ins().IsNewData());
        EXPECT_EQ(log.TakeErrors(), std::vector(errors, "读取Purse数据异常"s));
        RestartLoop();
        EXPECT_EQ(StoredCurrency(), 0);
        EXPECT_EQ(Core::File::ReadText(Purse::FilePath().string() + suffix), content);
    }
}

TEST_F(ModelTest, AFailedSaveIsLoggedAndTheNextOneTriesAgain) {
    Purse::Ins().currency->SetValue(8);
    const fs::path obstacle = dataFolder.Write("GameData", "a file where the folder belongs");
    loop->SetPaused(true);
    FinishSaves();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Purse.data")));

    fs::remove(obstacle);
    loop->Quit();
    EXPECT_EQ(StoredCurrency(), 8);
}

TEST_F(ModelTest, TheSerializersTasksEndWithTheResultOrTheError) {
    const Core::Bytes bytes = BinarySerializer::SerializeToBytesAsync(std::vector{1, 2}).Result();
    EXPECT_THAT(BinarySerializer::DeSerializeFromBytesAsync(bytes).Result().As<std::vector<int>>(), ElementsAre(1, 2));
    EXPECT_TRUE(BinarySerializer::LoadDataAsync(dataFolder.Path() / "missing").Result().IsNull());
    EXPECT_TRUE(BinarySerializer::LoadData("").IsNull());

    const Core::Task<Core::Bytes> refused = BinarySerializer::SerializeToBytesAsync(Serialize{});
    EXPECT_THROW(refused.Result(), Core::SerializationError);
    EXPECT_THROW(BinarySerializer::DeSerializeFromBytesAsync({1, 2, 3}).Result(), Core::SerializationError);
}

TEST_F(ModelTest, OnlyVeksOwnTypesAreFoundUnderAnotherModuleName) {
    const auto reread = [](const Core::Value& object, std::string_view module, std::string_view renamed) {
        const Core::Bytes bytes = BinarySerializer::SerializeToBytes(object);
        return BinarySerializer::DeSerializeFromBytes(
            Core::ToBytes(Core::Text::Replace(Core::AsText(bytes), module, renamed)));
    };
    const Core::Value value = reread(std::make_shared<ReactiveValue<int>>(3), "\3Vek", "\5Vek 2");
    EXPECT_EQ(value.TryGet<ReactiveValue<int>>()->Value(), 3);
    EXPECT_THROW(reread(std::make_shared<Purse>(), "\5Tests", "\5Other"), Core::SerializationError);
}

}  // namespace
