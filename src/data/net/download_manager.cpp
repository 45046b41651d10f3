/*
 * Averages, retries and forgets the downloads on the manager's lists, while Downloader itself
 * moves them from one list to another.
 */
#include "data/net/download_manager.h"

namespace Tarn::Net::Download {

float DownloadManager::Progress() const {
    // Without this, an empty list would divide zero by zero.
    if (DownloadQueue.empty()) return 0;
    float sum = 0;
    for (const std::shared_ptr<Downloader>& downloader : DownloadQueue) sum += downloader->Progress();
    return sum / static_cast<float>(DownloadQueue.size());
}

void DownloadManager::RetryAll() {
    // The loop needs a copy, because Retry erases the downloader from FailQueue and would
    // invalidate its iterators.
    const List latestFirst(FailQueue.rbegin(), FailQueue.rend());
    for (const std::shared_ptr<Downloader>& downloader : latestFirst) downloader->Retry();
}

void DownloadManager::Clear() {
    FinishQueue.clear();
    FailQueue.clear();
}

void DownloadManager::Describe(Core::TypeBuilder<DownloadManager>& type) {
    type.Name("Tarn.Net.Download.DownloadManager").Base<ComponentSingleton>();
    type.Property("Progress", &DownloadManager::Progress);
    type.Method("RetryAll", &DownloadManager::RetryAll).Method("Clear", &DownloadManager::Clear);
}
REGISTER_TYPE(DownloadManager);

}  // namespace Tarn::Net::Download
