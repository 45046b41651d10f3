/*
 * Rolls a PRD many times to measure its rate, then checks its state and formulas against worked
 * values. A failed Check adds 1 to K, which raises the chance of the next roll, and a success puts
 * K back to 1.
 */
#include "foundation/maths/prd.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace Tarn::Maths {
namespace {

// The step is tuned to within 0.01, and this many rolls keep the noise some ten times below the remaining 0.005.
constexpr int kRolls = 1'000'000;

double MeasuredRate(PRD prd) {
    int successes = 0;
    for (int i = 0; i < kRolls; ++i) successes += prd.Check();
    return static_cast<double>(successes) / kRolls;
}

TEST(PRD, MeetsItsTargetRate) {
    for (float target : {0.02f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 0.99f}) {
        EXPECT_NEAR(MeasuredRate(PRD(target)), target, 0.015);
    }
    for (float never : {0.0f, -1.0f}) EXPECT_EQ(MeasuredRate(PRD(never)), 0);
    for (float always : {1.0f, 1.5f}) EXPECT_EQ(MeasuredRate(PRD(always)), 1);
}

TEST(PRD, FailuresRaiseTheChanceUntilItIsCertain) {
    PRD prd(0.5f);
    EXPECT_EQ(prd.C(), 0.3125f);
    EXPECT_EQ(prd.KMax(), 3);
    int longest = 0;
    for (int i = 0; i < 10'000; ++i) {
        const int k = prd.K();
        const bool success = prd.Check();
        ASSERT_EQ(prd.K(), success ? 1 : k + 1);
        longest = std::max(longest, prd.K());
    }
    // With C at 0.3125 the chances for K from 1 to 4 are 0.3125, 0.625, 0.9375 and 1.25, so the
    // roll at 4 cannot fail and K never reaches 5.
    EXPECT_EQ(longest, 4);
}

TEST(PRD, CalculationsEndForAnyInput) {
    // The rate is one over the mean number of rolls: at C 0.5 that is 1 × 0.5 + 2 × 0.5 = 1.5
    // rolls, hence 2/3.
    EXPECT_FLOAT_EQ(PRD::CalcPFromC(0.5f), 2.0f / 3);
    EXPECT_FLOAT_EQ(PRD::CalcPFromC(0.75f), 0.8f);
    EXPECT_EQ(PRD::CalcPFromC(0), 0);
    EXPECT_NEAR(PRD::CalcPFromC(PRD::CalcCFromP(0.37f, -1)), 0.37f, 1e-5);
    EXPECT_NEAR(PRD::CalcPFromC(PRD::CalcCFromP(1e-7f, 0)), 1e-7f, 1e-9);
}

}  // namespace
}  // namespace Tarn::Maths
