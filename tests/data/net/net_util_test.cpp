/*
 * Sends real HTTP requests to a loopback server and checks both sides: what the server received
 * and what the callback was told. Callbacks arrive off the main thread, so the fixture can block
 * on a future without playing any frames. Listen must be called once for each request, because it
 * replaces the shared `answer` that Get and Post then wait on. The last two tests cover the text
 * and number helpers and need no server.
 */
#include "data/net/net_util.h"

#include <future>

#include "platform/core/digest.h"
#include "platform/core/dispatcher.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Tarn::Net {
namespace {

using HttpRequest::ParameterMap;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::LoopbackServer;

struct Answer {
    bool success = false;
    std::string status;
    std::optional<std::string> body;
};

class NetUtilTest : public Testing::EngineTest {
protected:
    /// The callback for the next request. A second call of it would throw, and so log an error.
    HttpRequest::Completion Listen() {
        // A promise can only be moved, so it is held by a shared pointer to keep the lambda
        // copyable.
        const auto promise = std::make_shared<std::promise<Answer>>();
        answer = promise->get_future();
        return [promise](bool success, const std::string& status, const std::optional<std::string>& body) {
            EXPECT_FALSE(Core::Dispatcher::IsMainThread());
            promise->set_value({success, status, body});
        };
    }

    Answer Get(const std::string& url, const std::optional<ParameterMap>& parameters = std::nullopt) {
        // The wait blocks this thread until the callback has run, so a request that never answers
        // would hang the test. Taking the result also empties `answer`.
        NetUtil::Get(url, parameters, Listen());
        return answer.get();
    }

    Answer Post(const std::string& url, const std::optional<std::string>& data, bool urlEncode = false) {
        NetUtil::Post(url, data, Listen(), urlEncode);
        return answer.get();
    }

    LoopbackServer server;
    std::future<Answer> answer;
};

TEST_F(NetUtilTest, GetSendsTheEscapedQueryAndNothingElse) {
    server.Answer("/find", "日本\xFF");
    const ParameterMap pairs = {{"q", "a b"}, {"x", "1/2"}, {"a&", "é"}};
    // An empty map still adds the question mark, whereas no map adds nothing. Pairs keep their
    // given order, a query already in the address is not escaped again, and the fragment is cut
    // off before the question mark is looked for.
    const std::tuple<std::string, std::optional<ParameterMap>, std::string> cases[] = {
        {"/find", std::nullopt, "/find"},
        {"/find", ParameterMap{}, "/find?"},
        {"/find", pairs, "/find?q=a+b&x=1%2f2&a%26=%c3%a9"},
        {"/find?page=%2F", ParameterMap{{"q", "1"}}, "/find?page=%2F&q=1"},
        {"/find#top?", ParameterMap{{"q", "1"}}, "/find?q=1"}};
    for (const auto& [path, parameters, target] : cases) {
        // The stray 0xFF at the end of the served text is no valid UTF-8 and is decoded to U+FFFD.
        EXPECT_THAT(Get(server.Url(path), parameters), FieldsAre(true, "Success", "日本\uFFFD"));
        EXPECT_THAT(server.Requests().back(), FieldsAre("GET", target, "HTTP/1.1", IsEmpty(), ""));
    }
}

TEST_F(NetUtilTest, PostSendsItsBodyAsJson) {
    server.Answer("/score", "");
    const std::string large(2 << 20, 'x');
    // The encoded row grows from 8 to 18 bytes, and Content-Length has to give the size actually
    // sent. The explicit length in the third row keeps the zero byte inside the text.
    const std::tuple<std::string, bool, std::string> cases[] = {{R"({"名": "a b"})", false, R"({"名": "a b"})"},
                                                                {R"({"a": 1})", true, "%7b%22a%22%3a+1%7d"},
                                                                {{"a\0b", 3}, false, {"a\0b", 3}},
                                                                {"", false, ""},
                                                                {large, false, large}};
    for (const auto& [data, urlEncode, sent] : cases) {
        EXPECT_THAT(Post(server.Url("/score"), data, urlEncode), FieldsAre(true, "Success", ""));
        const LoopbackServer::Headers headers = {{"Accept", "application/json;charset=UTF-8"},
                                                 {"Content-Type", "application/json;charset=UTF-8"},
                                                 {"Content-Length", std::to_string(sent.size())}};
        EXPECT_THAT(server.Requests().back(), FieldsAre("POST", "/score", "HTTP/1.1", headers, sent));
    }
}

TEST_F(NetUtilTest, FailuresReachTheCallback) {
    const LoopbackServer selfSigned(LoopbackServer::Tls{});
    server.AnswerSlowly("/cut", "abcdef", 3);
    // Get blocks this thread, so the drop has to be arranged before "/cut" is requested; nobody
    // could ask for it during the wait.
    server.DropConnections();

    // A failed Get passes the text "Null" as its body, while a failed Post passes no body at all.
    EXPECT_THAT(Get(server.Url("/missing")), FieldsAre(false, HasSubstr("404"), "Null"));
    EXPECT_THAT(Post(server.Url("/missing"), "{}"), FieldsAre(false, HasSubstr("404"), std::nullopt));
    EXPECT_THAT(Get(server.Url("/cut")), FieldsAre(false, HasSubstr("HttpError"), "Null"));
    EXPECT_THAT(Get(selfSigned.Url("/")), FieldsAre(false, HasSubstr("certificate"), "Null"));
    EXPECT_THAT(Post(server.Url("/"), std::nullopt), FieldsAre(false, HasSubstr("ArgumentNullError"), std::nullopt));
    // Two requests for "/missing" and one for "/cut" arrived. The certificate failure belongs to
    // the other server, and a Post without data is refused before anything is sent.
    EXPECT_EQ(server.Requests().size(), 3);
}

// Addresses that cannot be used throw to the caller at once, and the callback is not called. Text
// that does not parse gives FormatError; a well-formed address with another scheme gives
// NotSupportedError.
TEST_F(NetUtilTest, ABadAddressFailsInsideTheCall) {
    const auto never = [](auto&&...) { ADD_FAILURE(); };
    for (const std::string& url :
         {std::string("no address"), std::string("127.0.0.1/"), server.Url("/\r\nA: b"), server.Url({"/\0", 2})}) {
        EXPECT_THROW(NetUtil::Get(url, std::nullopt, never), Core::FormatError) << url;
    }
    EXPECT_THROW(NetUtil::Get("file:///etc/hosts", std::nullopt, never), Core::NotSupportedError);
    EXPECT_THROW(NetUtil::Post("ftp://127.0.0.1/", "{}", never), Core::NotSupportedError);
}

TEST_F(NetUtilTest, AThrowingCallbackIsLoggedAndNotCalledAgain) {
    server.Answer("/", "");
    auto request = std::make_shared<HttpRequest::HttpPostRequest>();
    request->Request(server.Url("/"), "{}", [record = Listen()](const auto&... values) {
        record(values...);
        throw Core::Exception("Clumsy");
    });
    EXPECT_TRUE(answer.get().success);
    // `answer` is ready before the callback throws, so the log may still be empty at that moment.
    // The loop is ended first, and the log and the reference count are checked after it.
    RestartLoop();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Clumsy")));
    EXPECT_EQ(request->ClientResponse->status, 200);
    // Only the local pointer is left, so a finished request is not kept alive by anything else.
    EXPECT_EQ(request.use_count(), 1);
}

TEST_F(NetUtilTest, TheEndOfTheLoopCancelsARunningRequest) {
    server.AnswerSlowly("/", "never", 0);
    NetUtil::Get(server.Url("/"), std::nullopt, Listen());
    RestartLoop();
    // Polling without a wait turns a missing callback into a test failure; get() would hang
    // instead.
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_THAT(answer.get(), FieldsAre(false, HasSubstr("cancelled"), _));
    EXPECT_THAT(Get(server.Url("/missing")).status, HasSubstr("404"));
}

TEST(NetUtilTextTest, EscapesAndUnescapes) {
    const std::string text = "a Z9()*-._~@&;:<>=?'/\\!#%+$,{}|^[]\"`\n\x7F中";
    const std::string escaped =
        "a+Z9()*-._~%40%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%22%60%0a%7f%e4%b8%ad";
    EXPECT_EQ(NetUtil::UrlEncode(text), escaped);
    EXPECT_EQ(NetUtil::UrlDecode(escaped), text);
    // Upper-case digits are accepted, malformed or cut-off escapes stay as they are, and the byte
    // 0xFF becomes U+FFFD.
    EXPECT_EQ(NetUtil::UrlDecode("%2F%zz%-1%4g%ff%4"), "/%zz%-1%4g\uFFFD%4");
}

TEST(NetUtilTextTest, ConvertsNumbersPicturesAndAddresses) {
    // The low byte comes first: -0x0201 is 0xFFFFFFFFFFFFFDFF, hence FF, FD and then six times FF.
    EXPECT_THAT(NetUtil::LongToBytes(-0x0201), ElementsAre(0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF));
    // The width comes from the picture (3), not from the arguments (8).
    EXPECT_EQ(NetUtil::Base64ToTexture2D(Core::ToBase64(Engine::Texture(3, 2).EncodePng()), 8, 8)->Width(), 3);
    EXPECT_THROW(NetUtil::Base64ToTexture2D("?", 8, 8), Core::FormatError);
    // The six-byte addresses are joined in the order given, in upper-case hex without separators;
    // the four bytes of sit0 are left out.
    EXPECT_EQ(NetUtil::GetMacAddress(
                  {{"wlan0", {0, 0x11, 0x22, 0xAA, 0xBB, 0xCC}}, {"sit0", {0, 0, 0, 0}}, {"eth0", {1, 2, 3, 4, 5, 6}}}),
              "001122AABBCC010203040506");
}

}  // namespace
}  // namespace Tarn::Net
