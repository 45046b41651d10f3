/*
 * Checks the easing functions against fixed numbers. The first test goes through all 34 kinds at
 * four times inside the range, the second looks at the narrow zones where elastic kinds snap to
 * their ends, and the last covers exact ends, angles, an unknown kind and Punch. The functions are
 * called directly, so no engine loop or shared state is involved.
 */
#include "ui/tween/tween_ease_util.h"

#include <gtest/gtest.h>

namespace Tarn::UI::Tween::TweenEaseUtil {
namespace {

TEST(TweenEaseUtil, EveryKindHasItsInteriorValues) {
    const float times[] = {0.17F, 0.43F, 0.78F, 0.94F};
    // The row number is cast to EaseType, so the rows must keep the order of that enum. Values are
    // the share of the way covered, for example 0.43 * 0.43 = 0.1849 for InQuad, and may leave the
    // range 0 to 1 for kinds that overshoot.
    const double progress[34][4] = {
        {0.17000, 0.43000, 0.78000, 0.94000},    // Linear
        {0.17000, 0.43000, 0.78000, 0.94000},    // Circular
        {0.02890, 0.18490, 0.60840, 0.88360},    // InQuad
        {0.31110, 0.67510, 0.95160, 0.99640},    // OutQuad
        {0.05780, 0.36980, 0.90320, 0.99280},    // InOutQuad
        {0.00491, 0.07951, 0.47455, 0.83058},    // InCubic
        {0.42821, 0.81481, 0.98935, 0.99978},    // OutCubic
        {0.01965, 0.31803, 0.95741, 0.99914},    // InOutCubic
        {0.00084, 0.03419, 0.37015, 0.78075},    // InQuart
        {0.52542, 0.89444, 0.99766, 0.99999},    // OutQuart
        {0.00668, 0.27350, 0.98126, 0.99990},    // InOutQuart
        {0.00014, 0.01470, 0.28872, 0.73390},    // InQuint
        {0.60610, 0.93983, 0.99948, 1.00000},    // OutQuint
        {0.00227, 0.23521, 0.99175, 0.99999},    // InOutQuint
        {0.03544, 0.21957, 0.66126, 0.90589},    // InSine
        {0.26387, 0.62524, 0.94088, 0.99556},    // OutSine
        {0.06963, 0.39093, 0.88526, 0.99114},    // InOutSine
        {0.00317, 0.01924, 0.21764, 0.65975},    // InExpo
        {0.69221, 0.94923, 0.99551, 0.99852},    // OutExpo
        {0.00515, 0.18946, 0.98969, 0.99888},    // InOutExpo
        {0.01456, 0.09717, 0.37422, 0.65883},    // InCirc
        {0.55776, 0.82164, 0.97550, 0.99820},    // OutCirc
        {0.02979, 0.24485, 0.94900, 0.99639},    // InOutCirc
        {0.48919, 0.97496, 0.97449, 1.00862},    // Spring
        {-0.03590, -0.09983, 0.24680, 0.74037},  // InBack
        {0.62749, 1.05253, 1.05359, 1.00554},    // OutBack
        {-0.07934, 0.18368, 1.09807, 1.01558},   // InOutBack
        {0.17000, 0.43000, 0.78000, 0.94000},    // Punch
        {0.06144, 0.24544, 0.63398, 0.97277},    // InBounce
        {0.21856, 0.85081, 0.94853, 0.98598},    // OutBounce
        {0.07539, 0.42589, 0.87580, 0.98320},    // InOutBounce
        {0.00033, 0.01556, -0.02275, 0.20388},   // InElastic
        {1.28118, 1.04638, 1.00363, 0.99901},    // OutElastic
        {0.00159, -0.18532, 0.99310, 0.99898},   // InOutElastic
    };
    for (int kind = 0; kind < 34; ++kind) {
        for (int i = 0; i < 4; ++i) {
            // Going down from 5 to -5 also checks a falling range: InQuad at 0.43 gives 5 - 1.849
            // = 3.151.
            EXPECT_NEAR(EasingFromType(static_cast<EaseType>(kind), 5, -5, times[i]), 5 - 10 * progress[kind][i], 2e-4)
                << "kind " << kind << " at " << times[i];
        }
    }
}

TEST(TweenEaseUtil, ElasticKindsRestOnlyWithinAMillionthOfTheirEnds) {
    struct Case {
        EaseType kind;
        float delta;
        double eased;
    };
    // Each end is probed just outside and just inside the zone of a millionth. For
    // EaseInOutElastic, 7.5e-7 is already at rest at the start, but 7.5e-7 before the end doubles
    // to 1.5e-6 and is still moving; 2.5e-7 doubles to 5e-7 and rests.
    const Case cases[] = {
        {EaseType::EaseInElastic, 1.5e-6F, -0.00048826},
        {EaseType::EaseInElastic, 5e-7F, 0},
        {EaseType::EaseInElastic, 1 - 1.5e-6F, 0.99998967},
        {EaseType::EaseInElastic, 1 - 5e-7F, 1},
        {EaseType::EaseOutElastic, 1.5e-6F, 0.0000104},
        {EaseType::EaseOutElastic, 5e-7F, 0},
        {EaseType::EaseOutElastic, 1 - 1.5e-6F, 1.00048826},
        {EaseType::EaseOutElastic, 1 - 5e-7F, 1},
        // Its end is measured by twice delta, its start by delta.
        {EaseType::EaseInOutElastic, 7.5e-7F, 0},
        {EaseType::EaseInOutElastic, 1.5e-6F, -0.00024412},
        {EaseType::EaseInOutElastic, 1 - 7.5e-7F, 1.00024413},
        {EaseType::EaseInOutElastic, 1 - 2.5e-7F, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EasingFromType(c.kind, 0, 1, c.delta), c.eased, 2e-7)
            << static_cast<int>(c.kind) << " at " << c.delta;
        // The tolerance is wider here because floats near 3 lie about 2.4e-7 apart, more than the
        // 2e-7 allowed above.
        EXPECT_NEAR(EasingFromType(c.kind, 3, 1, c.delta), 3 - 2 * c.eased, 1e-6) << "downwards";
    }
}

TEST(TweenEaseUtil, EndsAnglesAndUnknownKinds) {
    // This kind does not begin at its start value: 1024 * 2^-10 = 1.
    EXPECT_EQ(EaseInExpo(0, 1024, 0), 1);
    EXPECT_EQ(EaseInOutElastic(0.1F, 0.7F, 0), 0.1F);
    EXPECT_EQ(EaseOutElastic(0.1F, 0.7F, 1), 0.7F);
    EXPECT_EQ(EaseInBounce(3, 9, 0), 3);
    // Circular takes the shorter way round for each component: 350 to 10 is +20, a quarter of
    // which gives 355, and 10 to 350 is -20, which gives 5.
    EXPECT_EQ(Lerp(EaseType::Circular, Engine::Vector3(350, 10, 0), {10, 350, 90}, 0.25F),
              Engine::Vector3(355, 5, 22.5F));
    // An unknown kind given a time past the end still stops at 8, and does not run on to 16.
    EXPECT_EQ(EasingFromType(static_cast<EaseType>(-1), 0, 8, 2), 8);
    EXPECT_NEAR(Punch(2, 0.075F), 1.18921, 1e-4);
    EXPECT_EQ(Punch(2, 1), 0);
}

}  // namespace
}  // namespace Tarn::UI::Tween::TweenEaseUtil
