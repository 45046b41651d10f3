/*
 * Describes and registers a behaviour that carries two scale fields, each under its own name.
 */
#include "ui/widgets/particle_scaler.h"

namespace Tarn::Util {

void ParticleScaler::Describe(Core::TypeBuilder<ParticleScaler>& type) {
    type.Name("Tarn.Util.ParticleScaler").Base<Behaviour>();
    type.Field("ScaleVector", &ParticleScaler::ScaleVector).Field("ScaleValue", &ParticleScaler::ScaleValue);
}
REGISTER_TYPE(ParticleScaler);

}  // namespace Tarn::Util
