/*
 * Draws shapes by writing colours into a texture's pixels or, while a batch is open, into a copy
 * in memory. Shapes build on one another: curves and polygons become lines, lines become single
 * pixels or stamped circles, and circles end in DrawRing. Limits, SetPixel, SetPixels and Apply
 * choose between texture and copy, so the shapes themselves need not know of batches. All callers
 * share one batch, which BenginDraw opens and EndDraw closes with the same texture.
 */
#include "foundation/render/draw_texutre.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/number.h"

namespace Tarn::Render::DrawTexutre {

bool UpdateMinmap = false;

namespace {

using Core::Number::Saturate;
using Engine::ByteColor;
using Engine::Clamp;
using Engine::Vector2;

constexpr float kFinestAccuracy = 0.01F;

/// The open batch, or what is kept of the last.
struct Batch {
    Core::Ref<Engine::Texture> Texture;
    int Width = 0;
    int Height = 0;
    std::vector<ByteColor> DrawColors;  ///< Filled rectangles are laid out here, then copied over by rows.
    std::vector<ByteColor> TargetColors;
};

Batch batch;
// Separate from `batch`, whose copy outlives EndDraw; this flag alone tells whether drawing goes
// to the copy.
bool BatchDraw = false;

struct Pixel {
    int x;
    int y;
};

struct Block {
    int x;
    int y;
    int width;
    int height;
};

/// Truncates, where ByteColor::From rounds.
ByteColor ToByteColor(Color color) {
    const auto channel = [](float value) { return Saturate<std::uint8_t>(value * 255); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// The first column and row that lie outside.
Pixel Limits(const Texture& texture) {
    return BatchDraw ? Pixel{batch.Width, batch.Height} : Pixel{texture.Width(), texture.Height()};
}

bool CheckIndexOutOfRange(const Texture& texture, int x, int y) {
    const Pixel limits = Limits(texture);
    return x < 0 || y < 0 || x >= limits.x || y >= limits.y;
}

// The upper bound is the limit itself and not the last index, because DrawRing uses the result as
// an exclusive end. SetPixel therefore still has to check its position.
Pixel ClampIndexInRange(const Texture& texture, Pixel pixel) {
    const Pixel limits = Limits(texture);
    return {Clamp(pixel.x, 0, limits.x), Clamp(pixel.y, 0, limits.y)};
}

Block ClampIndexInRange(const Texture& texture, Block block) {
    const Pixel limits = Limits(texture);
    const auto [x, y] = ClampIndexInRange(texture, Pixel{block.x, block.y});
    // The size is cut after the corner has moved. On a width of 100, x 90 with width 20 keeps 10
    // columns, while x -5 with width 20 becomes x 0 and keeps all 20.
    return {x, y, Clamp(block.width, 0, limits.x - x), Clamp(block.height, 0, limits.y - y)};
}

void SetPixel(Texture& texture, int x, int y, ByteColor color) {
    if (CheckIndexOutOfRange(texture, x, y)) return;
    if (BatchDraw) {
        batch.TargetColors[x + y * batch.Width] = color;
    } else {
        texture.SetPixel(x, y, color);
    }
}

/// `block` has been clamped.
void SetPixels(Texture& texture, Block block, ByteColor color) {
    const std::span<ByteColor> pixels = BatchDraw ? batch.DrawColors : texture.Pixels();
    for (int y = block.y; y < block.y + block.height; ++y) {
        // Rows lie one after another, so column 2 of row 3 on a width of 10 is index 32.
        const int start = block.x + y * Limits(texture).x;
        const std::span<ByteColor> row = pixels.subspan(start, block.width);
        std::ranges::fill(row, color);
        if (BatchDraw) std::ranges::copy(row, batch.TargetColors.begin() + start);
    }
}

// Does nothing during a batch, so shapes made of other shapes cost a single apply, in EndDraw.
// Outside a batch each inner shape applies the texture as well.
void Apply(Texture& texture) {
    if (BatchDraw) return;
    if (UpdateMinmap) texture.mipmaps = true;
    texture.Apply();
}

// In 64 bits, since the square of 46341 no longer fits an int.
std::int64_t Square(std::int64_t number) {
    return number * number;
}

std::int64_t DistanceSquare(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return Square(x2 - x1) + Square(y2 - y1);
}

/// Walks only the part that lies on the texture, however large the ring is.
void DrawRing(Texture& texture, Pixel center, int radius, int innerRadius, Color color) {
    const auto corner = [&](double reach) {
        // The sum is made in double, because centre plus radius could overflow an int.
        return ClampIndexInRange(texture, Pixel{Saturate(center.x + reach), Saturate(center.y + reach)});
    };
    const Pixel from = corner(-radius);
    const Pixel to = corner(radius);
    const ByteColor ink = ToByteColor(color);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const std::int64_t distance = DistanceSquare(center.x, center.y, x, y);
            // The inner bound counts and the outer does not. Radius 2 accepts squared distances
            // below 4, which is a block of 3 by 3 pixels; this is also why the loops may stop
            // short of `to`.
            if (distance >= Square(innerRadius) && distance < Square(radius)) SetPixel(texture, x, y, ink);
        }
    }
    Apply(texture);
}

/// Calls `plot(x, y)` for each column from the left end up to, but without, the right one.
template <class Plot>
void WalkAlongX(Pixel from, Pixel to, Plot plot) {
    // Keeps the slope from dividing by zero; a line without length draws nothing.
    if (to.x == from.x) return;
    if (to.x < from.x) std::swap(from, to);
    // From (0, 0) to (4, 2) the slope is 0.5, and the points are (0, 0), (1, 0), (2, 1) and (3,
    // 1).
    const float slope = static_cast<float>(to.y - from.y) / static_cast<float>(to.x - from.x);
    for (int k = 0; from.x + k < to.x; ++k) {
        plot(from.x + k, static_cast<int>(static_cast<float>(from.y) + slope * static_cast<float>(k)));
    }
}

void Connect(Texture& texture, Vector2 from, Vector2 to, Color color, int size) {
    DrawLine(texture, Saturate(from.x), Saturate(from.y), Saturate(to.x), Saturate(to.y), color, size);
}

/// The uniform spline that runs from p1 at 0 to p2 at 1.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    // The coefficients of t, t² and t³. They add up to p2 - p1, so the curve meets p2 at 1, and
    // the tangent at each end is half the way between its neighbours.
    const Vector2 a = 0.5F * (p2 - p0);
    const Vector2 b = 3 * (p2 - p1) - 0.5F * (p3 - p1) - (p2 - p0);
    const Vector2 c = -2 * (p2 - p1) + 0.5F * (p3 - p1) + 0.5F * (p2 - p0);
    return p1 + a * t + b * (t * t) + c * (t * t * t);
}

/// A point of the curve between `index` and the next. At either end the missing neighbour lies straight ahead.
Vector2 CaculateCurrentValue(const Points& vectors, std::size_t index, float factor) {
    const Vector2 p1 = vectors[index];
    const Vector2 p2 = vectors[index + 1];
    // Needs a point after `index`. With p1 (2, 2) and p2 (5, 3) at the start, the made-up
    // neighbour is (-1, 1).
    const Vector2 p0 = index > 0 ? vectors[index - 1] : 2 * p1 - p2;
    const Vector2 p3 = index + 2 < vectors.size() ? vectors[index + 2] : 2 * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, factor);
}

}  // namespace

void BenginDraw(Texture& texture) {
    if (BatchDraw) return Core::Log::Error("Batch draw not end");
    if (batch.Texture != &texture) {
        const std::span<const ByteColor> pixels = texture.Pixels();
        batch = {texture,
                 texture.Width(),
                 texture.Height(),
                 std::vector<ByteColor>(pixels.size()),
                 {pixels.begin(), pixels.end()}};
    }
    BatchDraw = true;
}

void EndDraw(Texture& texture) {
    // Nothing could ever end a batch that has lost its texture.
    if (!batch.Texture) BatchDraw = false;
    if (!BatchDraw || batch.Texture != &texture) throw Core::InvalidOperationError("No batch is open on this texture.");
    // Must be cleared before Apply, which returns early while a batch is open.
    BatchDraw = false;
    std::ranges::copy(batch.TargetColors, texture.Pixels().begin());
    Apply(texture);
}

void Release() {
    // During an open batch this leaves limits of 0 by 0, so nothing more is drawn, and the next
    // EndDraw closes the batch and throws.
    batch = {};
}

void Clear(Texture& texture, Color color) {
    const Pixel limits = Limits(texture);
    FillRectangle(texture, 0, 0, limits.x, limits.y, color);
}

void DrawRectangle(Texture& texture, int x, int y, int width, int height, Color color, int border) {
    if (border <= 0) return;
    const Block block = ClampIndexInRange(texture, {x, y, width, height});
    const ByteColor ink = ToByteColor(color);
    for (int j = 0; j < block.height; ++j) {
        for (int i = 0; i < block.width; ++i) {
            // Distance to the nearest edge of the clamped block, so a rectangle cut by the texture
            // still gets a border along the cut. A block of 4 by 3 with border 1 leaves two pixels
            // blank.
            const int fromEdge = std::min({i, j, block.width - 1 - i, block.height - 1 - j});
            if (fromEdge < border) SetPixel(texture, block.x + i, block.y + j, ink);
        }
    }
    Apply(texture);
}

void FillRectangle(Texture& texture, int x, int y, int width, int height, Color color) {
    SetPixels(texture, ClampIndexInRange(texture, {x, y, width, height}), ToByteColor(color));
    Apply(texture);
}

void DrawCircle(Texture& texture, int x, int y, int radius, Color color, int border) {
    // Radius 5 with border 2 fills squared distances from 9 up to, but without, 25.
    if (radius > 0 && border > 0) DrawRing(texture, {x, y}, radius, radius - border, color);
}

void FillCircle(Texture& texture, int x, int y, int radius, Color color) {
    if (radius > 0) DrawRing(texture, {x, y}, radius, 0, color);
}

void DrawLine(Texture& texture, int x1, int y1, int x2, int y2, Color color, int size) {
    const Pixel from = ClampIndexInRange(texture, Pixel{x1, y1});
    const Pixel to = ClampIndexInRange(texture, Pixel{x2, y2});
    const auto plot = [&](int x, int y) {
        if (size == 1) {
            SetPixel(texture, x, y, ToByteColor(color));
        } else {
            FillCircle(texture, x, y, size, color);
        }
    };
    // Steps along the longer axis, so that the line has no gaps. A steep line is walked with x and
    // y exchanged, and the lambda exchanges them back.
    if (std::abs(to.y - from.y) > std::abs(to.x - from.x)) {
        WalkAlongX({from.y, from.x}, {to.y, to.x}, [&](int y, int x) { plot(x, y); });
    } else {
        WalkAlongX(from, to, plot);
    }
    Apply(texture);
}

void DrawPoint(Texture& texture, int x, int y, Color color, int size) {
    // A centre outside draws nothing, even where the circle would reach into the texture.
    if (!CheckIndexOutOfRange(texture, x, y)) FillCircle(texture, x, y, size, color);
}

void DrawPolygon(Texture& texture, Color color, const Points& points) {
    if (points.size() < 3) return;
    // The modulo closes the outline: three points give the pairs 0-1, 1-2 and 2-0.
    for (std::size_t i = 0; i < points.size(); ++i)
        Connect(texture, points[i], points[(i + 1) % points.size()], color, 1);
    Apply(texture);
}

void FillPolygon(Texture& texture, Color color, const Points& points) {
    DrawPolygon(texture, color, points);
}

void Fill(Texture& /*texture*/, int /*x*/, int /*y*/, Color /*color*/) {}

void DrawCurve(Texture& texture, Color color, float accuracy, int size, const Points& vectors) {
    if (vectors.size() < 2) return;
    // A step of zero would never end the loop below. fmax and fmin pass over a NaN, which thus
    // becomes the finest accuracy.
    const float step = std::fmin(std::fmax(accuracy, kFinestAccuracy), 1.0F);
    for (std::size_t index = 0; index + 1 < vectors.size(); ++index) {
        for (float t = 0; t <= 1; t += step) {
            // The cap makes the last piece end on the next point: a step of 0.4 gives ends at 0.4,
            // 0.8 and 1.
            const Vector2 to = CaculateCurrentValue(vectors, index, std::min(t + step, 1.0F));
            Connect(texture, CaculateCurrentValue(vectors, index, t), to, color, size);
        }
    }
    Apply(texture);
}

}  // namespace Tarn::Render::DrawTexutre
