#pragma once

#include "platform/scene/behaviour.h"

namespace Tarn::DebugTool {

/// Imitates a slow device by adding up `Count` integers in every frame.
class LowPerformace : public Engine::Behaviour {
public:
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<LowPerformace>& type);

    int Count = 5'000'000;

private:
    int _sum = 0;
};

}  // namespace Tarn::DebugTool
