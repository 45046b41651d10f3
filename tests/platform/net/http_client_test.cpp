/*
 * Sends web requests to servers on the loopback address and checks certificates, redirects,
 * timeouts, cancellation at exit and error texts. Fetch turns the callback interface into a
 * blocking call that returns the body or an error text, so most tests compare strings. The last
 * test uses WebRequest, which can be waited for without an engine loop.
 */
#include "platform/net/http_client.h"

#include <cstdio>
#include <future>

#include <gmock/gmock.h>

#include "platform/net/web_request.h"
#include "support/loopback_server.h"
#include "support/paths.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using Testing::LoopbackServer;

/// The body, or the error text after "Failed: ".
std::string Fetch(const std::shared_ptr<HttpCall>& call) {
    // The callback shares ownership of the promise, so the promise exists until the callback is
    // done with it, even if the waiting thread has already gone on. A promise cannot be copied,
    // but the pointer to it can.
    const auto answer = std::make_shared<std::promise<std::string>>();
    std::future<std::string> text = answer->get_future();
    HttpClient::Send(call, [answer](const HttpResult& result) {
        // The response is read only when there is no error.
        answer->set_value(result.error ? "Failed: " + Core::ErrorText(result.error)
                                       : HttpClient::BodyText(*result.response->body));
    });
    return text.get();
}

std::string Fetch(const std::string& url) {
    return Fetch(std::make_shared<HttpCall>(url));
}

TEST(HttpClientTest, NeedsATrustedCertificateForTheRightHostAndACurrentProtocol) {
    // The three servers fail for one reason each: a certificate not yet trusted, one issued for
    // another host, and outdated protocols.
    LoopbackServer good(LoopbackServer::Tls{});
    LoopbackServer misnamed(LoopbackServer::Tls{.certifiedAddress = "other.invalid"});
    LoopbackServer obsolete(LoopbackServer::Tls{.obsoleteProtocolsOnly = true});
    good.Answer("/", "private");

    EXPECT_THAT(Fetch(good.Url("/")), HasSubstr("certificate"));
    // The handshake fails before anything of the request is sent, so the server has seen none.
    EXPECT_TRUE(good.Requests().empty());
    good.TrustCertificate();
    EXPECT_EQ(Fetch(good.Url("/")), "private");
    // Trust is given here as well, so that the wrong name is the only reason left to refuse.
    misnamed.TrustCertificate();
    EXPECT_THAT(Fetch(misnamed.Url("/")), HasSubstr("other.invalid"));
    obsolete.TrustCertificate();
    EXPECT_THAT(Fetch(obsolete.Url("/")), HasSubstr("protocol"));
    EXPECT_TRUE(misnamed.Requests().empty() && obsolete.Requests().empty());
}

TEST(HttpClientTest, FollowsRedirectsOnTheWebOnlyAndNotForEver) {
    const Testing::TempFolder folder;
    LoopbackServer server;
    server.Answer("/old", "Moved", 302, {{"Location", "/new"}});
    server.Answer("/new", "here");
    // The target file really exists, so a client that followed the redirect would return "secret"
    // and not an error.
    server.Answer("/trap", "", 302, {{"Location", "file://" + folder.Write("save", "secret").string()}});
    // It leads back to itself, so only a limit on redirects can end the call.
    server.Answer("/circle", "", 302, {{"Location", "/circle"}});

    EXPECT_EQ(Fetch(server.Url("/old")), "here");
    EXPECT_THAT(Fetch(server.Url("/trap")), HasSubstr("Failed: Protocol"));
    EXPECT_THAT(Fetch(server.Url("/circle")), HasSubstr("redirects"));
}

TEST(HttpClientTest, GivesUpOnASilentServer) {
    LoopbackServer server;
    server.AnswerSlowly("/", "never", 0);
    // A server that sends nothing must not hold the call open under either setting.
    for (const bool outlasts : {false, true}) {
        auto call = std::make_shared<HttpCall>(server.Url("/"));
        call->timeout = std::chrono::seconds(1);
        call->outlastsTimeout = outlasts;
        EXPECT_THAT(Fetch(call), testing::StartsWith("Failed: "));
    }
}

void ExitDuringACall() {
    // std::exit does not destroy local objects but does destroy static ones, so the server is
    // static.
    static LoopbackServer server;
    server.AnswerSlowly("/", "never", 0);
    HttpClient::Send(std::make_shared<HttpCall>(server.Url("/")), [](const HttpResult& result) {
        std::fprintf(stderr, "[%s]", Core::ErrorText(result.error).c_str());
    });
    while (server.Requests().empty()) std::this_thread::yield();
    // By now the server has received the request, so the exit falls in the middle of a running
    // call. The callback must still print before the process ends.
    std::exit(0);
}

TEST(HttpClientTest, ExitCancelsARunningCallAndWaitsForItsCallback) {
    // This style starts the test program afresh for the child, as forking alone is unreliable once
    // other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern covers the whole error output, so the callback must run exactly once.
    EXPECT_EXIT(ExitDuringACall(), testing::ExitedWithCode(0), "^\\[The request was cancelled\\]$");
}

TEST(WebRequestTest, FinishesWithoutALoopAndReportsEveryFailureAsText) {
    const Testing::TempFolder folder;
    LoopbackServer server;
    // The three leading bytes are the UTF-8 byte order mark, which must not appear in the text.
    server.Answer("/a b", "\xEF\xBB\xBFweb");
    // In a file address, percent, hash and question mark have to be taken as parts of the name,
    // not as an escape, a fragment or a query.
    const std::string file = "file://" + folder.Write("100% #1?.txt", "disk").string();

    const std::pair<std::string, std::string> cases[] = {{server.Url("/a b"), "web"},
                                                         {file, "disk"},
                                                         {server.Url("/missing"), ""},
                                                         {file + ".missing", ""},
                                                         {"file://" + folder.Path().string(), ""},
                                                         {"ftp://127.0.0.1/", ""},
                                                         {"", ""}};
    for (const auto& [url, text] : cases) {
        const WebRequest request(url);
        request.WaitUntilDone();
        EXPECT_EQ(request.Text(), text) << url;
        // Exactly one of text and error is empty: a success has no error, and a failure has no
        // text.
        EXPECT_EQ(request.Error().empty(), !text.empty()) << url;
    }
}

}  // namespace
}  // namespace Engine
