#pragma once

#include "platform/render/trail_renderer.h"
#include "platform/scene/behaviour.h"

/// Clears the trail on its object when it is switched off, so that a reused object does not streak in from where it
/// was.
class TrailRendererCtr : public Engine::Behaviour {
public:
    void OnCreate() override { trail = GetComponent<Engine::TrailRenderer>(); }
    void OnDeactivate() override;

    static void Describe(Core::TypeBuilder<TrailRendererCtr>& type);

private:
    Engine::Ref<Engine::TrailRenderer> trail;
};
