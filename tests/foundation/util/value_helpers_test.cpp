/*
 * Checks the small helpers for colours, quaternions, rectangles and vectors. They are free
 * functions that return a new value, so calls nest and the inputs stay as they were. The cases
 * mark where a helper clamps and where it lets values run out of range.
 */
#include <gtest/gtest.h>

#include "foundation/util/color_extension.h"
#include "foundation/util/quaternion_extension.h"
#include "foundation/util/rect_extension.h"
#include "foundation/util/vector_extension.h"
#include "platform/core/error.h"

namespace Tarn::Util {
namespace {

using namespace ColorExtension;
using Engine::ByteColor;
using Engine::Quaternion;
using Engine::Rect;

TEST(ColorExtension, ChannelSettersClamp) {
    EXPECT_EQ(SetA(SetB(SetG(SetR({0.5f, 0.5f, 0.5f, 0.5f}, -0.2f), 0.25f), 7), 1.5f), Color(0, 0.25f, 1, 1));
}

TEST(ColorExtension, HsvGoesRoundTheWheelAndComesBackOpaque) {
    // Orange lies at 30 of 360 degrees, hence 1/12. Its alpha of 0.5 is there to be lost, as the
    // HSV setters return opaque colours.
    const Color orange(1, 0.5f, 0, 0.5f);
    EXPECT_FLOAT_EQ(GetH(orange), 1.0f / 12);
    EXPECT_EQ(SetH(orange, 0.5f), Color(0, 1, 1));
    // Hue wraps, so -0.25 is 0.75, or 270 degrees.
    EXPECT_EQ(SetH(orange, -0.25f), Color(0.5f, 0, 1));
    EXPECT_EQ(SetS(orange, 0), Color::White());
    EXPECT_EQ(SetV(Color::Red(), 2), Color(2, 0, 0));
    // Black has neither hue nor saturation, and dividing by its zero maximum would give NaN.
    EXPECT_EQ(GetH(Color::Black()) + GetS(Color::Black()), 0);

    // Steps of 15 degrees visit each of the six sectors of the wheel four times, borders included.
    for (int step = 0; step < 24; ++step) {
        const float hue = static_cast<float>(step) / 24;
        const Color color = SetHsv({}, hue, 0.6f, 0.8f);
        EXPECT_LT(Distance(Engine::Vector3(GetH(color), GetS(color), GetV(color)), {hue, 0.6f, 0.8f}), 1e-5f) << step;
    }
}

TEST(ColorExtension, NumbersAndTextsTruncateWithoutClamping) {
    // Channels are digits in base 255, and 65025 is 255 * 255. Half of 255 is cut to 127.
    EXPECT_EQ(GetRgbValue({1, 0.5f, 1}), 255 * 65025 + 127 * 255 + 255);
    EXPECT_EQ(GetHtmlRgba({1, 0.5f, 0, 0}), "#ff7f0000");
    // 1.5 gives 382, or 17e; -1 gives -255, printed as the 32-bit ffffff01; NaN gives 00.
    EXPECT_EQ(GetHtmlRgb({1.5f, -1, NAN}), "#17effffff0100");
}

TEST(ColorExtension, SetHtmlKeepsAlphaAndRefusesShortText) {
    // Each "#" is dropped wherever it stands and the digits after the first six are ignored, so
    // alpha stays at 0.2 * 255 = 51.
    EXPECT_EQ(ByteColor::From(SetHtml({0, 0, 0, 0.2f}, "#FF#8001cc")), (ByteColor{255, 128, 1, 51}));
    for (const char* text : {"#f80", "12345g", ""}) EXPECT_THROW((void)SetHtml({}, text), Core::FormatError) << text;
}

TEST(QuaternionExtension, PowersScaleTheAngleAndTheLength) {
    using namespace QuaternionExtension;
    const Quaternion turn = Quaternion::FromAxisAngle({0, 0.6f, 0.8f}, 40);
    // The length grows to 2 * 2 * 2 = 8 and the angle to 3 * 40 = 120 degrees.
    const Quaternion cubed = Pow(ScalarMultiply(turn, 2), 3);
    EXPECT_NEAR(Magnitude(cubed), 8, 1e-4);
    EXPECT_LT(Angle(cubed.Normalized(), turn * turn * turn), 0.1f);
    // The identity has no rotation axis, so normalising its vector part would divide by zero.
    EXPECT_EQ(Pow(Quaternion(), 0.5f), Quaternion());
    EXPECT_FLOAT_EQ(Exp({0, 0, 0, 2}).w, std::exp(2.0f));
    EXPECT_TRUE(std::isnan(Pow({0, 0, 0, 0}, 2).w));
}

TEST(RectExtension, GrowsBySizeOrByRectangleAndShrinksBack) {
    using namespace RectExtension;
    const Rect rect{1, 2, 10, 20};
    EXPECT_EQ(Expand(rect, 3), (Rect{-2, -1, 16, 26}));
    EXPECT_EQ(Reduce(Expand(rect, 3), 3), rect);
    // The rectangle is taken off field by field without a floor: 10 - 30 leaves a width of -20.
    EXPECT_EQ(Reduce(rect, Rect{1, 2, 30, 4}), (Rect{2, 4, -20, 16}));
}

TEST(VectorExtension, MeasuresToASegmentIn2DAndToALineIn3D) {
    using namespace Vector3Extension;
    const Vector3 point = SetX(SetY(SetZ({9, 9, 9}, 0), 4), 4);
    // The point is (4, 4, 0). The segment ends at (1, 0), so the distance is that of a 3-4-5
    // triangle; the line below runs on, which leaves only the height of 4.
    EXPECT_EQ(Vector2Extension::Distance2Line(point.XY(), {0, 0}, {1, 0}), 5);
    EXPECT_EQ(Distance2Line(point, {0, 0, 0}, {1, 0, 0}), 4);
}

}  // namespace
}  // namespace Tarn::Util
