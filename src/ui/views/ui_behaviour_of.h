#pragma once

#include "ui/views/ui_controller.h"

namespace Tarn::UI {

/// A view that code reaches by its class: `class Shop : public UIBehaviourOf<Shop>`, then `Shop::Ins()->Show()`.
/// A subclass that overrides OnCreate or OnTeardown calls this one's.
template <class T>
class UIBehaviourOf : public UIBehaviour {
public:
    /// The registered view: the first one created or found in the scene, else one preloaded now from the template named
    /// after T. Unset when there is no such template, and from the destruction of any T until another is created.
    static Core::Ref<T> Ins() {
        if (_isAppQuiting || !Engine::Loop::IsPlaying()) return {};
        if (!Instance) Instance = Engine::FindComponent<T>();
        if (!Instance) {
            if (const Core::Ref<UIController> controller = UIController::Ins()) {
                controller->Preload(Core::TypeOf<T>().Name());
            }
        }
        return Instance;
    }

    void OnCreate() override {
        UIBehaviour::OnCreate();
        Engine::Loop::Service<RunScope>();
        _isAppQuiting = false;
        if (!Instance) Instance = static_cast<T*>(this);
    }

    void OnTeardown() override {
        Instance = nullptr;
        _isAppQuiting = true;
    }

    /// The view has been shown or uncovered; it has been hidden or covered, and is inactive by now.
    virtual void OnUISpawn() {}
    virtual void OnUIDespawn() {}

    static void Describe(Core::TypeBuilder<UIBehaviourOf>& type) {
        type.template Base<UIBehaviour>();
        type.Method("OnUISpawn", &UIBehaviourOf::OnUISpawn).Method("OnUIDespawn", &UIBehaviourOf::OnUIDespawn);
    }

protected:
    static inline Core::Ref<T> Instance;

private:
    /// Goes with the loop, so that the next loop in this process starts afresh.
    struct RunScope {
        ~RunScope() { _isAppQuiting = false; }
    };

    static inline bool _isAppQuiting = false;
};

}  // namespace Tarn::UI
