#include "data/update/res_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/update/res_path.h"
#include "platform/assets/resources.h"
#include "platform/assets/scenes.h"
#include "platform/core/file.h"
#include "platform/core/log.h"

namespace Tarn::Update {
namespace {

namespace fs = std::filesystem;
using Engine::Asset;
using Engine::AsyncLoad;
using Engine::Bundle;
using Engine::WebRequest;

std::vector<fs::path> SortedFilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (std::error_code ignored; entry->is_regular_file(ignored)) files.push_back(entry->path());
    }
    if (error) Core::Log::Error(fmt::format("Cannot list {}: {}", folder.string(), error.message()));
    std::ranges::sort(files);
    return files;
}

/// A file that cannot be read is logged, and then counts as one that is no bundle.
std::shared_ptr<AsyncLoad> OpenAsync(const fs::path& file) {
    Core::Bytes bytes;
    try {
        bytes = Core::File::ReadBytes(file);
    } catch (const Core::IoError&) {
        Core::Log::Exception(std::current_exception());
    }
    return Bundle::OpenAsync(std::move(bytes));
}

/// Queues the callback. Returns the queue if it is new, and so has no load yet.
template <class Queues, class Callback>
typename Queues::mapped_type Enqueue(Queues& queues, const std::string& key, Callback onDone) {
    auto& queue = queues[key];
    const bool isNew = !queue;
    if (isNew) queue = std::make_shared<std::deque<Callback>>();
    queue->push_back(std::move(onDone));
    return isNew ? queue : nullptr;
}

/// False once the index has been rebuilt, which makes what that load has read out of date.
template <class Queues>
bool IsCurrent(const Queues& queues, const std::string& key, const typename Queues::mapped_type& queue) {
    const auto listed = queues.find(key);
    return listed != queues.end() && listed->second == queue;
}

/// Answers everyone, also those who join meanwhile, whatever the others throw; then retires the queue.
template <class Queues, class Result>
void Answer(Queues& queues, const std::string& key, const typename Queues::mapped_type& queue, const Result& result) {
    for (; !queue->empty(); queue->pop_front()) {
        try {
            if (queue->front()) queue->front()(result);
        } catch (...) {
            Core::Log::Exception(std::current_exception(), key);
        }
    }
    if (IsCurrent(queues, key, queue)) queues.erase(key);
}

Engine::Routine AnswerWhenFinished(std::shared_ptr<WebRequest> request, RequestCallback onDone) {
    co_await Engine::NextFrame();
    co_await request->Finished();
    if (onDone) onDone(request);
}

}  // namespace

Engine::Ref<ResManager> ResManager::Ins() {
    constexpr int kHiding = Engine::Hide::kFromSceneFiles | Engine::Hide::kFromBuilds | Engine::Hide::kFromUnloading;
    if (!_ins) Engine::SceneObject::CreateHost("ResManager", kHiding)->AddComponent<ResManager>();
    return _ins;
}

void ResManager::OnCreate() {
    _ins = this;
    Engine::Scenes::OnLoaded().Add(this, &ResManager::OnSceneLoaded);
    CacheDownloadRes();
}

void ResManager::OnTeardown() {
    if (_ins == this) _ins = nullptr;
    Engine::Scenes::OnLoaded().Remove(this, &ResManager::OnSceneLoaded);
    DropLoaded();
}

void ResManager::UpdateCache() {
    CacheDownloadRes();
}

void ResManager::CacheDownloadRes() {
    DropLoaded();
    DownloadedFiles.clear();
    AsyncLoadingQueue.clear();
    AsyncLoadingSceneQueue.clear();

    for (const fs::path& file : SortedFilesBelow(ResPath::UpdatePath())) {
        const auto [entry, added] = DownloadedFiles.try_emplace(ResPath::GetResPath(file.string()), file);
        if (added) continue;
        Core::Log::Warning(fmt::format("The update file {} is ignored: {} has the same key, \"{}\"", file.string(),
                                       entry->second.string(), entry->first));
    }
}

void ResManager::OnSceneLoaded(const std::string& /*name*/) {
    DropLoaded();
}

void ResManager::DropLoaded() {
    for (const auto& [name, bundle] : CachedSceneBundles) bundle->Close();
    CachedSceneBundles.clear();
    CachedObjects.clear();
}

std::optional<fs::path> ResManager::GetFileInfoFromDownloadedFiles(std::string_view path) const {
    auto found = DownloadedFiles.find(ResPath::GetEncryptFilePath(path));
    if (found == DownloadedFiles.end()) found = DownloadedFiles.find(ResPath::FormatAssetPath(path, true));
    return found == DownloadedFiles.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<Asset> ResManager::Load(std::string_view path, const Core::Type& type) {
    const std::string key = ResPath::GetResPath(path);
    if (const auto cached = CachedObjects.find(key); cached != CachedObjects.end()) return cached->second;

    const std::optional<fs::path> file = GetFileInfoFromDownloadedFiles(key);
    if (!file) return Engine::Resources::Load(key, type);

    // The bundle closes when this, its only pointer, goes.
    const std::shared_ptr<Bundle> bundle = Bundle::Open(Core::File::ReadBytes(*file));
    std::shared_ptr<Asset> asset = bundle ? bundle->Load(ResPath::FileName(key), type) : nullptr;
    if (asset) CachedObjects.try_emplace(key, asset);
    return asset;
}

void ResManager::LoadAsync(std::string_view path, const Core::Type& type, AssetCallback onDone) {
    const std::string key = ResPath::GetResPath(path);
    if (const auto cached = CachedObjects.find(key); cached != CachedObjects.end()) {
        if (onDone) onDone(cached->second);
    } else if (const Queue<AssetCallback> queue = Enqueue(AsyncLoadingQueue, key, std::move(onDone))) {
        StartRoutine(LoadRoutine(key, &type, queue));
    }
}

Engine::Routine ResManager::LoadRoutine(std::string key, const Core::Type* type, Queue<AssetCallback> queue) {
    const std::optional<fs::path> file = GetFileInfoFromDownloadedFiles(key);
    std::shared_ptr<AsyncLoad> load = file ? OpenAsync(*file) : Engine::Resources::LoadAsync(key, *type);
    co_await load->Finished();

    if (const std::shared_ptr<Bundle> bundle = file ? load->Result<Bundle>() : nullptr) {
        load = bundle->LoadAsync(ResPath::FileName(key), *type);
        co_await load->Finished();
        bundle->Close();
        if (load->Result() && IsCurrent(AsyncLoadingQueue, key, queue)) CachedObjects.try_emplace(key, load->Result());
    }
    Answer(AsyncLoadingQueue, key, queue, load->Result());
}

bool ResManager::LoadScene(const std::string& path) {
    if (!CachedSceneBundles.contains(path)) {
        if (const std::optional<fs::path> file = GetFileInfoFromDownloadedFiles(path)) {
            KeepIfItHoldsScene(path, Bundle::Open(Core::File::ReadBytes(*file)));
        }
    }
    return Engine::Scenes::CanLoad(path);
}

void ResManager::LoadSceneAsync(const std::string& path, SceneCallback onDone) {
    const std::optional<fs::path> file = GetFileInfoFromDownloadedFiles(path);
    if (!file || CachedSceneBundles.contains(path)) {
        if (onDone) onDone(Engine::Scenes::CanLoad(path));
    } else if (const Queue<SceneCallback> queue = Enqueue(AsyncLoadingSceneQueue, path, std::move(onDone))) {
        StartRoutine(LoadSceneRoutine(path, *file, queue));
    }
}

Engine::Routine ResManager::LoadSceneRoutine(std::string path, fs::path file, Queue<SceneCallback> queue) {
    const std::shared_ptr<AsyncLoad> opening = OpenAsync(file);
    co_await opening->Finished();
    KeepIfItHoldsScene(path, opening->Result<Bundle>());
    bool canLoad = false;
    try {
        canLoad = Engine::Scenes::CanLoad(path);
    } catch (const Core::Exception&) {
        Core::Log::Exception(std::current_exception());
    }
    Answer(AsyncLoadingSceneQueue, path, queue, canLoad);
}

void ResManager::KeepIfItHoldsScene(const std::string& path, const std::shared_ptr<Bundle>& bundle) {
    if (!bundle) return;
    const bool holdsScene =
        std::ranges::any_of(bundle->ScenePaths(), [&](const fs::path& scene) { return scene.stem() == path; });
    if (!holdsScene || !CachedSceneBundles.try_emplace(path, bundle).second) bundle->Close();
}

std::string ResManager::GetUpdatedPackagedAssetPath(std::string_view path) const {
    // Only files of the update folder are indexed, so what the index gives is inside that folder.
    if (const std::optional<fs::path> file = GetFileInfoFromDownloadedFiles(path)) return "file://" + file->string();
    const std::string packaged = Core::File::Below(Engine::Resources::PackagedFolder(), path).string();
    return packaged.find("://") == std::string::npos ? "file://" + packaged : packaged;
}

std::shared_ptr<WebRequest> ResManager::RequestPackagedAsset(std::string_view path) const {
    try {
        return std::make_shared<WebRequest>(GetUpdatedPackagedAssetPath(path));
    } catch (const Core::ArgumentError&) {
        return WebRequest::Failed(std::current_exception());
    }
}

std::shared_ptr<WebRequest> ResManager::LoadPackagedAsset(std::string_view path) const {
    std::shared_ptr<WebRequest> request = RequestPackagedAsset(path);
    request->WaitUntilDone();
    return request;
}

void ResManager::LoadPackagedAssetAsync(std::string_view path, RequestCallback onDone) {
    StartRoutine(AnswerWhenFinished(RequestPackagedAsset(path), std::move(onDone)));
}

void ResManager::Describe(Core::TypeBuilder<ResManager>& type) {
    type.Name("Tarn.Update.ResManager").Base<Engine::Behaviour>().Method("UpdateCache", &ResManager::UpdateCache);
}
REGISTER_TYPE(ResManager);

}  // namespace Tarn::Update
