#pragma once

#include "platform/canvas/ui_rect.h"
#include "platform/scene/behaviour.h"

/// Keeps its rectangle `offset` larger than another, both relative to their anchors.
class UILayoutFitter : public Engine::WithUiRect<Engine::Behaviour> {
public:
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<UILayoutFitter>& type);

    Core::Ref<Engine::UiRect> target;  ///< Optional.
    Engine::Vector2 offset;
};

/// Keeps the whole width of a design in sight of an orthographic main camera, by widening its view on a narrower
/// screen.
class CameraSizeFitter : public Engine::Behaviour {
public:
    /// Does nothing without a main camera.
    void Fit() const;

    void OnCreate() override { Fit(); }
    void OnFrame() override { Fit(); }

    static void Describe(Core::TypeBuilder<CameraSizeFitter>& type);

    int width = 0;  ///< The design resolution. Without one, the camera just gets `size`.
    int height = 0;
    float size = 0;  ///< The orthographic size at that resolution.
};
