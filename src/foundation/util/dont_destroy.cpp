#include "foundation/util/dont_destroy.h"

namespace Tarn::Util {

void DontDestroy::OnBegin() {
    Owner().KeepAcrossLoads();
}

void DontDestroy::Describe(Core::TypeBuilder<DontDestroy>& type) {
    type.Name("Tarn.Util.DontDestroy").Base<Behaviour>();
}

REGISTER_TYPE(DontDestroy);

}  // namespace Tarn::Util
