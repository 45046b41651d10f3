#include "vek/async/awaiter.h"

namespace Vek::Async {

void AwaiterBase::Cancle() {
    cancelled_ = true;
    action_.clear();
}

void AwaiterBase::Release() {
    completed_ = true;
    for (const auto& continuation : std::exchange(action_, {})) {
        if (continuation) continuation();
    }
}

}  // namespace Vek::Async
