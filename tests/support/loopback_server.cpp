/*
 * Serves HTTP or HTTPS on the loopback address from a thread of its own, with replies looked up by
 * path and every handled request recorded. LoopbackServer forwards to State, whose mutex guards
 * the replies, the requests and the decision about slow answers. A slow answer sends its first
 * bytes, then blocks its handler until the test has the rest sent or the connection dropped.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <httplib.h>
#include <openssl/pem.h>

#include "support/paths.h"

// The server's library is not instrumented, so ThreadSanitizer misses how its threads agree on its static tables.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so";
}

namespace Testing {
namespace {

constexpr const char* kAddress = "127.0.0.1";
// The certificate is valid from an hour before its making to an hour after.
constexpr long kCertificateSeconds = 3600;

// Makes a self-signed certificate: the subject is also the issuer, and its own key signs it. The
// PEM copy on disk lets a client take it as a trusted root.
std::unique_ptr<httplib::Server> MakeTlsServer(const LoopbackServer::Tls& tls, const std::string& certificateFile) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kCertificateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateSeconds);
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* address = reinterpret_cast<const unsigned char*>(tls.certifiedAddress.c_str());
    // The first -1 has OpenSSL measure the string itself, and the second appends the entry at the
    // end.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, address, -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());
    const std::shared_ptr<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate);

    auto server = std::make_unique<httplib::SSLServer>(certificate, key.get());
    if (tls.obsoleteProtocolsOnly) {
        // OpenSSL 3 refuses TLS 1.0 and 1.1 at its higher security levels, so the level has to
        // drop for the range below to work.
        SSL_CTX_set_security_level(server->ssl_context(), 0);
        SSL_CTX_set_min_proto_version(server->ssl_context(), TLS1_VERSION);
        SSL_CTX_set_max_proto_version(server->ssl_context(), TLS1_1_VERSION);
    }
    return server;
}

}  // namespace

class LoopbackServer::State {
public:
    enum class Rest { Held, Sent, Dropped };

    struct Reply {
        std::string body;
        int status = 200;
        Headers headers;
        // The number of body bytes to send before waiting; when empty, the whole body goes out at
        // once.
        std::optional<std::size_t> sentAtOnce;
    };

    explicit State(const std::optional<Tls>& tls) {
        // Clients that honour this variable, as libcurl does, then connect directly even if the
        // environment names a proxy.
        setenv("no_proxy", "*", 1);
        // Writing to a connection that the client has closed would otherwise end the whole
        // process.
        std::signal(SIGPIPE, SIG_IGN);
        server_ = tls ? MakeTlsServer(*tls, CertificateFile()) : std::make_unique<httplib::Server>();
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        server_->Get(".*", serve).Post(".*", serve);
        // Binding comes apart from listening because the system picks the port, and `origin` needs
        // it before any request.
        const int port = server_->bind_to_any_port(kAddress);
        if (port < 0) throw std::runtime_error("The test server found no port");
        origin = std::string(tls ? "https://" : "http://") + kAddress + ":" + std::to_string(port);

        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A server that has not started yet would miss the request to stop.
        while (!server_->is_running()) std::this_thread::yield();
    }

    ~State() {
        // Handlers still waiting in WriteSlowly must be woken first, or the server could not
        // finish and the join would hang.
        Decide(Rest::Dropped);
        server_->stop();
        thread_.join();
    }

    std::string CertificateFile() const { return folder_.Path() / "certificate.pem"; }

    void Set(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex_);
        // A new slow answer must wait again even after an earlier decision. The state is shared,
        // so one decision applies to all slow answers.
        if (reply.sentAtOnce) rest_ = Rest::Held;
        replies_[path] = std::move(reply);
    }

    void Decide(Rest rest) {
        const std::lock_guard lock(mutex_);
        rest_ = rest;
        decided_.notify_all();
    }

    std::vector<Request> Requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    std::string origin;

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        Headers headers(request.headers.begin(), request.headers.end());
        // The library adds the address and port entries itself, and Host names a port that changes
        // between runs.
        for (const char* own : {"Host", "REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) headers.erase(own);

        const std::lock_guard lock(mutex_);
        requests_.push_back({request.method, request.target, request.version, headers, request.body});
        // An unknown path gets a 404 entry, while a known one keeps its reply. The lookup ignores
        // the query, so "/a?b=1" finds "/a", though the recorded target keeps it.
        const Reply reply = replies_.try_emplace(request.path, Reply{"No such page", 404}).first->second;
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (!reply.sentAtOnce) {
            response.body = reply.body;
            return;
        }
        // The provider runs after this method has returned and released the lock, so it holds its
        // own copy of the reply. The full size is announced up front, which lets a client notice a
        // dropped rest.
        response.set_content_provider(reply.body.size(), "text/plain",
                                      [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          return WriteSlowly(reply.body, *reply.sentAtOnce, sink);
                                      });
    }

    bool WriteSlowly(const std::string& body, std::size_t sentAtOnce, httplib::DataSink& sink) {
        sink.write(body.data(), sentAtOnce);
        std::unique_lock lock(mutex_);
        // Waiting releases the mutex, so other requests and the deciding call can still get in.
        decided_.wait(lock, [this] { return rest_ != Rest::Held; });
        // Returning false makes the library abandon the response, so the client sees it cut short.
        return rest_ == Rest::Sent && sink.write(body.data() + sentAtOnce, body.size() - sentAtOnce);
    }

    TempFolder folder_;
    std::mutex mutex_;
    std::condition_variable decided_;
    Rest rest_ = Rest::Held;
    std::map<std::string, Reply> replies_;
    std::vector<Request> requests_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>(std::nullopt)) {}
LoopbackServer::LoopbackServer(const Tls& tls) : state_(std::make_unique<State>(tls)) {}
// Defined here because the unique_ptr can only delete State where its type is complete.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const {
    return state_->origin + path;
}

void LoopbackServer::TrustCertificate() const {
    // OpenSSL reads this variable when it loads its default certificates, so call this before the
    // client does. It holds for the whole process.
    setenv("SSL_CERT_FILE", state_->CertificateFile().c_str(), 1);
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status, Headers headers) {
    state_->Set(path, {std::move(body), status, std::move(headers)});
}

void LoopbackServer::AnswerSlowly(const std::string& path, std::string body, std::size_t sentAtOnce) {
    // Fields not named keep their defaults, so a slow answer has status 200.
    state_->Set(path, {.body = std::move(body), .sentAtOnce = sentAtOnce});
}

void LoopbackServer::SendTheRest() {
    state_->Decide(State::Rest::Sent);
}

void LoopbackServer::DropConnections() {
    state_->Decide(State::Rest::Dropped);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    return state_->Requests();
}

}  // namespace Testing
