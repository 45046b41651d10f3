#pragma once

#include <vector>

#include "platform/canvas/scroll_view.h"

namespace Engine {

/// A scroll view over a row or column of equal cells, of which only those in sight exist. It runs downward if
/// `vertical` is set, else rightward.
class RecyclingScroller : public ScrollView {
public:
    RecyclingScroller() { horizontal = false; }

    int CellCount() const { return cellCount_; }

    /// Sizes the content, and has every cell in sight bound again.
    void SetCellCount(int count);

    void OnActivate() override;
    void OnLateFrame() override;

    static void Describe(Core::TypeBuilder<RecyclingScroller>& type);

    Ref<UiRect> cellTemplate;
    float cellLength = 100;  ///< Canvas units along the direction of scrolling.

    /// While set, a view that is not being dragged and has slowed down glides on until a cell starts at its edge.
    bool snapping = false;

    /// A cell object now stands for the item of that index.
    BoundEvent<Ref<SceneObject>, int> onBindCell;

protected:
    Vector2 RestingPlace(Vector2 scrolled) const override;

private:
    struct Cell {
        Ref<UiRect> rect;
        int index = -1;
    };

    void SizeContent();
    void ShowCells();
    void Bind(Cell& cell, int index);

    int cellCount_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace Engine
