#pragma once

#include "platform/scene/behaviour.h"

namespace Tarn::DebugTool {

/// Holds the time scale at `Speed`, whatever else sets it. The scale stays as it is when this is switched off.
class TimeShift : public Engine::Behaviour {
public:
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<TimeShift>& type);

    float Speed = 1;

private:
    void SetSpeed(float speed);
};

}  // namespace Tarn::DebugTool
