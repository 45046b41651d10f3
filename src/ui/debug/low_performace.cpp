#include "ui/debug/low_performace.h"

#include "platform/core/number.h"

namespace Tarn::DebugTool {

void LowPerformace::OnFrame() {
    volatile int sum = 0;  // Or the optimiser would put a formula in place of the work.
    for (int i = 0; i < Count; ++i) sum = Core::Number::WrapAdd<int>(sum, i);
    _sum = sum;
}

void LowPerformace::Describe(Core::TypeBuilder<LowPerformace>& type) {
    type.Name("Tarn.DebugTool.LowPerformace").Base<Behaviour>().Field("Count", &LowPerformace::Count);
    type.Field("_sum", &LowPerformace::_sum).Private().Mark(Core::Transient{});
}
REGISTER_TYPE(LowPerformace);

}  // namespace Tarn::DebugTool
