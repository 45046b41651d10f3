#pragma once

#include "platform/render/particle_system.h"

namespace Tarn::Util::ParticleSystemExtension {

/// The time of an effect that does not end by itself.
inline constexpr float kEndless = -1;

/// The seconds for which it plays: 0 while it does not emit, kEndless when it loops, else its longest start delay plus
/// its longest lifetime. With a rate that is always above zero its duration counts instead of the lifetime, if longer.
float GetTime(const Engine::ParticleSystem& particle);

}  // namespace Tarn::Util::ParticleSystemExtension
