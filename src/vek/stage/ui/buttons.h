#pragma once

#include <string>

#include "platform/canvas/ui_event.h"
#include "vek/stage/ui/ui_window.h"

namespace Vek::Stage::UI {

/// Closes the window that it lay in when it was created, if any. It adds a button to its object if that has none.
class BackBtn : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<BackBtn>& type);

protected:
    void OnCreate() override;

private:
    Core::Ref<UIWindow> window_;
};

/// Closes the window that it lies in at the time of the click, if any. Its object must have a button.
class UICloseBtn : public EventBehaviour {
public:
    static void Describe(Core::TypeBuilder<UICloseBtn>& type);

protected:
    void OnCreate() override;
};

/// Has the system open `url` when its object is clicked.
class OpenUrlBtn : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;

    std::string url;

    static void Describe(Core::TypeBuilder<OpenUrlBtn>& type);
};

}  // namespace Vek::Stage::UI
