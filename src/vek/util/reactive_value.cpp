#include "vek/util/reactive_value.h"

namespace Vek::Util {

// Any other instance is found through the member that holds it.
REGISTER_TYPE(ReactiveValue<int>);
REGISTER_TYPE(ReactiveValue<float>);

}  // namespace Vek::Util
