/*
 * Puts child i at x = value·i with y and z zeroed, so a spacing of 2 gives 0, 2, 4; a spacing that
 * starts at 0 moves nothing.
 */
#include "foundation/components/grid_tool.h"

void GridTool::OnFrame() {
    if (value == lastValue) return;
    lastValue = value;
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        GetTransform().Child(index).SetLocalPosition({value * static_cast<float>(index), 0, 0});
    }
}

void GridTool::Describe(Core::TypeBuilder<GridTool>& type) {
    type.Name("GridTool").Base<Behaviour>().Field("value", &GridTool::value);
}
REGISTER_TYPE(GridTool);
