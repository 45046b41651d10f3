#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/image.h"

namespace Vek::Stage {

/// Base of the components that show one of several numbered states.
class StateCtrl : public Engine::Behaviour {
public:
    virtual void SetValue(int /*value*/) {}

    static void Describe(Core::TypeBuilder<StateCtrl>& type);
};

/// Activates the child with that index, if there is one, and deactivates the others.
class ActiveStateCtrl : public StateCtrl {
public:
    void SetValue(int value) override;

    Core::Ref<Engine::Transform> root;  ///< The parent of the children; its own transform when unset.

    static void Describe(Core::TypeBuilder<ActiveStateCtrl>& type);
};

/// Gives its object's image the sprite and the colour with that index. A list that is too short changes nothing.
class ImageStateCtrl : public StateCtrl {
public:
    /// Throws IndexError for a negative value.
    void SetValue(int value) override;

    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    std::vector<Engine::Color> colors;

    static void Describe(Core::TypeBuilder<ImageStateCtrl>& type);
};

/// Its object is active in one state only.
class SelfActiveStateCtrl : public StateCtrl {
public:
    void SetValue(int value) override { Owner().SetActive(value == state); }

    int state = 0;

    static void Describe(Core::TypeBuilder<SelfActiveStateCtrl>& type);
};

}  // namespace Vek::Stage
