/*
 * Checks how resources are found: a file in the Update folder, once indexed by ResManager, takes
 * the place of the built-in resource of the same key. Synchronous loads answer at once, while
 * asynchronous ones mostly need frames, which the tests play with Step before reading `heard`.
 * Since the index and the cache are shared by all loads, many tests change a file behind them and
 * check when the change shows. Scenes and packaged files follow the same idea with calls of their
 * own.
 */
#include "data/update/u_resources.h"

#include "data/update/res_path.h"
#include "platform/assets/scenes.h"
#include "platform/core/text.h"
#include "support/engine_test.h"
#include "support/zip_file.h"

namespace Tarn::Update {
namespace {

using Engine::Asset;
using Engine::TextFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kDigestOfMain = "fad58de7366495db4650cfefac2fcd61";

// Gives "none" for a null asset, so a failed load shows up in `heard` as an entry of its own. An
// asset that is not text makes the cast throw.
std::string TextOf(const std::shared_ptr<Asset>& asset) {
    return asset ? dynamic_cast<TextFile&>(*asset).Text() : "none";
}

class UResourcesTest : public Testing::EngineTest {
protected:
    // Gives each test a built-in "UI/Main" to fall back on, so that "built in" in a result means
    // that no update file was used.
    UResourcesTest() { WriteAsset("UI/Main.txt", "built in"); }

    std::filesystem::path WriteBundle(const std::string& path, const std::map<std::string, std::string>& files) {
        return dataFolder.Write("Update/" + path, Testing::ZipFile(files));
    }

    /// Adds the label and the text that it is given to `heard`.
    AssetCallback Listen(const std::string& label = "") {
        return [this, label](const std::shared_ptr<Asset>& asset) { heard.push_back(label + TextOf(asset)); };
    }

    std::vector<std::string> heard;
};

TEST_F(UResourcesTest, PathsBecomeKeys) {
    const std::string digest = kDigestOfMain;
    EXPECT_EQ(ResPath::GetResPath((ResPath::UpdatePath() / "UI/Main.asset").string()), "UI/Main");
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder.Path() / "Update"));
    // Outer spaces go and backslashes turn into slashes, but three slashes in a row lose only one.
    EXPECT_EQ(ResPath::FormatAssetPath(" UI///A\\B "), "UI//A/B");
    // Lower-casing spares the first folder: "UI" stays, while "Sub" and "Main" change.
    EXPECT_EQ(ResPath::FormatAssetPath("UI/Sub\\Main", true), "UI/sub/main");
    // Only the file name is replaced by its digest; the folder and the extension are kept as
    // written.
    EXPECT_EQ(ResPath::GetEncryptFilePath("U.I/Main.PNG"), "U.I/" + digest + ".PNG");
    EXPECT_EQ(ResPath::GetEncryptFilePath("U.I/Main"), "U.I/" + digest);
    EXPECT_EQ(ResPath::GetEncryptFilePath("Main"), digest);
    EXPECT_EQ(ResPath::ReExtension("a.b/c", ".x"), "a.x");
    EXPECT_EQ(ResPath::VersionFilePath(), assetFolder.Path() / "Packaged/Version.asset");
}

TEST_F(UResourcesTest, AnIndexedBundleReplacesTheBuiltInResource) {
    EXPECT_EQ(TextOf(UResources::Load("UI/Main")), "built in");
    WriteBundle("UI/main.asset", {{"Main.txt", "plain"}});
    // The new bundle has no effect until UpdateCache has run.
    EXPECT_EQ(TextOf(UResources::Load("UI/Main")), "built in");

    ResManager::Ins()->UpdateCache();
    const std::shared_ptr<Asset> updated = UResources::Load("UI/Main");
    EXPECT_EQ(TextOf(updated), "plain");
    for (const char* path : {"/UI/Main", "UI\\Main", "UI/Main.asset"}) EXPECT_EQ(UResources::Load(path), updated);
    EXPECT_THROW(UResources::Load<Engine::Template>("UI/Main"), Core::InvalidCastError);

    const auto hashed = WriteBundle("UI/" + std::string(kDigestOfMain) + ".asset", {{"Main.txt", "hashed"}});
    ResManager::Ins()->UpdateCache();
    // With both files present, the one named by the digest wins over main.asset.
    EXPECT_EQ(TextOf(UResources::Load("UI/Main")), "hashed");
    EXPECT_EQ(UResources::LoadFile("UI/Main"), hashed);
    // LoadFile takes the key as it stands; the leading slash that Load accepts finds nothing here.
    EXPECT_EQ(UResources::LoadFile("/UI/Main"), std::nullopt);
}

TEST_F(UResourcesTest, AnUpdateFileWithoutTheAssetGivesNothing) {
    for (const std::string& bytes : {Testing::ZipFile({{"Other.txt", ""}}), std::string("no bundle")}) {
        dataFolder.Write("Update/UI/main.asset", bytes);
        // Once an update file claims the key, the built-in text is not used as a substitute, even
        // if the file is no bundle at all.
        EXPECT_FALSE(UResources::Load("UI/Main"));
        UResources::LoadAsync("UI/Main", Listen());
        Step(5);
    }
    EXPECT_THAT(heard, ElementsAre("none", "none"));
}

TEST_F(UResourcesTest, OfTwoFilesWithOneKeyTheFirstWins) {
    WriteBundle("UI/main.asset", {{"Main.txt", "second"}});
    // This file is written second and still wins, so the order of writing does not decide.
    WriteBundle("UI/main", {{"Main.txt", "first"}});
    EXPECT_EQ(TextOf(UResources::Load("UI/Main")), "first");
    EXPECT_THAT(log.Messages(Core::LogLevel::Warning), ElementsAre(HasSubstr("main.asset is ignored")));
}

TEST_F(UResourcesTest, TheCacheLastsForOneScene) {
    WriteBundle("Props/crate.asset", {{"Crate.yaml", "object: {name: Old}"}});
    const auto crate = UResources::Load<Engine::Template>("Props/Crate");
    WriteBundle("Props/crate.asset", {{"Crate.yaml", "object: {name: New}"}});
    EXPECT_EQ(UResources::Load("Props/Crate"), crate);

    LoadSceneText("objects: []");
    EXPECT_EQ(UResources::Load<Engine::Template>("Props/Crate")->Root()->Name(), "New");
    // The old template can still be cloned after the cache has let go of it, because `crate` keeps
    // it alive.
    EXPECT_EQ(Engine::Clone(crate->Root())->Name(), "Old(Clone)");
}

TEST_F(UResourcesTest, RequestsForOnePathShareALoadAndAreAnsweredInOrder) {
    const auto file = WriteBundle("UI/main.asset", {{"Main.txt", "new"}});
    UResources::LoadAsync<TextFile>("/UI\\Main.asset", Listen("1 "));
    // The file is removed right after the first request, which must have opened it within the
    // call. The second request has to share that load, as there is nothing left to open.
    std::filesystem::remove(file);
    UResources::LoadAsync("UI/Main", Listen("2 "));
    EXPECT_THAT(heard, IsEmpty());
    Step(5);
    // The bundle's asset is cached by now, so this callback runs inside the call.
    UResources::LoadAsync("UI/Main", Listen("3 "));
    EXPECT_THAT(heard, ElementsAre("1 new", "2 new", "3 new"));
}

TEST_F(UResourcesTest, AThrowingCallbackHoldsNobodyUp) {
    // The inner request is made while answers are being given out. It queues behind the one
    // already waiting, and the throw that follows stops neither of them.
    UResources::LoadAsync("UI/Main", [this](auto) {
        UResources::LoadAsync("UI/Main", Listen("late "));
        throw Core::Exception("Clumsy");
    });
    UResources::LoadAsync("UI/Main", Listen());
    Step(3);
    UResources::LoadAsync("UI/Main", Listen("again "));
    // "again" is missing here: a built-in resource needs more frames even after an earlier load.
    EXPECT_THAT(heard, ElementsAre("built in", "late built in"));
    Step(3);
    EXPECT_EQ(heard.back(), "again built in");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Clumsy")));
}

TEST_F(UResourcesTest, AFailedReadIsAnsweredAndCanBeTriedAgain) {
    const auto file = WriteBundle("UI/main.asset", {});
    // Builds the index while the file still exists, so that the key then points to a missing file.
    // The synchronous load throws, whereas the asynchronous one logs the error and answers with
    // null.
    ResManager::Ins();
    std::filesystem::remove(file);
    EXPECT_THROW(UResources::Load("UI/Main"), Core::IoError);
    UResources::LoadAsync("UI/Main", Listen());
    Step(5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("main.asset")));

    WriteBundle("UI/main.asset", {{"Main.txt", "back"}});
    // No UpdateCache is needed, since the index entry has stayed and the failure was not cached.
    UResources::LoadAsync("UI/Main", Listen());
    Step(5);
    EXPECT_THAT(heard, ElementsAre("none", "back"));
}

TEST_F(UResourcesTest, ALoadThatANewIndexOvertakesAnswersButIsNotCached) {
    WriteBundle("UI/main.asset", {{"Main.txt", "old"}});
    UResources::LoadAsync("UI/Main", Listen());
    WriteBundle("UI/main.asset", {{"Main.txt", "new"}});
    // The first load is still under way with the old file. It answers its own caller, but the
    // final Load shows that its result did not enter the cache of the new index.
    ResManager::Ins()->UpdateCache();
    UResources::LoadAsync("UI/Main", Listen());
    Step(5);
    EXPECT_THAT(heard, ElementsAre("old", "new"));
    EXPECT_EQ(TextOf(UResources::Load("UI/Main")), "new");
}

TEST_F(UResourcesTest, ABundleSuppliesASceneUntilTheNextSceneLoad) {
    WriteBundle("winter.asset", {{"Scenes/Winter.yaml", "objects: [{name: Snow}]"}});
    WriteBundle("spring.asset", {{"Scenes/Summer.yaml", "objects: []"}});
    // The bundle is there but holds a scene of another name. The request fails, and that other
    // scene does not become loadable through it.
    EXPECT_FALSE(UResources::LoadScene("Spring"));
    EXPECT_FALSE(Engine::Scenes::CanLoad("Summer"));

    // Makes the scene available without switching to it; the switch is the Load below. Once that
    // has happened, the bundle's scene can no longer be loaded.
    ASSERT_TRUE(UResources::LoadScene("Winter"));
    const auto manager = ResManager::Ins();
    Engine::Scenes::Load("Winter");
    Step();
    EXPECT_TRUE(Engine::FindObject("Snow"));
    EXPECT_TRUE(manager);
    EXPECT_FALSE(Engine::Scenes::CanLoad("Winter"));
}

TEST_F(UResourcesTest, ASceneRequestWaitsOnlyForAFileToOpen) {
    WriteBundle("winter.asset", {{"Scenes/Winter.yaml", "objects: []"}});
    WriteAsset("Scenes/Home.yaml", "objects: []");
    const auto request = [this](const std::string& scene) {
        UResources::LoadSceneAsync(scene, [this, scene](bool can) { heard.push_back(can ? scene : "no " + scene); });
    };
    for (const char* scene : {"Winter", "Home", "Winter", "Moon"}) request(scene);
    // No frame has run yet: a built-in scene and an unknown one are answered within the call,
    // while both requests for "Winter" wait for the bundle.
    EXPECT_THAT(heard, ElementsAre("Home", "no Moon"));
    Step(3);
    request("Winter");
    EXPECT_THAT(heard, ElementsAre("Home", "no Moon", "Winter", "Winter", "Winter"));
}

TEST_F(UResourcesTest, ADamagedSceneIsAnsweredAsNotLoadable) {
    const std::string bundle = Testing::ZipFile({{"Scenes/Winter.yaml", "objects: []"}});
    // "objects" and "damaged" both have seven letters, so the sizes and offsets in the archive
    // still hold and only the scene's content is spoilt.
    dataFolder.Write("Update/winter.asset", Core::Text::Replace(bundle, "objects", "damaged"));
    // Starts out empty, so a callback that never came is not mistaken for the answer false.
    std::optional<bool> canLoad;
    UResources::LoadSceneAsync("Winter", [&](bool can) { canLoad = can; });
    Step(3);
    EXPECT_EQ(canLoad, false);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Winter.yaml")));
}

TEST_F(UResourcesTest, APackagedFileGivesWayToAnUpdateFile) {
    WriteAsset("Packaged/config.json", "shipped");
    WriteAsset("Packaged/My Data/Rules.json", "shipped");
    // The update file is found under the lower-case name, although the request below says
    // "Rules.json".
    dataFolder.Write("Update/My Data/rules.json", "updated");

    const auto request = UResources::LoadPackagedAsset("config.json");
    EXPECT_EQ(request->Text(), "shipped");
    EXPECT_NE(UResources::LoadPackagedAsset("missing.json")->Error(), "");

    UResources::LoadPackagedAssetAsync("My Data/Rules.json", [&](auto done) { heard.push_back(done->Text()); });
    EXPECT_THAT(heard, IsEmpty());
    ASSERT_TRUE(AwaitWhilePlaying([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("updated"));
}

TEST_F(UResourcesTest, APackagedPathCannotLeadOutOfThePackagedFolder) {
    WriteAsset("Packaged/Nested/config.json", "shipped");
    // The file really exists beside the Packaged folder, so an error below comes from the path and
    // not from a missing file.
    const std::filesystem::path secret = assetFolder.Write("secret.txt", "secret");

    const std::string outside[] = {"../secret.txt", "Nested/../../secret.txt", "..\\secret.txt",
                                   "Nested\\..\\..\\secret.txt", secret.string()};
    for (const std::string& path : outside) {
        std::vector<std::shared_ptr<Engine::WebRequest>> requests = {UResources::LoadPackagedAsset(path)};
        UResources::LoadPackagedAssetAsync(path, [&](auto done) { requests.push_back(done); });
        // The callback refers to `requests`, a local of this pass, so its answer has to arrive
        // before the pass ends.
        ASSERT_TRUE(AwaitWhilePlaying([&] { return requests.size() == 2; }));
        for (const auto& request : requests) {
            EXPECT_EQ(request->Text(), "") << path;
            EXPECT_THAT(request->Error(), HasSubstr("'" + path + "' is not a path inside")) << path;
        }
    }
    // Dots and backslashes are not refused as such; what counts is whether the resolved path stays
    // inside.
    for (const char* path : {"Nested/config.json", "Nested/../Nested/./config.json", "Nested\\config.json"}) {
        EXPECT_EQ(UResources::LoadPackagedAsset(path)->Text(), "shipped") << path;
    }
}

TEST_F(UResourcesTest, ADestroyedManagerDropsItsLoadsAndIsReplaced) {
    UResources::LoadAsync("UI/Main", Listen("dropped "));
    // Destroying the owner drops the waiting request without an answer. The next call gets a new
    // manager, which loads from the start.
    Engine::DestroyNow(ResManager::Ins()->Owner());
    UResources::LoadAsync("UI/Main", Listen());
    Step(3);
    EXPECT_THAT(heard, ElementsAre("built in"));
}

}  // namespace
}  // namespace Tarn::Update
