#pragma once

#include "platform/scene/behaviour.h"

namespace Tarn::Util {

/// Holds a designer's scale for an effect. It does not apply it.
class ParticleScaler : public Engine::Behaviour {
public:
    static void Describe(Core::TypeBuilder<ParticleScaler>& type);

    Engine::Vector3 ScaleVector;
    float ScaleValue = 0;
};

}  // namespace Tarn::Util
