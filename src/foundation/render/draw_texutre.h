#pragma once

#include <vector>

#include "platform/render/texture.h"

/// Draws into the pixels of a texture, without blending. What would fall outside it is left out. Main thread only.
///
/// Each call applies the texture when it ends. Between BenginDraw and EndDraw the calls ignore their `texture` and draw
/// into a copy of the batch's, which is written back and applied once.
namespace Tarn::Render::DrawTexutre {

using Engine::Color;
using Engine::Texture;
using Points = std::vector<Engine::Vector2>;

/// Whether applying a texture also gives it fresh mipmaps.
extern bool UpdateMinmap;

/// Opens a batch; with one open already it only logs an error. A batch on the same texture as the last goes on from the
/// last one's copy, and so does not see what was drawn in between.
void BenginDraw(Texture& texture);

/// Throws Core::InvalidOperationError, with `texture` untouched, unless a batch is open on it. A batch on another
/// texture then stays open; one whose texture was released or destroyed is closed.
void EndDraw(Texture& texture);

/// Frees the last batch's copy.
void Release();

void Clear(Texture& texture, Color color = Color::White());

/// A rectangle that starts left of or below the texture is moved into it, and then cut to what fits.
void DrawRectangle(Texture& texture, int x, int y, int width, int height, Color color, int border = 1);
void FillRectangle(Texture& texture, int x, int y, int width, int height, Color color);

/// The pixels nearer than `radius`, so a radius of 1 is the centre alone.
void DrawCircle(Texture& texture, int x, int y, int radius, Color color, int border = 1);
void FillCircle(Texture& texture, int x, int y, int radius, Color color);

/// Both ends are first moved into the texture. The right end is left out, or the upper one of a steep line.
/// `size` is the radius of the pen.
void DrawLine(Texture& texture, int x1, int y1, int x2, int y2, Color color, int size = 1);
void DrawPoint(Texture& texture, int x, int y, Color color, int size = 1);

/// Both draw only the closed outline, and nothing for fewer than three points.
void DrawPolygon(Texture& texture, Color color, const Points& points);
void FillPolygon(Texture& texture, Color color, const Points& points);

/// Has no effect.
void Fill(Texture& texture, int x, int y, Color color);

/// A smooth curve through the points. `accuracy`, from 0.01 to 1, is the share of the way from one point to the next
/// that is drawn as one straight line.
void DrawCurve(Texture& texture, Color color, float accuracy = 0.1F, int size = 1, const Points& vectors = {});

}  // namespace Tarn::Render::DrawTexutre
