#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/core/bytes.h"
#include "platform/scene/routine.h"

namespace Engine {

class Bundle;
struct HttpCall;
class Texture;

/// Fetches an address into memory on a worker, so it finishes whether or not the loop runs. The address is http or
/// https, as for HttpClient, or "file://" followed by a path as it stands, without escapes. A download may take any
/// time, but fails after 100 seconds in which nothing arrives. Destroying the request cancels it.
class WebRequest {
public:
    /// Starts it. Every failure, a malformed address too, is reported through Error.
    explicit WebRequest(const std::string& url);

    /// One that is done already and has failed with `error`, for an address that must not be fetched at all. Its Error
    /// is the error's text.
    static std::shared_ptr<WebRequest> Failed(const std::exception_ptr& error);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const;

    /// From 0 to 1, and 1 once it is done.
    float Progress() const;

    /// Blocks the calling thread.
    void WaitUntilDone() const;

    /// In a routine: `co_await request->Finished();`. The caller keeps the request alive while it waits.
    Wait Finished() const {
        return Until([this] { return IsDone(); });
    }

    /// Empty unless it is done and has failed.
    const std::string& Error() const;

    /// Empty unless it is done and has succeeded.
    const Core::Bytes& Bytes() const;
    std::string Text() const;

    /// Each call decodes the bytes anew, and throws FormatError if they are something else. Main thread only.
    std::shared_ptr<Texture> ToTexture() const;
    std::shared_ptr<Bundle> ToBundle() const;

private:
    struct Outcome;

    WebRequest();

    void Start(const std::string& url);

    std::shared_ptr<Outcome> outcome_;  ///< Shared with the worker.
    std::shared_ptr<HttpCall> call_;    ///< Null for a file.
};

}  // namespace Engine
