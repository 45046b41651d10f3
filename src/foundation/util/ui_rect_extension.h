#pragma once

#include <array>

#include "platform/canvas/ui_rect.h"

/// The size and the corners of a UI rectangle. Resizing keeps the anchors.
namespace Tarn::Util::UiRectExtension {

using Engine::UiRect;
using Engine::Vector2;
using Engine::Vector3;

Vector2 GetSize(const UiRect& rect);
void SetWidth(UiRect& rect, float width);
void SetHeight(UiRect& rect, float height);
void SetSize(UiRect& rect, float width, float height);
void SetSize(UiRect& rect, Vector2 size);

/// Bottom left, top left, top right, bottom right: in the world, or in the rectangle's own space.
std::array<Vector3, 4> GetCorners(const UiRect& rect, bool isWorldSpace = true);
Vector3 GetLeftBottonCorner(const UiRect& rect, bool isWorldSpace = true);
Vector3 GetLeftTopCorner(const UiRect& rect, bool isWorldSpace = true);
Vector3 GetRightTopCorner(const UiRect& rect, bool isWorldSpace = true);
Vector3 GetRightBottonCorner(const UiRect& rect, bool isWorldSpace = true);

}  // namespace Tarn::Util::UiRectExtension
