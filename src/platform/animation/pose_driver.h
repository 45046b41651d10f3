#pragma once

#include "platform/scene/component.h"

namespace Engine {

/// Base of the components that play clips. It takes part in the frame's animation stage only while something moves.
class PoseDriver : public Component {
public:
    /// Whether it keeps playing whatever the time scale.
    bool realTime = false;

    static void Describe(Core::TypeBuilder<PoseDriver>& type);

protected:
    /// Has Advance called from now on, if the component is active.
    void Wake();

    /// Plays on, and tells whether there is more to do. After false it sleeps until the next Wake.
    virtual bool Advance(float seconds) = 0;

private:
    class Awake;

    bool listed_ = false;
    bool wanted_ = false;
};

}  // namespace Engine
