#pragma once

#include "platform/animation/camera_shake.h"

/// The engine's camera shake under the framework's name for it, which in files is "_CameraShake".
class CameraShake_ : public Engine::CameraShake {
public:
    static void Describe(Core::TypeBuilder<CameraShake_>& type);
};
