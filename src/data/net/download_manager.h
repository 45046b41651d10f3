#pragma once

#include <vector>

#include "data/net/downloader.h"
#include "foundation/components/component_singleton.h"

namespace Tarn::Net::Download {

/// Runs the downloads, all at once, and keeps each on one of three lists. They stop when it is destroyed.
class DownloadManager : public ComponentSingleton<DownloadManager> {
public:
    using List = std::vector<std::shared_ptr<Downloader>>;

    /// A new, started downloader.
    template <class T>
    std::shared_ptr<Downloader> Download(const std::string& url, DownloadCallback<T> onDown) {
        auto downloader = std::make_shared<Downloader>();
        downloader->Start<T>(url, std::move(onDown));
        return downloader;
    }

    /// The mean over the running downloads; 0 when there are none.
    float Progress() const;

    /// Retries the failed downloads, the latest first.
    void RetryAll();

    /// Forgets the finished and the failed downloads, and with them their data.
    void Clear();

    static void Describe(Core::TypeBuilder<DownloadManager>& type);

    List DownloadQueue;  ///< Running, in the order of their start.
    List FinishQueue;    ///< These two in the order of their end.
    List FailQueue;
};

}  // namespace Tarn::Net::Download
