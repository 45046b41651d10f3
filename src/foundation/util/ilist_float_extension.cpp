/*
 * Folds the list into one running extreme that starts at the opposite finite limit, so the first
 * ordinary element replaces it.
 */
#include "foundation/util/ilist_float_extension.h"

#include <algorithm>
#include <limits>

namespace Tarn::Util::IListFloatExtension {

float Max(std::span<const float> list) {
    float max = std::numeric_limits<float>::lowest();
    // The running value comes first because std::max returns its first argument when a comparison
    // with not-a-number fails.
    for (float element : list) max = std::max(max, element);
    return max;
}

float Min(std::span<const float> list) {
    float min = std::numeric_limits<float>::max();
    for (float element : list) min = std::min(min, element);
    return min;
}

}  // namespace Tarn::Util::IListFloatExtension
