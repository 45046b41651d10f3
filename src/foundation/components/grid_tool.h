#pragma once

#include "platform/scene/behaviour.h"

/// Lines its children up along x, in each frame in which the spacing has changed.
class GridTool : public Engine::Behaviour {
public:
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<GridTool>& type);

    float value = 0;  ///< The spacing.

private:
    float lastValue = 0;
};
