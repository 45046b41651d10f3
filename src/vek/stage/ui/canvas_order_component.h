#pragma once

#include "platform/scene/behaviour.h"

/// Keeps the canvas on its object a fixed number of sorting orders above the window that it lies in.
class CanvasOrderComponent : public Engine::Behaviour {
public:
    /// `order` is the window's.
    void SetOrder(int order);

    int localOrder = 1;

    static void Describe(Core::TypeBuilder<CanvasOrderComponent>& type);
};
