#include "platform/assets/scenes.h"

#include <fmt/core.h>

#include "platform/assets/asset_file.h"
#include "platform/assets/built_in_assets.h"
#include "platform/assets/start_up.h"
#include "platform/core/dispatcher.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace Engine {
namespace {

/// How far an asynchronous load has come once its file is read.
constexpr float kProgressWhenRead = 0.9F;

struct SceneState {
    std::string name;
    Core::Event<const std::string&> onLoaded;

    static void Describe(Core::TypeBuilder<SceneState>& type) {
        type.Name("Engine.Scenes").Method("Load", &Scenes::Load, {"name"});
    }
};
REGISTER_TYPE(SceneState);

struct SceneFile {
    std::shared_ptr<AssetLibrary> library;
    std::string path;
    Core::Bytes bytes;
};

std::optional<SceneFile> FindScene(std::string_view name) {
    BuiltInAssets& assets = BuiltInAssets::Get();
    std::vector<std::weak_ptr<AssetLibrary>> libraries(assets.bundles.rbegin(), assets.bundles.rend());
    libraries.emplace_back(assets.library);

    const std::string path = fmt::format("Scenes/{}.yaml", name);
    if (path.find("..") != std::string::npos) return std::nullopt;
    for (const std::weak_ptr<AssetLibrary>& candidate : libraries) {
        const std::shared_ptr<AssetLibrary> library = candidate.lock();
        if (!library) continue;
        if (std::optional<Core::Bytes> bytes = library->Read(path)) return SceneFile{library, path, std::move(*bytes)};
    }
    return std::nullopt;
}

/// A scene that has been read without fault and waits, dormant, to replace the current one.
class ReadScene {
public:
    explicit ReadScene(std::string_view name) : name_(name) {
        std::optional<SceneFile> file = FindScene(name);
        if (!file) throw AssetError(fmt::format("There is no scene '{}'", name));
        source_ = file->library;
        ReadSceneFile(*source_, file->path, Core::AsText(file->bytes), objects_);
    }

    void Enter() {
        World::Current().ClearScene();
        BuiltInAssets::Get().sceneSource = source_;
        auto& state = Loop::Service<SceneState>();
        const bool isFirst = std::exchange(state.name, name_).empty();
        objects_.Plant(nullptr);
        objects_.Activate();
        if (isFirst) StartUp::RunAll();
        state.onLoaded.Raise(name_);
    }

private:
    std::string name_;
    std::shared_ptr<AssetLibrary> source_;
    TreeBuilder objects_;
};

/// Ends a load when the last step that could still carry it out is gone: done, failed, or overtaken by another load.
std::shared_ptr<AsyncLoad> FinishOnRelease(const std::shared_ptr<AsyncLoad>& load) {
    return {load.get(), [load](AsyncLoad*) {
                try {
                    load->Finish(nullptr);
                } catch (...) {
                    Core::Log::Exception(std::current_exception());
                }
            }};
}

/// A world being torn down loads nothing, so that teardown hooks cannot keep it alive.
void CheckNotTearingDown(std::string_view name) {
    if (World::Current().IsTearingDown())
        World::RefuseTearingDown(fmt::format("The scene '{}' cannot be loaded", name));
}

}  // namespace

void Scenes::Load(std::string_view name) {
    CheckNotTearingDown(name);
    World::Current().RequestSceneChange([name = std::string(name)] { ReadScene(name).Enter(); });
}

std::shared_ptr<AsyncLoad> Scenes::LoadAsync(std::string_view name) {
    CheckNotTearingDown(name);
    auto load = std::make_shared<AsyncLoad>();
    AsyncLoad::Start([pending = FinishOnRelease(load), name = std::string(name)] {
        auto scene = std::make_shared<ReadScene>(name);
        pending->SetProgress(kProgressWhenRead);
        Core::Dispatcher::Post(
            [pending, scene] { World::Current().RequestSceneChange([pending, scene] { scene->Enter(); }); });
        return nullptr;
    });
    return load;
}

void Scenes::LoadNow(std::string_view name) {
    // The load would destroy the objects whose hooks are running, and a creation hook that loads its own scene would
    // load it again without end.
    if (Loop::Current().IsStepping() || HookCall::Depth() > 0) {
        throw Core::InvalidOperationError(
            fmt::format("The scene '{}' cannot be loaded at once inside a frame or a hook: Scenes::Load changes to it "
                        "at the end of "
                        "the frame",
                        name));
    }
    CheckNotTearingDown(name);
    ReadScene(name).Enter();
}

bool Scenes::CanLoad(std::string_view name) {
    return FindScene(name).has_value();
}

const std::string& Scenes::CurrentName() {
    return Loop::Service<SceneState>().name;
}

Core::Event<const std::string&>& Scenes::OnLoaded() {
    return Loop::Service<SceneState>().onLoaded;
}

}  // namespace Engine
