/*
 * Fetches a file or an HTTP address on a worker and offers the result to be polled, awaited or
 * blocked on. Request and worker share an Outcome, which Settle fills once, and the accessors show
 * empty values until its flag is set. A failure to start is settled in the constructor itself, so
 * callers see it in the same way as a failed download.
 */
#include "platform/net/web_request.h"

#include <atomic>

#include "platform/assets/bundle.h"
#include "platform/core/error.h"
#include "platform/core/file.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/render/texture.h"

namespace Engine {

/// One thread writes it, and the others read it only once it is done.
struct WebRequest::Outcome {
    /// Ends it with the bytes that `fetch` returns, or with its error.
    template <class F>
    void Settle(F fetch) {
        try {
            bytes = fetch();
        } catch (...) {
            error = Core::ErrorText(std::current_exception());
        }
        // Set last: a reader that sees true also sees the finished bytes or error, and needs no
        // lock. Setting it earlier would let readers race with the write.
        done = true;
        done.notify_all();
    }

    Core::Bytes bytes;
    std::string error;
    std::atomic<bool> done = false;
};

WebRequest::WebRequest(const std::string& url) : outcome_(std::make_shared<Outcome>()) {
    try {
        Start(url);
    } catch (const std::exception&) {
        // The bare throw rethrows the exception being handled, so it works only because Settle
        // runs the lambda at once, inside this handler.
        outcome_->Settle([]() -> Core::Bytes { throw; });
    }
}

WebRequest::WebRequest() : outcome_(std::make_shared<Outcome>()) {}

std::shared_ptr<WebRequest> WebRequest::Failed(const std::exception_ptr& error) {
    if (!error) throw Core::ArgumentError("A failed request needs the error that it failed with");
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->outcome_->Settle([&]() -> Core::Bytes { std::rethrow_exception(error); });
    return request;
}

WebRequest::~WebRequest() {
    // The worker holds its own shares of the call and the outcome, so it may still finish after
    // this. A file read has no call and runs to its end.
    if (call_) call_->cancelled = true;
}

void WebRequest::Start(const std::string& url) {
    if (url.starts_with(Url::kFileScheme)) {
        HttpClient::RunOnWorker([outcome = outcome_, path = url.substr(Url::kFileScheme.size())] {
            outcome->Settle([&] { return Core::File::ReadBytes(path); });
        });
        return;
    }
    call_ = std::make_shared<HttpCall>(url);
    call_->outlastsTimeout = true;
    HttpClient::Send(call_, [outcome = outcome_](const HttpResult& result) {
        outcome->Settle([&] {
            if (result.error) std::rethrow_exception(result.error);
            return std::move(result.response->body.value());
        });
    });
}

bool WebRequest::IsDone() const {
    return outcome_->done;
}

float WebRequest::Progress() const {
    if (IsDone()) return 1;
    return call_ ? call_->progress.load() : 0;
}

void WebRequest::WaitUntilDone() const {
    outcome_->done.wait(false);
}

const std::string& WebRequest::Error() const {
    static const std::string kNone;
    return IsDone() ? outcome_->error : kNone;
}

const Core::Bytes& WebRequest::Bytes() const {
    static const Core::Bytes kNone;
    return IsDone() ? outcome_->bytes : kNone;
}

std::string WebRequest::Text() const {
    return HttpClient::BodyText(Bytes());
}

std::shared_ptr<Texture> WebRequest::ToTexture() const {
    return Texture::Decode(Bytes());
}

std::shared_ptr<Bundle> WebRequest::ToBundle() const {
    std::shared_ptr<Bundle> bundle = Bundle::Open(Bytes());
    if (!bundle) throw Core::FormatError("The received data is not a bundle");
    return bundle;
}

}  // namespace Engine
