#pragma once

#include "platform/scene/behaviour.h"

namespace Tarn::DebugTool {

/// Imitates a slow device by adding up `Count` integers in every frame. All of them together add at most 20 million a
/// frame, about a frame's time of work; those that come after that add none.
class LowPerformace : public Engine::Behaviour {
public:
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<LowPerformace>& type);

    int Count = 5'000'000;

private:
    int _sum = 0;
};

}  // namespace Tarn::DebugTool
