#include "foundation/maths/prd.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/random.h"

namespace Tarn::Maths {
namespace {

constexpr int kMaxHalvings = 64;
constexpr int kLargestCount = std::numeric_limits<int>::max();

/// Below this step a float can no longer follow the growing chance, and the rate's limit for small steps takes over.
constexpr float kTinyStep = 1e-6f;

/// A run of failures as unlikely as this adds nothing to the average.
constexpr float kNegligible = 1e-12f;

Core::Random& Rand() {
    static Core::Random random;
    return random;
}

}  // namespace

PRD::PRD(float targetProbability)
    : probability_(targetProbability > 0 ? std::min(targetProbability, 1.0f) : 0),
      c_(CalcCFromP(probability_)),
      kMax_(c_ > 0 ? static_cast<int>(1 / c_) : kLargestCount) {}

bool PRD::Check() {
    const bool success = Rand().NextDouble() < PK();
    if (success) {
        k_ = 1;
    } else if (k_ < kLargestCount) {
        ++k_;
    }
    return success;
}

float PRD::CalcCFromP(float probability, float eps) {
    if (!(probability > 0)) return 0;
    if (probability >= 1) return 1;

    float low = 0;
    float high = 1;
    float c = 0;
    for (int halving = 0; halving < kMaxHalvings; ++halving) {
        c = (low + high) * 0.5f;
        const float rate = CalcPFromC(c);
        if (std::abs(rate - probability) <= eps) break;
        (rate < probability ? low : high) = c;
    }
    return c;
}

float PRD::CalcPFromC(float c) {
    if (!(c > 0)) return 0;
    if (c < kTinyStep) return std::sqrt(2 * c / std::numbers::pi_v<float>);

    float allFailed = 1;
    float expectedRolls = 0;
    for (int i = 1; allFailed > kNegligible; ++i) {
        const auto roll = static_cast<float>(i);
        const float chance = std::min(roll * c, 1.0f);
        expectedRolls += roll * allFailed * chance;
        allFailed *= 1 - chance;
    }
    return 1 / expectedRolls;
}

}  // namespace Tarn::Maths
