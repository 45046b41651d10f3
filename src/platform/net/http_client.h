#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/error.h"

namespace Engine {

/// No connection, a refused certificate, a time-out, a broken-off answer, or a status outside 200 to 299.
struct HttpError : Core::Exception {
    using Exception::Exception;
};

/// One request. Fill it in, hand it to HttpClient, and from then on touch only `progress` and `cancelled`.
struct HttpCall {
    enum class Method { Get, Post };

    /// Throws FormatError for an address that is not well formed, and NotSupportedError unless it is http or https.
    explicit HttpCall(const std::string& address);

    const std::string url;  ///< As it is sent: blanks and non-ASCII characters escaped, no fragment.
    Method method = Method::Get;
    std::vector<std::string> headers;  ///< Each as "Name: value". Only Host and Content-Length are added.
    Core::Bytes body;                  ///< Of a POST.

    /// For the whole call; with `outlastsTimeout`, only for a stretch in which nothing arrives.
    std::chrono::seconds timeout{100};
    bool outlastsTimeout = false;

    /// How much of the answer has arrived, from 0 to 1. It stays 0 when the server does not tell the length.
    std::atomic<float> progress = 0;

    /// Set it to make the call fail within about a second.
    std::atomic<bool> cancelled = false;
};

struct HttpResponse {
    int status = 0;
    std::optional<Core::Bytes> body;  ///< Absent when it did not arrive whole.
};

struct HttpResult {
    std::shared_ptr<HttpResponse> response;  ///< Null when no server answered.
    std::exception_ptr error;                ///< Null after a success.
};

/// HTTP and HTTPS on worker threads, one for each call; the main loop need not run. Safe on any thread.
///
/// Redirects are followed to http and https only. TLS is at least 1.2, and the server's certificate must be for its
/// name and lead to one of the system's roots, or of those in the file $SSL_CERT_FILE. The proxy variables apply.
///
/// When the loop ends, or else the process, running calls are cancelled and the workers joined. Starting anything
/// meanwhile throws InvalidOperationError.
namespace HttpClient {

/// Loads the TLS library, once for the process. The first call does so otherwise.
void Prepare();

/// Returns at once. `onDone` is called exactly once, on the worker; an exception from it is reported as unhandled.
void Send(std::shared_ptr<HttpCall> call, std::function<void(HttpResult)> onDone);

/// Runs `work` on a worker, such as the making of a body.
void RunOnWorker(std::function<void()> work);

/// A body as UTF-8, without a byte-order mark. Malformed bytes read as U+FFFD.
std::string BodyText(Core::ByteView body);

}  // namespace HttpClient
}  // namespace Engine
