/*
 * Captures a frame as a texture and lets tests look up, count and match its colours. The
 * constructor switches drawing on, steps the loop, reads the pixels back and then restores the
 * earlier drawing state; the other methods work on that picture alone.
 */
#include "support/screenshot.h"

#include "platform/core/file.h"
#include "platform/core/number.h"
#include "platform/render/graphics.h"
#include "platform/scene/loop.h"

namespace Testing {
namespace {

using namespace Engine;

// On a scale of 0 to 1, about 10 of 255 levels.
constexpr float kCountTolerance = 0.04F;

// Alpha plays no part in the comparison.
bool IsNear(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string ToText(Color color) {
    return testing::PrintToString(std::tuple(color.r, color.g, color.b));
}

MATCHER_P2(IsNearColor, expected, tolerance, (negation ? "does not look like " : "looks like ") + ToText(expected)) {
    *result_listener << "which is " << ToText(arg);
    return IsNear(arg, expected, tolerance);
}

}  // namespace

Screenshot::Screenshot() {
    // Must be read before StartDrawing, which lifts any suspension.
    const bool wasDrawing = Graphics::IsStarted() && !Graphics::IsSuspended();
    StartDrawing();
    Loop::Current().Step(0);
    picture_ = Graphics::ReadScreen();
    // Suspends drawing again unless it was on before, so a test that called StartDrawing keeps it.
    Graphics::SetSuspended(!wasDrawing);
}

void Screenshot::StartDrawing() {
    Graphics::StartOffscreen();
    Graphics::SetSuspended(false);
}

Color Screenshot::At(Vector2 point) const {
    // Picks the pixel that holds the point: (2.9, 0.5) reads pixel (2, 0).
    return At(Core::Number::Truncate(point.x), Core::Number::Truncate(point.y));
}

int Screenshot::Count(Color color) const {
    return Count(color, Rect::FromCorners({}, picture_->Size()));
}

int Screenshot::Count(Color color, Rect within) const {
    int count = 0;
    for (int y = 0; y < picture_->Height(); ++y) {
        for (int x = 0; x < picture_->Width(); ++x) {
            // A pixel belongs to the rectangle if its centre does: x from 0 to 2 takes in centres
            // 0.5 and 1.5, so two columns.
            const Vector2 center(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
            if (within.Contains(center) && IsNear(At(x, y), color, kCountTolerance)) ++count;
        }
    }
    return count;
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
    Core::File::WriteAtomic(path, picture_->EncodePng());
}

testing::Matcher<Color> LooksLike(Color color, float tolerance) {
    return IsNearColor(color, tolerance);
}

}  // namespace Testing
