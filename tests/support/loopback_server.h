#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A web server on a free port of 127.0.0.1. It switches proxies off for the process, so make it before any request.
/// A path without an answer gives 404.
class LoopbackServer {
public:
    /// A name sent twice is here twice.
    using Headers = std::multimap<std::string, std::string>;

    struct Request {
        std::string method;
        std::string target;   ///< Path and query, as they were sent.
        std::string version;  ///< "HTTP/1.1", say.
        Headers headers;      ///< Without Host.
        std::string body;
    };

    /// HTTPS, with a self-signed certificate made on the spot.
    struct Tls {
        std::string certifiedAddress = "127.0.0.1";
        bool obsoleteProtocolsOnly = false;  ///< Nothing later than TLS 1.1.
    };

    LoopbackServer();
    explicit LoopbackServer(const Tls& tls);
    ~LoopbackServer();

    std::string Url(const std::string& path) const;

    /// Makes this server's certificate a trusted root for the process.
    void TrustCertificate() const;

    void Answer(const std::string& path, std::string body, int status = 200, Headers headers = {});

    /// Announces the whole body, sends `sentAtOnce` bytes of it, and holds the rest back until one of the next two.
    void AnswerSlowly(const std::string& path, std::string body, std::size_t sentAtOnce);
    void SendTheRest();
    void DropConnections();

    std::vector<Request> Requests() const;

private:
    class State;
    std::unique_ptr<State> state_;
};

}  // namespace Testing
