/*
 * Works out an effect's playing time from its settings alone; emission is checked before looping,
 * so a looping effect that does not emit gives 0.
 */
#include "foundation/util/particle_system_extension.h"

#include <algorithm>

#include "foundation/util/curve_extension.h"

namespace Tarn::Util::ParticleSystemExtension {

float GetTime(const Engine::ParticleSystem& particle) {
    if (!particle.emitting) return 0;
    if (particle.loop) return kEndless;
    const float delay = RangeCurveExtension::GetMaxValue(particle.startDelay);
    const float lifetime = RangeCurveExtension::GetMaxValue(particle.lifetime);
    const bool onlyBursts = RangeCurveExtension::GetMinValue(particle.rate) <= 0;
    // With delay 1, lifetime 2 and duration 5, a rate that can drop to 0 gives 3, and a steadily
    // positive one gives 6.
    return delay + (onlyBursts ? lifetime : std::max(particle.duration, lifetime));
}

}  // namespace Tarn::Util::ParticleSystemExtension
