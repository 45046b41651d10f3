/*
 * Checks the geometry, easing, ratio and matrix helpers against values worked out by hand, most of
 * them in tables of cases. The inputs lean towards the places where such code breaks: segments
 * without length, points right on a line or an edge, factors beyond 1 and angles across the turn
 * at 360 degrees. Comparisons are exact where the numbers allow it and use a small tolerance
 * elsewhere.
 */
#include <gmock/gmock.h>

#include "foundation/maths/aspect_ratio.h"
#include "foundation/maths/mathf_matrix.h"
#include "foundation/maths/mathf_util.h"
#include "platform/core/error.h"
#include "support/log_capture.h"

namespace Tarn::Maths {
namespace {

using namespace MathfUtil;

constexpr float kTolerance = 1e-4f;

TEST(MathfUtil, DistanceIsToTheSegmentIn2DAndToTheLineIn3D) {
    // The point (7, 4) lies past the end at (4, 0), so its distance is that of a 3-4-5 triangle
    // and not the 4 to the line.
    const std::pair<Vector2, float> cases[] = {{{2, 3}, 3}, {{4, 0}, 0}, {{7, 4}, 5}, {{-3, -4}, 5}};
    for (auto [point, distance] : cases) EXPECT_FLOAT_EQ(DistancePoint2Line(point, {0, 0}, {4, 0}), distance);
    EXPECT_FLOAT_EQ(DistancePoint2Line(Vector2(4, 5), {1, 1}, {1, 1}), 5);
    // The point is far beyond both ends and still at distance 1, because the 3D form measures to
    // the endless line.
    EXPECT_FLOAT_EQ(DistancePoint2Line(Vector3(10, 1, 0), {0, 0, 0}, {1, 0, 0}), 1);

    // The plain form may leave the segment, while the strict one stops at its nearer end.
    EXPECT_EQ(NearestPoint({1, 0, 0}, {3, 0, 0}, {9, 5, 5}), Vector3(9, 0, 0));
    EXPECT_EQ(NearestPointStrict({1, 0, 0}, {3, 0, 0}, {9, 5, 5}), Vector3(3, 0, 0));
    EXPECT_EQ(NearestPointStrict({1, 0, 0}, {1, 0, 0}, {9, 5, 5}), Vector3(1, 0, 0));
}

TEST(MathfUtil, RoundingNeverGivesNotANumber) {
    for (int i = 1; i < 500; ++i) {
        const Vector3 end(0.37f * static_cast<float>(i), 1.3f, -2.9f);
        // Points on the line and parallel vectors are where rounding can push a square just below
        // 0 or a cosine just above 1, and a root or arc cosine would then give NaN. ASSERT_NEAR
        // fails on NaN as well.
        const Vector3 onLine = end * (static_cast<float>(i) / 500);
        ASSERT_NEAR(DistancePoint2Line(onLine.XY(), {}, end.XY()), 0, kTolerance) << i;
        ASSERT_NEAR(DistancePoint2Line(onLine, {}, end), 0, kTolerance) << i;
        ASSERT_NEAR(MathfUtil::Angle(end, end), 0, 0.1) << i;
        ASSERT_NEAR(MathfUtil::Angle(end, -end), 180, 0.1) << i;
    }
    EXPECT_FLOAT_EQ(MathfUtil::Angle({}, {1, 0, 0}), 90);
}

TEST(MathfUtil, IntersectionTellsSegmentsFromLines) {
    const Vector2 untouched(-9, -9);
    // The result is 1 when the segments meet, -1 when only their lines do and 0 when they are
    // parallel. In the last case the point keeps what it held, which the value far off makes
    // visible.
    const struct {
        Vector2 a, b, c, d;
        int result;
        Vector2 point;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, {1, 1}},
        {{0, 0.1f}, {11, 0.1f}, {1, 0}, {1, 3}, 1, {1, 0.1f}},
        {{0, 0.1f}, {11, 0.1f}, {0.7f, 3}, {0.7f, 0.1f}, 1, {0.7f, 0.1f}},
        {{0, 0}, {0.3f, 0.7f}, {0.3f, 0.7f}, {5, 1}, 1, {0.3f, 0.7f}},
        {{0, 0}, {1, 1}, {3, 0}, {2, 1}, -1, {1.5f, 1.5f}},
        {{0, 0}, {4, 0}, {1, 1}, {1, 2}, -1, {1, 0}},
        {{0, 0}, {1, 1}, {0, 1}, {1, 2}, 0, untouched},
    };
    for (const auto& c : cases) {
        Vector2 point = untouched;
        EXPECT_EQ(GetIntersection(c.a, c.b, c.c, c.d, point), c.result) << &c - cases;
        EXPECT_LT(Distance(point, c.point), kTolerance) << &c - cases;
    }
    Vector2 point;
    // The 3D form works on x and z and ignores the height, so the four different y values play no
    // part.
    EXPECT_EQ(GetIntersection(Vector3(0, 5, 0), {2, 6, 4}, {0, 7, 4}, {2, 8, 0}, point), 1);
    EXPECT_EQ(point, Vector2(1, 2));
}

TEST(MathfUtil, IntersectionReportsSegmentsThatArePoints) {
    Testing::LogCapture log;
    const Vector2 start(0, 0), end(2, 2), on(1, 1), off(1, 0);
    const std::array<Vector2, 4> cases[] = {{on, on, on, on},       {on, on, off, off},   {on, on, start, end},
                                            {off, off, start, end}, {start, end, on, on}, {start, end, off, off}};
    Vector2 point;
    // Each case logs one error, and the list below has them in this order: all four are one point,
    // AB and CD are two different points, AB is a point on CD and then off it, CD is a point on AB
    // and then off it.
    for (const auto& [a, b, c, d] : cases) EXPECT_EQ(GetIntersection(a, b, c, d, point), 0);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("ABCD是同一个点！", "AB是一个点，CD是一个点，且AC不同！",
                                     "A、B是一个点，且在CD线段上！", "A、B是一个点，且不在CD线段上！",
                                     "C、D是一个点，且在AB线段上！", "C、D是一个点，且不在AB线段上！"));
}

TEST(MathfUtil, RotatesClockwise) {
    EXPECT_LT(Distance(Rotate({1, 0}, {}, 90), {0, -1}), kTolerance);
    // Seen from the centre (2, 2) the point is at (-1, -3). A clockwise quarter turn takes (x, y)
    // to (y, -x), here (-3, 1), and adding the centre gives (-1, 3).
    EXPECT_LT(Distance(Rotate({1, -1}, {2, 2}, 90), {-1, 3}), kTolerance);
}

TEST(MathfUtil, TrianglesIncludeTheirEdgesAndCorners) {
    for (Vector2 inside : {Vector2(1, 1), {2, 2}, {0, 3}}) EXPECT_TRUE(IsInTriangle(inside, {0, 0}, {4, 0}, {0, 4}));
    for (Vector2 outside : {Vector2(3, 3), {-1, 1}, {1, -1}}) {
        EXPECT_FALSE(IsInTriangle(outside, {0, 0}, {4, 0}, {0, 4}));
    }
    // These coordinates have no exact float form, so a corner may seem to lie slightly outside its
    // own edges.
    const Vector2 a(0.1f, 0.7f), b(3.3f, 1.9f), c(1.7f, 5.3f);
    for (Vector2 corner : {a, b, c}) EXPECT_TRUE(IsInTriangle(corner, a, b, c));
}

TEST(MathfUtil, EasingFollowsItsCurves) {
    // Hermite follows t * t * (3 - 2t): a quarter gives 0.15625 of the way. SmoothStep first maps
    // 3 between 2 and 6 to that same quarter. Clerp takes the short way round, so from 350 to 10
    // it goes up by 20 and is at 360 halfway, without wrapping, and a factor of 2 carries it past
    // its goal.
    const std::pair<float, float> cases[] = {
        {Hermite(0, 10, 0.25f), 1.5625f},
        {Hermite(0, 10, 2), 0},
        {Sinerp(0, 10, 1.0f / 3), 5},
        {Coserp(0, 10, 2.0f / 3), 5},
        {Berp(0, 10, 0.5f), 10.51f},
        {Berp(0, 10, 2), 10},
        {SmoothStep(3, 2, 6), 0.15625f},
        {SmoothStep(9, 2, 6), 1},
        {Bounce(0.5f), 0.5f},
        {Bounce(1), 0},
        {Clerp(350, 10, 0.5f), 360},
        {Clerp(10, 350, 0.5f), 0},
        {Clerp(10, 50, 2), 90},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.first, c.second, 0.005) << &c - cases;
    EXPECT_EQ(Hermite(Vector3(0, 2, 4), {2, 6, 10}, 0.5f), Vector3(1, 4, 7));
    // Each axis turns the short way by at most 15 degrees: 350 goes up to 365, 10 goes down to -5,
    // and the last is only 12 away from its goal and takes its value.
    EXPECT_EQ(MoveTowardsAngle(Vector3(350, 10, 350), {30, 300, 2}, 15), Vector3(365, -5, 2));
    // A difference equal to the tolerance does not count as near; the vector (3, 4, 0) has length
    // 5 exactly.
    EXPECT_FALSE(Approx(1, 1.5f, 0.5f) || Approx(Vector3(3, 4, 0), {}, 5));
    EXPECT_TRUE(Approx(Vector3(3, 4, 0), {}, 5.1f));
}

TEST(AspectRatio, ReducesToSmallWholeNumbers) {
    EXPECT_EQ(AspectRatio::GetAspectRatio(1920, 1080), Vector2(16, 9));
    EXPECT_EQ(AspectRatio::GetAspectRatio({1080, 2340}), Vector2(6, 13));
    EXPECT_EQ(AspectRatio::GetAspectRatio(300, 100), Vector2(3, 1));
    // A side this large is beyond any integer type, so the ratio has to come back as it was given.
    EXPECT_EQ(AspectRatio::GetAspectRatio({3e38f, 1}), Vector2(3e38f, 1));
    EXPECT_THROW(AspectRatio::GetAspectRatio(4, 0), Core::ArgumentError);
    EXPECT_THROW(AspectRatio::GetAspectRatio(0, 0), Core::ArgumentError);
}

TEST(MathfMatrix, ProductsApplyTheirRightSideFirst) {
    using M = MathfMatrix;
    const Vector3 point(1, 2, 3);
    // Scaling comes first and gives (2, 4, 6), then the shift adds (1, 2, 3). The next line shifts
    // first, so its offset is scaled too.
    EXPECT_EQ(M::Translate(1, 2, 3) * M::Scale(2) * point, Vector3(3, 6, 9));
    EXPECT_EQ(M::Scale3D(2, 3, 4) * M::Translate(1, 2, 3) * point, Vector3(4, 12, 24));
    EXPECT_LT(Distance(M::RotateX(90) * point, {1, -3, 2}), kTolerance);
    EXPECT_LT(Distance(M::RotateY(90) * point, {3, 2, -1}), kTolerance);
    EXPECT_LT(Distance(M::RotateZ(90) * point, {-2, 1, 3}), kTolerance);
    // The cells are stored column by column: 13 is the second row of the fourth column, where the
    // y shift sits.
    EXPECT_EQ(M::Translate(7, 8, 9).m[13], 8);
}

}  // namespace
}  // namespace Tarn::Maths
