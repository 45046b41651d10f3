// The examples of docs/tarn-data.md, which must quote them exactly.

#include "support/docs.h"

#include "data/json/j_array.h"
#include "data/json/j_object.h"
#include "data/json/json_util.h"
#include "data/net/net_util.h"
#include "data/persistent/s_dictionary.h"
#include "data/persistent/save_data.h"
#include "data/persistent/saved_values.h"
#include "foundation/async/main_thread.h"
#include "support/engine_test.h"

namespace {

using namespace Tarn;
using namespace Tarn::Data::Json;
using namespace Tarn::Data::Persistent;
using namespace Tarn::Net;

struct Record {
    std::string name;
    std::vector<int> ranks;
    std::optional<double> best;
    int cache = 0;

    static void Describe(Core::TypeBuilder<Record>& type) {
        type.Name("Game.Record");
        type.Field("name", &Record::name).Field("ranks", &Record::ranks).Field("best", &Record::best);
        type.Field("cache", &Record::cache).Mark(JsonIgnoreAttribute{});
    }
};

// Compiled only, since no test leaves this machine.
[[maybe_unused]] float UseTheNetwork(const std::string& url) {
    HttpRequest::ParameterMap query = {{"mode", "hex jump"}};  // Sent as ?mode=hex+jump
    NetUtil::Get("https://example.com/ranks", query, [](bool success, const std::string& status, const auto& body) {
        // This is a worker thread.
        Async::MainThread::ExecuteOnFrame([text = success ? *body : status] { Core::Log::Info(text); });
    });

    using Picture = std::shared_ptr<Engine::Texture>;
    auto download =
        NetUtil::Download<Picture>(url, [](bool success, const std::string& result, const Picture& picture) {
            // This is the main thread.
            Core::Log::Info(success ? std::to_string(picture->Width()) + " pixels wide" : result);
        });
    float share = download->Progress();
    return share;
}

using DocsTest = Testing::EngineTest;

TEST_F(DocsTest, TokensAreReadAndBuilt) {
    JTokenPtr root = JToken::Parse(R"({"arena": {"floors": [6, 5, 4]}, "speed": "2.5"})");
    int top = root["arena"]["floors"][0]->AsInt();                  // As: throws if the token is of another kind.
    std::optional<int> fog = root->Get("arena.fog.far")->GetInt();  // Get: gives nothing.
    float speed = root["speed"]->OptFloat(1);                       // Opt: parses text, or gives the default.

    JObjectPtr reply = New<JObject>();
    reply->Set("rank", 3);
    reply->Set("floors", JToken::Create(std::vector{top, fog.value_or(0)}));
    reply->Set("speed", speed);
    std::string text = reply->ToString();  // {"rank":3,"floors":[6,0],"speed":2.5}

    EXPECT_EQ(text, R"({"rank":3,"floors":[6,0],"speed":2.5})");
}

TEST_F(DocsTest, ARecordIsMappedAndSaved) {
    std::string json = JsonUtil::ToJson(Record{"Ada", {1, 4}});  // {"name":"Ada","ranks":[1,4],"best":null}
    Record record = JsonUtil::ToObject<Record>(json);

    SaveData::SetValue("audio", "music", false);  // Module, key, value. The module may be left out.
    bool music = SaveData::GetValue("audio", "music", true);
    SaveData::SetObject("record", record);
    record = SaveData::GetObject<Record>("record");

    EXPECT_EQ(json, R"({"name":"Ada","ranks":[1,4],"best":null})");
    EXPECT_FALSE(music);
    EXPECT_EQ(record.ranks, (std::vector{1, 4}));
}

TEST_F(DocsTest, BoundValuesSaveThemselves) {
    sInt coins("coins", 10);
    coins.OnChangeValue().Add([](int now) { Core::Log::Info(std::to_string(now)); });
    coins += 5;  // Saves 15. So would `coins + 5`: every operator works in place.

    auto bests = sDictionary<std::string, int>::Load("bests");
    bests.Set("hex-jump", coins);

    EXPECT_EQ(SaveData::GetValue("coins", 0), 15);
    EXPECT_THAT(log.Messages(Core::LogLevel::Info), testing::ElementsAre("15"));
}

TEST_F(DocsTest, TheGuideQuotesThisFile) {
    Testing::ExpectQuotes("docs/tarn-data.md", "tests/data/docs_test.cpp");
}

}  // namespace
