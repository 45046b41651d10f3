#pragma once

namespace Tarn::Maths {

/// A pseudo-random distribution for repeated rolls: the chance grows by a fixed step with every failure and falls back
/// on a success. Long runs of luck either way are rare, while the average rate stays within 0.01 of the target.
/// All instances share one unlocked generator.
class PRD {
public:
    /// The target is clamped to [0, 1]; 0 never succeeds and 1 always does.
    explicit PRD(float targetProbability);

    /// Rolls once.
    bool Check();

    float Probability() const { return probability_; }

    /// The step by which the chance grows.
    float C() const { return c_; }

    /// The number of the next roll since the last success, from 1.
    int K() const { return k_; }

    /// The chance of the next roll. From 1 up it is certain.
    float PK() const { return c_ * static_cast<float>(k_); }

    /// How many whole steps fit into certainty; the largest int for a step of 0.
    int KMax() const { return kMax_; }

    /// The step whose average rate is within `eps` of `probability`, or as near as a float gets.
    static float CalcCFromP(float probability, float eps = 0.01f);

    /// The average rate of success for the step `c`; 0 for a step that is not positive.
    static float CalcPFromC(float c);

private:
    float probability_;
    float c_;
    int k_ = 1;
    int kMax_;
};

}  // namespace Tarn::Maths
