#pragma once

#include "platform/canvas/ui_rect.h"
#include "platform/scene/behaviour.h"

/// Copies the measures of the UiRect on its object into plain fields, every frame.
class SetShaderWroldPos : public Engine::Behaviour {
public:
    void OnCreate() override { uiRect = GetComponent<Engine::UiRect>(); }
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<SetShaderWroldPos>& type);

    Engine::Rect rect;                 ///< Its LocalRect,
    Engine::Vector2 sizeDelta;         ///< its ExtraSize
    Engine::Vector2 anchoredPosition;  ///< and its Offset.

private:
    Engine::Ref<Engine::UiRect> uiRect;
};
