#include "foundation/util/ui_rect_extension.h"

namespace Tarn::Util::UiRectExtension {

Vector2 GetSize(const UiRect& rect) {
    return rect.Size();
}

void SetWidth(UiRect& rect, float width) {
    rect.SetWidth(width);
}

void SetHeight(UiRect& rect, float height) {
    rect.SetHeight(height);
}

void SetSize(UiRect& rect, float width, float height) {
    rect.SetSize({width, height});
}

void SetSize(UiRect& rect, Vector2 size) {
    rect.SetSize(size);
}

std::array<Vector3, 4> GetCorners(const UiRect& rect, bool isWorldSpace) {
    return isWorldSpace ? rect.WorldCorners() : rect.LocalCorners();
}

Vector3 GetLeftBottonCorner(const UiRect& rect, bool isWorldSpace) {
    return GetCorners(rect, isWorldSpace)[0];
}

Vector3 GetLeftTopCorner(const UiRect& rect, bool isWorldSpace) {
    return GetCorners(rect, isWorldSpace)[1];
}

Vector3 GetRightTopCorner(const UiRect& rect, bool isWorldSpace) {
    return GetCorners(rect, isWorldSpace)[2];
}

Vector3 GetRightBottonCorner(const UiRect& rect, bool isWorldSpace) {
    return GetCorners(rect, isWorldSpace)[3];
}

}  // namespace Tarn::Util::UiRectExtension
