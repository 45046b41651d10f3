/*
 * Runs downloads against a loopback server and follows each Downloader through the manager's
 * lists: DownloadQueue while it runs, then FinishQueue or FailQueue. Progress is made while frames
 * are played, so the tests start a request, play until a condition holds and only then look at the
 * lists. Fetch packs that sequence into one call for the conversion tests. Slow answers hold a
 * download at a known byte count, so that its state in mid-flight can be checked.
 */
#include "data/net/net_util.h"
#include "platform/assets/bundle.h"
#include "platform/core/nrbf.h"
#include "platform/core/text.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/zip_file.h"

namespace Tarn::Net::Download {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The registered name is what a serialized stream carries, and the Serializable mark is what Vault
// lacks; a download as Prize needs both.
struct Prize {
    int coins = 0;

    static void Describe(Core::TypeBuilder<Prize>& type) {
        type.Name("Tests.Download.Prize").Mark(Core::Serializable{}).Field("coins", &Prize::coins);
    }
};
REGISTER_TYPE(Prize);

/// Known by name, but not serialisable.
struct Vault {
    int coins = 0;

    static void Describe(Core::TypeBuilder<Vault>& type) {
        type.Name("Tests.Download.Vault").Field("coins", &Vault::coins);
    }
};
REGISTER_TYPE(Vault);

std::string Stored(const Core::Value& root) {
    return std::string(Core::AsText(Core::Nrbf::Serialize(root)));
}

class DownloadTest : public Testing::EngineTest {
protected:
    static DownloadManager& Manager() { return *DownloadManager::Ins(); }

    // A timeout here ends only this function, since ASSERT_TRUE returns from the function it
    // stands in; the calling test runs on.
    void AwaitAll() {
        ASSERT_TRUE(AwaitWhilePlaying([] { return Manager().DownloadQueue.empty(); }));
    }

    /// Serves the bytes and downloads them as a T; nothing if the callback hears of a failure.
    template <class T>
    std::optional<T> Fetch(const std::string& bytes) {
        server.Answer("/data", bytes);
        std::optional<T> received;
        const auto downloader =
            NetUtil::Download<T>(server.Url("/data"), [&](bool success, auto result, const T& data) {
                // The status text is "Success" exactly when the flag is true; a failure carries
                // some other text.
                EXPECT_EQ(result == "Success", success);
                if (success) received = data;
            });
        AwaitAll();
        // Whether the callback delivered data decides which list must end with this downloader, so
        // the flag and the lists are checked against each other.
        EXPECT_EQ((received ? Manager().FinishQueue : Manager().FailQueue).back(), downloader);
        return received;
    }

    Testing::LoopbackServer server;
};

TEST_F(DownloadTest, ConvertsToTheTypeAskedFor) {
    const std::string png(Core::AsText(Engine::Texture(5, 2).EncodePng()));
    EXPECT_EQ(Fetch<std::string>("héllo"), "héllo");
    // The explicit length keeps the leading zero byte, at which a plain literal would end.
    EXPECT_EQ(Fetch<Core::Bytes>({"\0\xFF", 2}), (Core::Bytes{0, 0xFF}));
    EXPECT_EQ(Fetch<std::shared_ptr<Engine::Texture>>(png).value()->Width(), 5);
    const auto bundle = Fetch<std::shared_ptr<Engine::Bundle>>(Testing::ZipFile({{"a.txt", ""}})).value();
    EXPECT_TRUE(bundle->Load("a", Core::TypeOf<Engine::TextFile>()));
    EXPECT_EQ(Fetch<Prize>(Stored(Prize{7})).value().coins, 7);
    EXPECT_EQ(Fetch<std::shared_ptr<Prize>>(Stored(Prize{8})).value()->coins, 8);
}

TEST_F(DownloadTest, DataOfAnotherKindIsAFailure) {
    EXPECT_FALSE(Fetch<std::shared_ptr<Engine::Texture>>("<html>"));
    EXPECT_FALSE(Fetch<std::shared_ptr<Engine::Bundle>>("<html>"));
    EXPECT_FALSE(Fetch<Prize>("<html>"));
    // The stream itself is valid, but its root is a string and not a Prize.
    EXPECT_FALSE(Fetch<Prize>(Stored("a text")));
    // "Prize", "Vault" and "Ghost" have five letters each, so the replacement leaves the lengths
    // in the binary stream correct. Vault then fails for want of the mark, Ghost because no such
    // type is registered.
    EXPECT_FALSE(Fetch<Vault>(Core::Text::Replace(Stored(Prize{7}), "Prize", "Vault")));
    EXPECT_FALSE(Fetch<Prize>(Core::Text::Replace(Stored(Prize{7}), "Prize", "Ghost")));
}

TEST_F(DownloadTest, SlowDownloadsShowProgressWhileFramesRun) {
    EXPECT_EQ(Manager().Progress(), 0);
    server.AnswerSlowly("/a", std::string(1000, 'a'), 200);
    server.AnswerSlowly("/b", std::string(1000, 'b'), 600);
    const auto first = NetUtil::Download<std::string>(server.Url("/a"), nullptr);
    const auto second = NetUtil::Download<std::string>(server.Url("/b"), nullptr);
    Play(1s);
    EXPECT_NEAR(first->TotalTime(), 1, 1e-3);
    ASSERT_TRUE(AwaitWhilePlaying([&] { return first->Progress() == 0.2F && second->Progress() == 0.6F; }));
    // 200 and 600 of 1000 bytes have arrived, so the total is (0.2 + 0.6) / 2 = 0.4.
    EXPECT_FLOAT_EQ(Manager().Progress(), 0.4F);

    // Start, Retry and Clear leave a running download alone: the URL, the attempt count and the
    // place in the queue stay as they were. RetryCount is 1 because the first start counts as an
    // attempt.
    first->Start<Core::Bytes>(server.Url("/other"), nullptr);
    first->Retry();
    Manager().Clear();
    EXPECT_THAT(Manager().DownloadQueue, ElementsAre(first, second));
    EXPECT_EQ(first->RetryCount(), 1);
    EXPECT_EQ(first->EndTime(), -1);
    EXPECT_EQ(first->GetDownloadData<std::string>(), "");

    server.SendTheRest();
    AwaitAll();
    EXPECT_EQ(first->DownloadData().As<std::string>(), std::string(1000, 'a'));
    const float duration = first->TotalTime();
    Play(1s);
    EXPECT_EQ(first->TotalTime(), duration);
}

TEST_F(DownloadTest, ADroppedConnectionFailsAndCanBeRetried) {
    server.AnswerSlowly("/level", "abcdef", 3);
    std::vector<std::string> heard;
    const auto downloader = NetUtil::Download<std::string>(
        server.Url("/level"),
        [&](bool success, auto, const std::string& text) { heard.push_back(success ? text : "!" + text); });
    // Waiting for the first bytes makes sure that the connection breaks in the middle of the
    // answer. The partial "abc" is then discarded, not handed to the callback.
    ASSERT_TRUE(AwaitWhilePlaying([&] { return downloader->Progress() > 0; }));
    server.DropConnections();
    AwaitAll();
    EXPECT_THAT(Manager().FailQueue, ElementsAre(downloader));
    EXPECT_TRUE(downloader->DownloadData().IsNull());

    server.Answer("/level", "abcdef");
    // The retry reuses the URL and the callback of the first start, which is why `heard` ends up
    // with both outcomes.
    Manager().RetryAll();
    EXPECT_THAT(Manager().FailQueue, IsEmpty());
    EXPECT_EQ(downloader->RetryCount(), 2);
    AwaitAll();
    EXPECT_THAT(heard, ElementsAre("!", "abcdef"));
    EXPECT_THAT(Manager().FinishQueue, ElementsAre(downloader));
}

TEST_F(DownloadTest, ADownloaderIsOnOneListAtATime) {
    const auto downloader = std::make_shared<Downloader>();
    downloader->Retry();
    EXPECT_EQ(downloader->RetryCount(), 0);
    EXPECT_EQ(downloader->Progress(), 0);

    // The second pass starts a downloader that is still on FailQueue, so Start has to take it off
    // that list. A malformed address does not throw from Start; it fails later, as a missing page
    // does.
    for (const std::string& url : {std::string("not an address"), server.Url("/missing")}) {
        downloader->Start<std::string>(url, nullptr);
        EXPECT_THAT(Manager().DownloadQueue, ElementsAre(downloader));
        EXPECT_THAT(Manager().FailQueue, IsEmpty());
        AwaitAll();
        EXPECT_THAT(Manager().FailQueue, ElementsAre(downloader));
    }
    EXPECT_THAT(downloader->Result().value(), HasSubstr("404"));
}

TEST_F(DownloadTest, ACallbackMayClearTheListsAndQuittingLeavesNoCallbackBehind) {
    server.Answer("/", "text");
    server.AnswerSlowly("/stuck", "never", 0);
    std::string heard;
    NetUtil::Download<std::string>(server.Url("/stuck"), [](auto&&...) { ADD_FAILURE(); });
    NetUtil::Download<std::string>(server.Url("/"), [&](bool, const std::string& result, const std::string& text) {
        // Clearing happens while the manager is still delivering this result, and both strings are
        // read afterwards, so they must outlive the change to the lists.
        Manager().Clear();
        heard = result + " " + text;
    });
    ASSERT_TRUE(AwaitWhilePlaying([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, "Success text");
    // "/stuck" is still running here. Ending the loop has to drop it silently, as its callback
    // fails the test when called.
    RestartLoop();
    EXPECT_THAT(Manager().DownloadQueue, IsEmpty());
}

}  // namespace
}  // namespace Tarn::Net::Download
