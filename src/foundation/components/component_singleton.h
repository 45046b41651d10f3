#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/loop.h"

namespace Tarn {

/// Base of a manager component of which one instance serves the whole run: `class Timer : public
/// ComponentSingleton<Timer>`. A subclass that overrides OnCreate or OnTeardown calls this one's first. Main thread
/// only.
template <class T>
class ComponentSingleton : public Engine::Behaviour {
public:
    /// The instance: one found in the scene, else a new one on a hidden object named after T. Unset while no loop is
    /// running, and from the destruction of the instance until another T is created.
    static Engine::Ref<T> Ins() {
        if (IsAppQuiting || !Engine::Loop::IsPlaying()) return {};
        if (!Instance) Instance = Engine::FindComponent<T>();
        if (!Instance && !Engine::Loop::Current().IsQuitting()) {
            const Engine::Ref<Engine::SceneObject> host = Engine::SceneObject::Create(Core::TypeOf<T>().Name());
            host->SetHiding(Engine::Hide::kEntirely);
            Instance = host->template AddComponent<T>();
        }
        return Instance;
    }

    void OnCreate() override {
        Owner().KeepAcrossLoads();
        Engine::Loop::Service<RunScope>();
        IsAppQuiting = false;
        if (!Instance) Instance = static_cast<T*>(this);
    }

    void OnTeardown() override {
        if (Instance != static_cast<T*>(this)) return;
        Instance = nullptr;
        IsAppQuiting = true;
    }

    static void Describe(Core::TypeBuilder<ComponentSingleton>& type) { type.template Base<Engine::Behaviour>(); }

protected:
    ComponentSingleton() = default;

    static inline Engine::Ref<T> Instance;
    static inline bool IsAppQuiting = false;

private:
    /// Goes with the loop, so that the next loop in this process starts afresh.
    struct RunScope {
        ~RunScope() { IsAppQuiting = false; }
    };
};

}  // namespace Tarn
