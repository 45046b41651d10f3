#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/assets/bundle.h"
#include "platform/net/web_request.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Update {

using AssetCallback = std::function<void(std::shared_ptr<Engine::Asset>)>;
using SceneCallback = std::function<void(bool canLoad)>;
using RequestCallback = std::function<void(std::shared_ptr<Engine::WebRequest>)>;

/// Keeps the index of the update folder and what was loaded from it. Callers load through UResources, which describes
/// each operation. Main thread only.
class ResManager : public Engine::Behaviour {
public:
    /// The one created last, else a new one on an object that is kept across scene loads.
    static Engine::Ref<ResManager> Ins();

    /// Rebuilds the index, and drops the cached objects and scene bundles. Loads in flight still answer their callers.
    /// Of two files with one key the first by name wins, and a warning is logged.
    void UpdateCache();

    std::shared_ptr<Engine::Asset> Load(std::string_view path, const Core::Type& type);
    void LoadAsync(std::string_view path, const Core::Type& type, AssetCallback onDone);
    bool LoadScene(const std::string& path);
    void LoadSceneAsync(const std::string& path, SceneCallback onDone);
    std::shared_ptr<Engine::WebRequest> LoadPackagedAsset(std::string_view path) const;
    void LoadPackagedAssetAsync(std::string_view path, RequestCallback onDone);
    std::optional<std::filesystem::path> GetFileInfoFromDownloadedFiles(std::string_view path) const;

    void OnCreate() override;
    void OnTeardown() override;

    static void Describe(Core::TypeBuilder<ResManager>& type);

private:
    /// The callers that wait for one load. Its routine shares it, because UpdateCache may take it off its map.
    template <class Callback>
    using Queue = std::shared_ptr<std::deque<Callback>>;
    template <class Callback>
    using Queues = std::unordered_map<std::string, Queue<Callback>>;

    void CacheDownloadRes();
    void OnSceneLoaded(const std::string& name);
    void DropLoaded();
    void KeepIfItHoldsScene(const std::string& path, const std::shared_ptr<Engine::Bundle>& bundle);
    /// Throws Core::ArgumentError for a path that leads out of the packaged folder.
    std::string GetUpdatedPackagedAssetPath(std::string_view path) const;
    /// Started, or already failed with the error that names a path leading out of the packaged folder.
    std::shared_ptr<Engine::WebRequest> RequestPackagedAsset(std::string_view path) const;

    Engine::Routine LoadRoutine(std::string key, const Core::Type* type, Queue<AssetCallback> queue);
    Engine::Routine LoadSceneRoutine(std::string path, std::filesystem::path file, Queue<SceneCallback> queue);

    static inline Engine::Ref<ResManager> _ins;

    std::unordered_map<std::string, std::filesystem::path> DownloadedFiles;
    std::unordered_map<std::string, std::shared_ptr<Engine::Asset>> CachedObjects;
    std::unordered_map<std::string, std::shared_ptr<Engine::Bundle>> CachedSceneBundles;
    Queues<AssetCallback> AsyncLoadingQueue;
    Queues<SceneCallback> AsyncLoadingSceneQueue;
};

}  // namespace Tarn::Update
