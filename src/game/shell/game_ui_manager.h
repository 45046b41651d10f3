#pragma once

#include <string>
#include <unordered_map>

#include "vek/stage/ui/ui_manager.h"

/// The game's window manager. It makes each window from its template on first use and keeps it with the scene.
class GameUIManager : public Vek::Stage::UI::UIManager {
public:
    /// The one created last.
    static inline Core::Ref<GameUIManager> Ins;

    using UIManager::ShowView;

    /// Opens the window of the template "UI/" + `path` with `data` as its ViewData. Without such a template nothing
    /// happens; one without a UIWindow on its root is logged as an error.
    void ShowView(const std::string& path, const Core::Value& data);

    /// Shows the text on the scene's ShareUI.
    void ShowTips(const std::string& text);

    static void Describe(Core::TypeBuilder<GameUIManager>& type);

protected:
    void OnCreate() override;

private:
    Core::Ref<Vek::Stage::UI::UIWindow> FindOrCreate(const std::string& path);

    std::unordered_map<std::string, Core::Ref<Vek::Stage::UI::UIWindow>> view_cache;
};
