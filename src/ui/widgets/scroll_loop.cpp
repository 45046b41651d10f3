/*
 * Shows a long list or grid with just enough objects to cover the view, reusing them as it
 * scrolls. InitChilds measures the layout and has to run first, as the other steps do nothing
 * while the item count is zero. UpdateChilds binds all the objects afresh, while OnFrame moves one
 * line of them at a time from one end to the other. Both rely on the order of the grid's children
 * matching the order of the items. ScrollLoopArrow reads the resulting line indexes to show or
 * hide its two arrows.
 */
#include "ui/widgets/scroll_loop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/util/transform_extension.h"
#include "platform/core/number.h"

using Core::Number::Saturate;
using Engine::Transform;
using Engine::Vector2;

namespace {

// 7 items in lines of 3 need 3 lines, and 6 need 2. A negative count above minus the divisor gives
// 0.
int DivideRoundingUp(int count, int divisor) {
    return count / divisor + (count % divisor > 0 ? 1 : 0);
}

}  // namespace

void ScrollLoop::InitChilds(int count, const Core::Ref<Engine::SceneObject>& itemTemplate, UpdateAction updateAction) {
    if (count <= 0 || !itemTemplate) return;
    const Vector2 size = itemTemplate->GetComponent<Engine::UiRect>()->ExtraSize() + spacing;
    const bool vertical = axis == Axis::Vertical;
    // Written as a negation so that NaN is refused too. No field has been changed yet, so the list
    // in use survives the throw.
    if (!((vertical ? size.y : size.x) > 0)) throw Core::ArgumentError("The items of a ScrollLoop need a length");

    // The axis and, below, the line count are copied, so a change to either field takes effect
    // with the next InitChilds.
    isVertical = vertical;
    itemSize = size;
    scrollRectSize = Along(scrollRect->GetUiRect().Size());
    template_ = itemTemplate;
    itemCount = count;
    action = std::move(updateAction);
    columns_ = lineCount = std::max(lineCount, 1);
    lineSize = DivideRoundingUp(count, columns_);

    // The last line has no spacing after it: 10 lines of 40 with a spacing of 10 come to 500 - 10
    // = 490.
    const float length = Along(itemSize) * lineSize - Along(spacing);
    gridRect->SetExtraSize(isVertical ? Vector2(itemSize.x * columns_, length)
                                      : Vector2(length, itemSize.y * columns_));
    // The extra line covers a view that starts partway through one: a view of 220 with lines of 50
    // gives 5 + 1 = 6.
    oneLineCacheCount = std::max(Saturate(std::ceil(scrollRectSize / Along(itemSize)) + 1), 1);
    // Multiplied as double, since the product of two ints could overflow.
    totleCacheCount = std::min(Saturate(static_cast<double>(columns_) * oneLineCacheCount), count);
    UpdateChilds();
}

void ScrollLoop::UpdateChilds() {
    if (itemCount == 0) return;
    // `action` may call back into this class and bind everything anew. The changed number then
    // ends the loop here, whose indexes are out of date.
    const unsigned rebinds = ++rebinds_;
    Transform& grid = gridRect->GetTransform();
    const int first = std::min(StartIndex(), lineSize - KeptLines()) * columns_;
    for (int k = 0; k < totleCacheCount && rebinds == rebinds_; ++k) {
        if (k >= grid.ChildCount()) Engine::Clone(template_, grid);
        SetItemPos(grid.Child(k), first + k);
    }
    // Objects left over from a longer list stay in the grid, switched off, for later use.
    for (int k = totleCacheCount; k < grid.ChildCount(); ++k) grid.Child(k).Owner().SetActive(false);
}

void ScrollLoop::SetIndex(int index) {
    if (itemCount == 0) return;
    const float line = DivideRoundingUp(index, columns_);
    const float scrolled = Along(itemSize) * (line + 0.5F) - scrollRectSize / 2;
    Transform& grid = gridRect->GetTransform();
    if (isVertical) {
        const float range = std::max(itemSize.y * lineSize - scrollRectSize, 0.0F);
        Tarn::Util::TransformExtension::SetLocalPositionY(grid, Engine::Clamp(scrolled, 0.0F, range));
    } else {
        // The grid moves left as the list advances, hence the sign, which StartIndex turns round
        // again.
        Tarn::Util::TransformExtension::SetLocalPositionX(grid, -scrolled);
    }
    // Binds the new place at once; OnFrame would get there line by line.
    UpdateChilds();
}

int ScrollLoop::StartIndex() const {
    if (itemCount == 0) return 0;
    const Engine::Vector3 position = gridRect->GetTransform().LocalPosition();
    return std::clamp(Saturate(Along({-position.x, position.y}) / Along(itemSize)), 0, lineSize);
}

void ScrollLoop::OnFrame() {
    if (itemCount == 0) return;
    UpdateStartPos();
    UpdateEndPos();
}

int ScrollLoop::GetMaxIndex(int minIndex) const {
    return Saturate(static_cast<double>(minIndex) + oneLineCacheCount - 1);
}

int ScrollLoop::GetChildIndex(const Transform& child) const {
    const Engine::Vector3 position = child.LocalPosition();
    return Saturate(Along({position.x, -position.y}) / Along(itemSize));
}

int ScrollLoop::KeptLines() const {
    return std::min(oneLineCacheCount, lineSize);
}

bool ScrollLoop::UpdateStartPos() {
    Transform& grid = gridRect->GetTransform();
    const int line = GetChildIndex(grid.Child(0));
    if (line >= StartIndex()) return false;
    // There is a further line to show only if the list has more lines than are kept. In that case
    // the objects make up whole lines, so moving `columns_` of them shifts the grid by exactly
    // one.
    if (line < lineSize - KeptLines()) {
        const int first = (line + KeptLines()) * columns_;
        const unsigned rebinds = rebinds_;
        for (int column = 0; column < columns_ && rebinds == rebinds_; ++column) {
            MoveToEnd(grid.Child(0), first + column);
        }
    }
    return true;
}

bool ScrollLoop::UpdateEndPos() {
    Transform& grid = gridRect->GetTransform();

    // The start of the last line, since a short line does not place the rest of its objects.
    const int line = GetChildIndex(grid.Child((KeptLines() - 1) * columns_));
    if (line <= EndIndex()) return false;
    if (line >= KeptLines()) {
        const int first = (line - KeptLines()) * columns_;
        const unsigned rebinds = rebinds_;
        // Runs backwards because each object goes to the very front: placing 5, 4, then 3 leaves
        // them as 3, 4, 5.
        for (int column = columns_ - 1; column >= 0 && rebinds == rebinds_; --column) {
            MoveToBegin(grid.Child(totleCacheCount - 1), first + column);
        }
    }
    return true;
}

void ScrollLoop::MoveToEnd(Transform& child, int index) {
    // The place after the last object in use, not after the last child, as switched-off leftovers
    // may follow.
    child.SetPlaceInParent(totleCacheCount - 1);
    SetItemPos(child, index);
}

void ScrollLoop::MoveToBegin(Transform& child, int index) {
    child.SetPlaceInParent(0);
    SetItemPos(child, index);
}

void ScrollLoop::SetItemPos(Transform& item, int index) {
    item.Owner().SetActive(index < itemCount);
    // An object past the last item keeps its old position and name, so its position says nothing
    // about its line.
    if (index >= itemCount) return;

    const int line = index / columns_;
    const float along = line + 0.5F;
    const float across = index % columns_;
    const Vector2 cell = isVertical ? Vector2(across, -along) : Vector2(along, -across);
    item.SetLocalPosition(Engine::Vector3(cell * itemSize));
    item.Owner().SetName("item" + std::to_string(index));
    // Called last, when the object is placed and named, since it may bind the list again.
    action(index, item.Owner());
}

void ScrollLoop::Describe(Core::TypeBuilder<ScrollLoop>& type) {
    type.Name("ScrollLoop").Base<Behaviour>();
    type.Field("scrollRect", &ScrollLoop::scrollRect).Field("gridRect", &ScrollLoop::gridRect);
    type.Field("spacing", &ScrollLoop::spacing).Field("axis", &ScrollLoop::axis);
    type.Field("lineCount", &ScrollLoop::lineCount);
    type.Method("UpdateChilds", &ScrollLoop::UpdateChilds).Method("SetIndex", &ScrollLoop::SetIndex, {"index"});
}
REGISTER_TYPE(ScrollLoop);

void Describe(Core::TypeBuilder<ScrollLoop::Axis>& type) {
    using enum ScrollLoop::Axis;
    type.Name("ScrollLoop.Axis").Enumerators({{"Horizontal", Horizontal}, {"Vertical", Vertical}});
}

void ScrollLoopArrow::OnFrame() {
    if (!scrollLoop || scrollLoop->ItemCount() == 0) return;
    UpdateStartIndex();
    UpdateEndIndex();
}

void ScrollLoopArrow::UpdateStartIndex() {
    if (start_index == scrollLoop->StartIndex()) return;
    start_index = scrollLoop->StartIndex();
    left->SetActive(start_index > 0);
}

void ScrollLoopArrow::UpdateEndIndex() {
    // A new InitChilds can change the number of lines while the end index stays the same, so both
    // are compared.
    if (end_index == scrollLoop->EndIndex() && lineSize_ == scrollLoop->LineSize()) return;
    end_index = scrollLoop->EndIndex();
    lineSize_ = scrollLoop->LineSize();
    right->SetActive(end_index < lineSize_);
}

void ScrollLoopArrow::Describe(Core::TypeBuilder<ScrollLoopArrow>& type) {
    type.Name("ScrollLoopArrow").Base<Behaviour>();
    type.Field("scrollLoop", &ScrollLoopArrow::scrollLoop);
    type.Field("left", &ScrollLoopArrow::left).Field("right", &ScrollLoopArrow::right);
}
REGISTER_TYPE(ScrollLoopArrow);
