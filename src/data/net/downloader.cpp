/*
 * Runs a download as a coroutine and tracks it on the manager's lists. Start stores its arguments
 * and begins an attempt; DownloadRoutine awaits the request, EndAttempt converts the data and
 * picks the final list, and then the callback runs. List membership decides what is allowed: Start
 * does nothing for a running download, and Retry needs one that has ended.
 */
#include "data/net/downloader.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/net/download_manager.h"
#include "foundation/util/byte_extension.h"
#include "platform/assets/bundle.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"

namespace Tarn::Net::Download {
namespace {

constexpr float kNotEnded = -1;

float Now() {
    return static_cast<float>(Engine::Time::RealNow());
}

/// Takes it off the finished or the failed list, and tells whether it was on one.
bool TakeFromEnded(const std::shared_ptr<Downloader>& downloader) {
    DownloadManager& manager = *DownloadManager::Ins();
    // Adding the counts, unlike ||, searches both lists every time.
    return std::erase(manager.FailQueue, downloader) + std::erase(manager.FinishQueue, downloader) > 0;
}

void MoveFromRunning(const std::shared_ptr<Downloader>& downloader, DownloadManager::List& target) {
    // Callers pass a shared_ptr of their own, not the list's element, so the reference survives
    // this erase.
    std::erase(DownloadManager::Ins()->DownloadQueue, downloader);
    target.push_back(downloader);
}

}  // namespace

void Downloader::Start(const std::string& url, const Core::Type& type, DownloadCallback<Core::Value> onDone) {
    const std::shared_ptr<Downloader> self = shared_from_this();
    if (std::ranges::count(DownloadManager::Ins()->DownloadQueue, self) > 0) return;
    TakeFromEnded(self);

    url_ = url;
    onDown_ = std::move(onDone);
    dataType_ = &type;
    // Capturing a shared_ptr here would make the downloader own itself through action_ and never
    // be freed.
    action_ = [this] { StartAttempt(); };
    action_();
}

void Downloader::Retry() {
    const std::shared_ptr<Downloader> self = shared_from_this();
    if (TakeFromEnded(self)) action_();
}

void Downloader::StartAttempt() {
    startTime_ = Now();
    endTime_ = kNotEnded;
    success_ = false;
    DownloadManager& manager = *DownloadManager::Ins();
    routine_ = manager.StartRoutine(DownloadRoutine(url_, onDown_));
    manager.DownloadQueue.push_back(shared_from_this());
}

// The parameters are taken by value because the coroutine outlives the call, and a callback that
// calls Start replaces onDown_.
Engine::Routine Downloader::DownloadRoutine(std::string url, DownloadCallback<Core::Value> onDone) {
    // This keeps the object alive until the callback returns, even if the callback clears the
    // manager's lists.
    const std::shared_ptr<Downloader> keep = shared_from_this();
    request_ = std::make_shared<Engine::WebRequest>(std::move(url));
    ++retryCount_;
    // Even a request that fails at once must not end before it is on the running list.
    co_await Engine::NextFrame();
    co_await request_->Finished();

    // The downloader reaches its final list before the callback runs, so the callback can call
    // Retry at once.
    EndAttempt();
    if (onDone) onDone(success_, *result_, data_);
}

void Downloader::EndAttempt() {
    endTime_ = Now();
    data_ = nullptr;
    std::string error = request_->Error();
    if (error.empty()) {
        try {
            data_ = GetDownloadData(*dataType_);
            // Set only after the conversion, so data of the wrong type counts as a failure with
            // the exception's text as its result.
            success_ = true;
        } catch (const std::exception&) {
            error = Core::ErrorText(std::current_exception());
        }
    }
    result_ = success_ ? "Success" : error;
    success_ ? Finish() : Fail();
}

Core::Value Downloader::GetDownloadData(const Core::Type& type) const {
    if (!IsDone() || !request_->Error().empty()) return {};
    const Core::Type& wanted = type.Unwrapped();
    if (wanted == Core::TypeOf<Core::Bytes>()) return request_->Bytes();
    if (wanted == Core::TypeOf<std::string>()) return request_->Text();
    if (wanted == Core::TypeOf<Engine::Texture>()) return request_->ToTexture();
    if (wanted == Core::TypeOf<Engine::Bundle>()) return request_->ToBundle();

    auto object = Util::ByteExtension::ToType<Core::Value>(request_->Bytes());
    if (!type.Accepts(object)) {
        // EndAttempt turns this into a failed attempt; a direct caller gets the exception.
        throw Core::InvalidCastError(fmt::format("The received object is not a {}", wanted.FullName()));
    }
    return object;
}

float Downloader::TotalTime() const {
    // A negative end time marks a running attempt: started at 10 and asked at 12.5, it gives 2.5.
    return (endTime_ < 0 ? Now() : endTime_) - startTime_;
}

void Downloader::Finish() {
    MoveFromRunning(shared_from_this(), DownloadManager::Ins()->FinishQueue);
}

void Downloader::Fail() {
    MoveFromRunning(shared_from_this(), DownloadManager::Ins()->FailQueue);
}

}  // namespace Tarn::Net::Download
