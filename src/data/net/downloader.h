#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/reflection.h"
#include "platform/net/web_request.h"
#include "platform/scene/routine.h"

namespace Tarn::Net::Download {

/// Called on the main thread at the end of each attempt: with "Success" and the data, or with the error text and a
/// default T.
template <class T>
using DownloadCallback = std::function<void(bool success, const std::string& result, const T& data)>;

/// Fetches one address into memory as a T, which is one of:
///
/// - Core::Bytes or std::string;
/// - a shared_ptr to an Engine::Texture or an Engine::Bundle;
/// - any serialisable type or a shared_ptr to one, read from MS-NRBF. No other type is ever built from the bytes.
///
/// Data that is not a T fails the attempt. Make it with std::make_shared; the DownloadManager lists it from Start until
/// its Clear. Main thread only.
class Downloader : public std::enable_shared_from_this<Downloader> {
public:
    virtual ~Downloader() = default;

    /// Starts an attempt, unless one is running. It ends in a later frame at the earliest. `onDone` may be empty.
    template <class T>
    void Start(const std::string& url, DownloadCallback<T> onDone) {
        DownloadCallback<Core::Value> boxed;
        if (onDone) {
            boxed = [onDone = std::move(onDone)](bool success, const std::string& result, const Core::Value& data) {
                onDone(success, result, data.AsOrDefault<T>());
            };
        }
        Start(url, Core::TypeOf<T>(), std::move(boxed));
    }
    virtual void Start(const std::string& url, const Core::Type& type, DownloadCallback<Core::Value> onDone);

    /// Starts another attempt if it is listed as finished or failed.
    virtual void Retry();

    /// Converts the received bytes anew. The default unless the request has succeeded; throws if they are not a T.
    template <class T>
    T GetDownloadData() const {
        return GetDownloadData(Core::TypeOf<T>()).template AsOrDefault<T>();
    }
    virtual Core::Value GetDownloadData(const Core::Type& type) const;

    const std::string& Url() const { return url_; }
    const DownloadCallback<Core::Value>& OnDown() const { return onDown_; }

    /// Null before Start.
    const Core::Type* DownloadDataType() const { return dataType_; }

    /// Of the last attempt that ended: "Success" or the error text, and the data or null.
    const std::optional<std::string>& Result() const { return result_; }
    const Core::Value& DownloadData() const { return data_; }

    /// False while an attempt runs.
    bool Success() const { return success_; }

    /// The attempts started, the first included.
    int RetryCount() const { return retryCount_; }

    /// These are of the current or last attempt. Before Start they are null, empty, 0 or false.
    const std::shared_ptr<Engine::WebRequest>& Request() const { return request_; }
    const Engine::RoutineHandle& Routine() const { return routine_; }
    float Progress() const { return request_ ? request_->Progress() : 0; }
    bool IsDone() const { return request_ && request_->IsDone(); }

    /// In real seconds since the start of the loop. EndTime is -1 while an attempt runs.
    float StartTime() const { return startTime_; }
    float EndTime() const { return endTime_; }

    /// How long the attempt took, or has taken so far.
    float TotalTime() const;

protected:
    /// Starts one attempt with what Start was given.
    const std::function<void()>& DownloadAction() const { return action_; }

    virtual Engine::Routine DownloadRoutine(std::string url, DownloadCallback<Core::Value> onDone);

    /// Move it from the running list to the finished or the failed one.
    void Finish();
    void Fail();

private:
    void StartAttempt();
    void EndAttempt();

    std::string url_;
    std::optional<std::string> result_;
    bool success_ = false;
    DownloadCallback<Core::Value> onDown_;
    const Core::Type* dataType_ = nullptr;
    Core::Value data_;
    int retryCount_ = 0;
    std::shared_ptr<Engine::WebRequest> request_;
    Engine::RoutineHandle routine_;
    float startTime_ = 0;
    float endTime_ = 0;
    std::function<void()> action_;
};

}  // namespace Tarn::Net::Download
