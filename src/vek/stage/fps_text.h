#pragma once

#include "platform/canvas/text.h"

namespace Vek::Stage {

/// Shows on its object's label, about once a real second, how many frames there were since the last time.
class FPSText : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<FPSText>& type);

protected:
    void OnCreate() override { label_ = GetComponent<Engine::Text>(); }
    void OnFrame() override;

private:
    Core::Ref<Engine::Text> label_;
    float seconds_ = 0;
    int frames_ = 0;
};

}  // namespace Vek::Stage
