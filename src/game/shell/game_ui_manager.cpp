/*
 * Opens windows by path. A window is cloned from its template under UIRoot the first time, kept in
 * `view_cache`, and given its data before the inherited ShowView gets it. Tips go to the ShareUI
 * instead.
 */
#include "game/shell/game_ui_manager.h"

#include "game/shell/share_ui.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"

using Core::Ref;
using Vek::Stage::UI::UIWindow;

void GameUIManager::OnCreate() {
    UIManager::OnCreate();
    Ins = this;
}

void GameUIManager::ShowView(const std::string& path, const Core::Value& data) {
    const Ref<UIWindow> window = FindOrCreate(path);
    if (!window) return;
    // Set before the window is shown, as a cached window still holds the data of its last opening.
    window->ViewData = data;
    ShowView(window);
    Core::Log::Info("show view:" + path);
}

Ref<UIWindow> GameUIManager::FindOrCreate(const std::string& path) {
    if (const auto cached = view_cache.find(path); cached != view_cache.end()) return cached->second;

    // The path "Shop" loads "UI/Shop" but is cached as "Shop".
    const std::string resource = "UI/" + path;
    const Ref<Engine::SceneObject> source = Engine::Resources::LoadTemplate(resource);
    // A failure is not cached, so the same path is looked up again at the next call.
    if (!source) return {};
    const Ref<UIWindow> window = source->GetComponent<UIWindow>();
    if (!window) {
        Core::Log::Error("The window template " + resource + " has no UIWindow on its root");
        return {};
    }
    return view_cache[path] = Engine::Clone(window, UIRoot->GetTransform());
}

void GameUIManager::ShowTips(const std::string& text) {
    Universal::ShareUI::Ins->ShowTips(text);
}

void GameUIManager::Describe(Core::TypeBuilder<GameUIManager>& type) {
    using ShowPath = void (GameUIManager::*)(const std::string&, const Core::Value&);
    type.Name("GameUIManager").Base<UIManager>();
    // The cast picks the overload that takes a path; the header also brings in the inherited ones.
    type.Method("ShowView", static_cast<ShowPath>(&GameUIManager::ShowView), {"path", "data"});
    type.Method("ShowTips", &GameUIManager::ShowTips, {"text"});
}
REGISTER_TYPE(GameUIManager);
