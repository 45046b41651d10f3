#pragma once

#include <optional>

#include "platform/host/haptics.h"
#include "platform/scene/behaviour.h"

/// Lets the player feel an impact.
class HapticController : public Engine::Behaviour {
public:
    /// The one created last.
    static const Engine::Ref<HapticController>& Instance() { return instance_; }

    /// One light pulse, if `Vibrate` is set and the device can.
    void Impact();

    void OnCreate() override;
    void OnTeardown() override { haptics_.reset(); }

    static void Describe(Core::TypeBuilder<HapticController>& type);

    bool Vibrate = false;

private:
    static inline Engine::Ref<HapticController> instance_;

    std::optional<Engine::Haptics> haptics_;
};
