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
    float WheelDistance() const override { return snapping ? cellLength : wheelStep; }

private:
    struct Cell {
        Ref<UiRect> rect;
        int index = 0;
    };

    Vector2 Axis() const { return vertical ? Vector2(0, 1) : Vector2(1, 0); }
    void SizeContent();
    void ShowCells();
    Cell* FindCell(int index);
    void Bind(int index);

    /// Stretches `rect` across its parent, and puts it that far along from the top or the left.
    void Lay(UiRect& rect, float start, float length) const;

    int cellCount_ = 0;
    bool laidOut_ = false;
    std::vector<Cell> cells_;
};

}  // namespace Engine
