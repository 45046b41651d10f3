/*
 * Shows a long list with just enough cell objects to fill the view. SizeContent gives the content
 * the length of all cells, and after each frame's scrolling ShowCells frees the cells that went
 * out of sight and binds them to the indices that came in. Listeners of onBindCell fill a cell,
 * and may change the count while doing so.
 */
#include "platform/canvas/recycling_scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/number.h"

namespace Engine {
namespace {

constexpr int kUnbound = -1;

/// Cells shorter than this would fill the view with objects.
constexpr float kShortestCell = 1;

}  // namespace

void RecyclingScroller::SetCellCount(int count) {
    cellCount_ = std::max(0, count);
    if (!IsActive()) return;
    for (Cell& cell : cells_) cell.index = kUnbound;
    SizeContent();
    // Once the content has its new length, this brings the position back into range if the list
    // became shorter.
    ScrollTo(Scrolled());
    ShowCells();
}

void RecyclingScroller::OnActivate() {
    ScrollView::OnActivate();
    if (cellTemplate && !cellTemplate->Owner().IsDormant()) cellTemplate->Owner().SetActive(false);
    for (Cell& cell : cells_) cell.index = kUnbound;
    SizeContent();
}

void RecyclingScroller::OnLateFrame() {
    ScrollView::OnLateFrame();
    ShowCells();
}

Vector2 RecyclingScroller::RestingPlace(Vector2 scrolled) const {
    const Vector2 free = ScrollView::RestingPlace(scrolled);
    // Written as a negation so that a NaN length is turned away too.
    if (!snapping || !(cellLength >= kShortestCell)) return free;

    // The far end is a place to rest as well, or the last cell might never be seen whole.
    const float along = Dot(free, Axis());
    const float before = std::floor(along / cellLength) * cellLength;
    const float after = std::min(before + cellLength, Dot(ScrollRange(), Axis()));
    // With cells of 100 and a range of 250, 120 rests at 100, whereas 230 lies between 200 and the
    // end at 250 and rests at 250. Halfway goes to the later place.
    return free + Axis() * ((along - before < after - along ? before : after) - along);
}

void RecyclingScroller::SizeContent() {
    if (!content) return;
    // The first time, the content's offset is not yet a scrolled distance, so the list starts at
    // 0. Later calls keep the place.
    const float scrolled = std::exchange(laidOut_, true) ? Dot(Scrolled(), Axis()) : 0;
    Lay(*content, -scrolled, static_cast<float>(cellCount_) * cellLength);
}

void RecyclingScroller::ShowCells() {
    if (!View() || !cellTemplate || !(cellLength >= kShortestCell)) return;
    const float start = Dot(Scrolled(), Axis()) / cellLength;
    const float end = start + Dot(View()->Size(), Axis()) / cellLength;
    // Scrolled by 250 in a view of 300 with cells of 100, the view spans 2.5 to 5.5, so first is 2
    // and last, which is exclusive, is 6.
    const int first = Clamp(Core::Number::Saturate(std::floor(start)), 0, cellCount_);
    const int last = Clamp(Core::Number::Saturate(std::ceil(end)), 0, cellCount_);

    std::erase_if(cells_, [](const Cell& cell) { return !cell.rect; });
    for (Cell& cell : cells_) {
        if (cell.index < first || cell.index >= last) cell.index = kUnbound;
    }
    // The count is read anew each time, since a listener may have lowered it.
    for (int index = first; index < std::min(last, cellCount_); ++index) {
        if (!FindCell(index)) Bind(index);
    }
    // Switched off only now, so that a cell which was bound again stays active throughout.
    for (const Cell& cell : cells_) {
        if (cell.rect && cell.index == kUnbound) cell.rect->Owner().SetActive(false);
    }
}

RecyclingScroller::Cell* RecyclingScroller::FindCell(int index) {
    const auto found =
        std::find_if(cells_.begin(), cells_.end(), [&](const Cell& cell) { return cell.index == index; });
    return found == cells_.end() ? nullptr : &*found;
}

void RecyclingScroller::Bind(int index) {
    if (!FindCell(kUnbound)) cells_.push_back({Clone(cellTemplate, content->GetTransform()), kUnbound});
    Cell& cell = *FindCell(kUnbound);
    cell.index = index;
    // A copy, because activation or a listener may lead to more cells being added, which can move
    // the elements of the vector.
    const Ref<UiRect> rect = cell.rect;
    Lay(*rect, static_cast<float>(index) * cellLength, cellLength);
    rect->Owner().SetActive(true);
    onBindCell.Raise(rect->Owner(), index);
}

void RecyclingScroller::Lay(UiRect& rect, float start, float length) const {
    rect.SetAnchorMin(vertical ? Vector2(0, 1) : Vector2(0, 0));
    rect.SetAnchorMax(vertical ? Vector2(1, 1) : Vector2(0, 1));
    rect.SetExtraSize(Axis() * length);
    // The offset places the pivot. For start 300, length 100 and a pivot in the middle it is -350
    // downward, or 350 rightward.
    rect.SetOffset(vertical ? Vector2(0, -start - length * (1 - rect.Pivot().y))
                            : Vector2(start + length * rect.Pivot().x, 0));
}

void RecyclingScroller::Describe(Core::TypeBuilder<RecyclingScroller>& type) {
    type.Name("Engine.RecyclingScroller").Base<ScrollView>();
    type.Field("cellTemplate", &RecyclingScroller::cellTemplate).Field("cellLength", &RecyclingScroller::cellLength);
    type.Property("cellCount", &RecyclingScroller::CellCount, &RecyclingScroller::SetCellCount);
    type.Field("snapping", &RecyclingScroller::snapping).Field("onBindCell", &RecyclingScroller::onBindCell);
}
REGISTER_TYPE(RecyclingScroller);

}  // namespace Engine
