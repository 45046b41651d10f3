/*
 * Answers 2D and 3D geometry questions and blends values along easing curves. The 2D line and
 * triangle tests rest on Cross, whose sign tells the side of a line and whose size grows with the
 * distance from it. Scalar easings such as Hermite shape a fraction and hand it to Engine::Lerp,
 * and their vector forms run them once per component. Nothing is kept between calls.
 */
#include "foundation/maths/mathf_util.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Tarn::Maths::MathfUtil {
namespace {

using Engine::kPi;

constexpr float kEpsilon = 1e-6f;
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

/// The cross product of the segments ab and cd. In double, so that a point that lies on a line is found on it.
double Cross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return (double{b.x} - a.x) * (double{d.y} - c.y) - (double{b.y} - a.y) * (double{d.x} - c.x);
}

float GridDistance(Vector2 a, Vector2 b) {
    return std::abs(b.x - a.x) + std::abs(b.y - a.y);
}

bool IsOnLine(Vector2 point, Vector2 a, Vector2 b) {
    return std::abs(Cross(a, b, a, point)) < kEpsilon;
}

bool IsBetween(double value, double bound1, double bound2) {
    return std::min(bound1, bound2) <= value && value <= std::max(bound1, bound2);
}

/// Logs which of the segments ab and cd are mere points, and tells whether ab is one.
bool ReportPoints(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (GridDistance(a, b) + GridDistance(c, d) < kEpsilon) {
        Core::Log::Error(GridDistance(a, c) < kEpsilon ? "ABCD是同一个点！" : "AB是一个点，CD是一个点，且AC不同！");
    } else if (GridDistance(a, b) < kEpsilon) {
        Core::Log::Error(IsOnLine(a, c, d) ? "A、B是一个点，且在CD线段上！" : "A、B是一个点，且不在CD线段上！");
    } else if (GridDistance(c, d) < kEpsilon) {
        Core::Log::Error(IsOnLine(d, a, b) ? "C、D是一个点，且在AB线段上！" : "C、D是一个点，且不在AB线段上！");
    }
    // When c equals d no flag is needed: the determinant in GetIntersection is then 0 and stops
    // it.
    return GridDistance(a, b) < kEpsilon;
}

// Wrapping the difference first makes whole turns irrelevant: from 350 to 10, -340 wraps to 20, so
// a delta of 5 gives 355. The result itself is not wrapped: from 350 to 20 with a delta of 15 it
// is 365.
float StepAngle(float from, float to, float delta) {
    float turn = Engine::Wrap(to - from, kFullTurn);
    if (turn > kHalfTurn) turn -= kFullTurn;
    if (std::abs(turn) <= delta) return to;
    return turn < 0 ? from - delta : from + delta;
}

// The slope is 0 at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, while 0.5 stays 0.5.
float SmoothFraction(float t) {
    return t * t * (3 - 2 * t);
}

using Ease = float (*)(float start, float end, float delta);

// The parameter type Ease is what picks the scalar overload when a caller passes a name such as
// Hermite.
Vector2 EachComponent(Ease ease, Vector2 start, Vector2 end, float delta) {
    return {ease(start.x, end.x, delta), ease(start.y, end.y, delta)};
}

Vector3 EachComponent(Ease ease, Vector3 start, Vector3 end, float delta) {
    return Vector3(EachComponent(ease, start.XY(), end.XY(), delta), ease(start.z, end.z, delta));
}

}  // namespace

Vector2 Abs(Vector2 vector2) {
    return {std::abs(vector2.x), std::abs(vector2.y)};
}

float SqrDistance(Vector2 from, Vector2 to) {
    return (to - from).SquaredLength();
}

float SqrDistance(Vector3 from, Vector3 to) {
    return (to - from).SquaredLength();
}

float DistancePoint2Line(Vector2 vector, Vector2 linePoint1, Vector2 linePoint2) {
    const float length = Distance(linePoint1, linePoint2);
    const float toFirst = Distance(linePoint1, vector);
    const float toSecond = Distance(linePoint2, vector);
    if (toFirst <= kEpsilon || toSecond <= kEpsilon) return 0;

    const Vector2 line = linePoint2 - linePoint1;
    // The length test must come before the division below. The sign of each dot product tells
    // whether the foot of the perpendicular falls outside the segment at that end, where the end
    // itself is nearest.
    if (length <= kEpsilon || Dot(vector - linePoint1, line) <= 0) return toFirst;
    if (Dot(vector - linePoint2, line) >= 0) return toSecond;
    return static_cast<float>(std::abs(Cross(linePoint1, linePoint2, linePoint1, vector)) / length);
}

float DistancePoint2Line(Vector3 vector, Vector3 linePoint1, Vector3 linePoint2) {
    return Distance(vector, NearestPoint(linePoint1, linePoint2, vector));
}

float Angle(Vector3 vector1, Vector3 vector2) {
    const float cosine = Dot(vector1.Normalized(), vector2.Normalized());
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give
    // not-a-number.
    return std::acos(Engine::Clamp(cosine, -1.0f, 1.0f)) * Engine::kRadToDeg;
}

int GetIntersection(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& intersection) {
    if (ReportPoints(a, b, c, d)) return 0;
    const double determinant = Cross(a, b, c, d);
    if (std::abs(determinant) < kEpsilon) return 0;

    // Each quotient is the fraction of its segment at which the lines cross. For a (0, 0), b (4,
    // 0), c (1, -1) and d (1, 1) the determinant is 8, alongAb 2 / 8 = 0.25 and alongCd 4 / 8 =
    // 0.5, so they cross at (1, 0) and the result is 1.
    const double alongAb = Cross(a, c, c, d) / determinant;
    const double alongCd = Cross(a, c, a, b) / determinant;
    intersection = {static_cast<float>(std::lerp(a.x, b.x, alongAb)), static_cast<float>(std::lerp(a.y, b.y, alongAb))};
    return IsBetween(alongAb, 0, 1) && IsBetween(alongCd, 0, 1) ? 1 : -1;
}

int GetIntersection(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2& intersection) {
    // The y of the resulting intersection therefore holds a z coordinate.
    auto flat = [](Vector3 point) { return Vector2(point.x, point.z); };
    return GetIntersection(flat(a), flat(b), flat(c), flat(d), intersection);
}

Vector2 Rotate(Vector2 orgin, Vector2 center, float angle) {
    const Vector2 arm = orgin - center;
    if (arm.Length() < Engine::kTinyLength) return orgin;
    const float sine = std::sin(angle * Engine::kDegToRad);
    const float cosine = std::cos(angle * Engine::kDegToRad);
    return center + Vector2(arm.x * cosine + arm.y * sine, arm.y * cosine - arm.x * sine);
}

bool IsInIntercept(Vector2 vector, Vector2 a, Vector2 b, Vector2 c) {
    if (std::abs(a.x - b.x) < kEpsilon) return IsBetween(vector.x, a.x, c.x);
    if (std::abs(a.y - b.y) < kEpsilon) return IsBetween(vector.y, a.y, c.y);
    // The point must be on the same side as c and no farther from ab. With a (0, 0), b (1, 1) and
    // c (2, 0) the bound is -2, so (1, 0) at -1 passes and (3, 0) at -3 fails.
    return IsBetween(Cross(a, b, a, vector), 0, Cross(a, b, a, c));
}

// Each strip has one edge as a border, and the three overlap in just the triangle.
bool IsInTriangle(Vector2 vector, Vector2 a, Vector2 b, Vector2 c) {
    return IsInIntercept(vector, a, b, c) && IsInIntercept(vector, a, c, b) && IsInIntercept(vector, b, c, a);
}

Vector3 NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    const Vector3 direction = (lineEnd - lineStart).Normalized();
    return lineStart + direction * Dot(point - lineStart, direction);
}

Vector3 NearestPointStrict(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    const Vector3 line = lineEnd - lineStart;
    const Vector3 direction = line.Normalized();
    return lineStart + direction * Engine::Clamp(Dot(point - lineStart, direction), 0.0f, line.Length());
}

bool Approx(float val, float about, float range) {
    return std::abs(val - about) < range;
}

bool Approx(Vector3 val, Vector3 about, float range) {
    return SqrDistance(val, about) < range * range;
}

Vector2 MoveTowardsAngle(Vector2 from, Vector2 to, float delta) {
    return EachComponent(StepAngle, from, to, delta);
}

Vector3 MoveTowardsAngle(Vector3 from, Vector3 to, float delta) {
    return EachComponent(StepAngle, from, to, delta);
}

// Keep delta within [0, 1]: at 2 the eased fraction is 4 * -1 = -4, which is clamped to 0, so the
// result falls back to start.
float Hermite(float start, float end, float delta) {
    return Engine::Lerp(start, end, SmoothFraction(delta));
}

Vector2 Hermite(Vector2 start, Vector2 end, float delta) {
    return EachComponent(Hermite, start, end, delta);
}

Vector3 Hermite(Vector3 start, Vector3 end, float delta) {
    return EachComponent(Hermite, start, end, delta);
}

// Follows a quarter of a sine wave, steep at first: a delta of 0.5 gives the fraction 0.707.
float Sinerp(float start, float end, float delta) {
    return Engine::Lerp(start, end, std::sin(delta * kPi * 0.5f));
}

Vector2 Sinerp(Vector2 start, Vector2 end, float delta) {
    return EachComponent(Sinerp, start, end, delta);
}

Vector3 Sinerp(Vector3 start, Vector3 end, float delta) {
    return EachComponent(Sinerp, start, end, delta);
}

float Coserp(float start, float end, float delta) {
    return Engine::Lerp(start, end, 1 - std::cos(delta * kPi * 0.5f));
}

Vector2 Coserp(Vector2 start, Vector2 end, float delta) {
    return EachComponent(Coserp, start, end, delta);
}

Vector3 Coserp(Vector3 start, Vector3 end, float delta) {
    return EachComponent(Coserp, start, end, delta);
}

float Berp(float start, float end, float delta) {
    // The clamp also keeps 1 - t from going negative, where pow with a fractional exponent gives
    // not-a-number.
    const float t = Engine::ClampUnit(delta);
    const float wobble = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    // The fraction has to be free to pass 1: at t = 0.5 it is about 1.05. At t = 1 the wobble is 0
    // and the last factor 1, so the curve lands on end.
    return Engine::Extrapolate(start, end, (t + wobble) * (1 + 1.2f * (1 - t)));
}

Vector2 Berp(Vector2 start, Vector2 end, float delta) {
    return EachComponent(Berp, start, end, delta);
}

Vector3 Berp(Vector3 start, Vector3 end, float delta) {
    return EachComponent(Berp, start, end, delta);
}

float SmoothStep(float x, float min, float max) {
    return SmoothFraction((Engine::Clamp(x, min, max) - min) / (max - min));
}

Vector2 SmoothStep(Vector2 vec, float min, float max) {
    return {SmoothStep(vec.x, min, max), SmoothStep(vec.y, min, max)};
}

Vector3 SmoothStep(Vector3 vec, float min, float max) {
    return Vector3(SmoothStep(vec.XY(), min, max), SmoothStep(vec.z, min, max));
}

float Bounce(float x) {
    // The square packs the bounces closer as x grows, abs folds the troughs upward, and 1 - x
    // brings the height to 0 at x = 1.
    return std::abs(std::sin(6.28f * (x + 1) * (x + 1)) * (1 - x));
}

Vector2 Bounce(Vector2 vec) {
    return {Bounce(vec.x), Bounce(vec.y)};
}

Vector3 Bounce(Vector3 vec) {
    return Vector3(Bounce(vec.XY()), Bounce(vec.z));
}

float Clerp(float start, float end, float delta) {
    const float turn = end - start;
    if (std::abs(turn) <= kHalfTurn) return start + turn * delta;
    // From 350 to 10 the turn of -340 becomes 20, so a delta of 0.5 gives 360. Just one full turn
    // is taken off, so this is the short way for angles up to 540 apart.
    return start + (turn - std::copysign(kFullTurn, turn)) * delta;
}

Vector3 Clerp(Vector3 start, Vector3 end, float delta) {
    return EachComponent(Clerp, start, end, delta);
}

}  // namespace Tarn::Maths::MathfUtil
