#include "ui/debug/low_performace.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/number.h"
#include "platform/scene/time.h"

namespace Tarn::DebugTool {
namespace {

/// The most integers that all loads together add up in one frame, about a frame's time of work in the optimised build:
/// a device that is slow, but still runs, whatever counts a scene file sets.
constexpr int kMostPerFrame = 20'000'000;

std::int64_t budgetFrame = -1;
int budgetLeft = 0;

}  // namespace

void LowPerformace::OnFrame() {
    if (budgetFrame != Engine::Time::FrameCount()) {
        budgetFrame = Engine::Time::FrameCount();
        budgetLeft = kMostPerFrame;
    }
    const int count = std::clamp(Count, 0, budgetLeft);
    budgetLeft -= count;
    volatile int sum = 0;  // Or the optimiser would put a formula in place of the work.
    for (int i = 0; i < count; ++i) sum = Core::Number::WrapAdd<int>(sum, i);
    _sum = sum;
}

void LowPerformace::Describe(Core::TypeBuilder<LowPerformace>& type) {
    type.Name("Tarn.DebugTool.LowPerformace").Base<Behaviour>().Field("Count", &LowPerformace::Count);
    type.Field("_sum", &LowPerformace::_sum).Private().Mark(Core::Transient{});
}
REGISTER_TYPE(LowPerformace);

}  // namespace Tarn::DebugTool
