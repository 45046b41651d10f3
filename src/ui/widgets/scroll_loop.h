#pragma once

#include "platform/canvas/scroll_view.h"
#include "platform/core/event.h"

/// A list that keeps only as many item objects as fit its view, and binds them to other indices as it scrolls: one line
/// a frame in either direction.
///
/// Items are placed from the origin of `gridRect`, which lies at its parent's origin when the list is at its start. So
/// give both their pivot at the top of a vertical list, or at the left of a horizontal one.
class ScrollLoop : public Engine::Behaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    /// Makes an item object show the item of that index. It may call InitChilds, as a list that loads more does.
    using UpdateAction = Core::Handler<int, Core::Ref<Engine::SceneObject>>;

    /// Sizes the content for `count` items and binds those in view. Objects of an earlier call are reused, or hidden.
    /// Does nothing without items or a template. Throws ArgumentError when a line would have no length.
    void InitChilds(int count, const Core::Ref<Engine::SceneObject>& itemTemplate, UpdateAction updateAction);

    /// Binds every item object anew, for the present position.
    void UpdateChilds();

    /// Centres the line `index / lineCount`, rounded up. Only a vertical list stays within its content.
    void SetIndex(int index);

    /// The first line in view and the last one kept, which may lie past the end, and whether a line is between them.
    int StartIndex() const;
    int EndIndex() const { return GetMaxIndex(StartIndex()); }
    bool IsInner(int index) const { return StartIndex() <= index && index <= EndIndex(); }

    int ItemCount() const { return itemCount; }

    /// The number of lines.
    int LineSize() const { return lineSize; }

    void OnFrame() override;

    static void Describe(Core::TypeBuilder<ScrollLoop>& type);

    Core::Ref<Engine::ScrollView> scrollRect;
    Core::Ref<Engine::UiRect> gridRect;  ///< The content. All its children count as item objects.
    Engine::Vector2 spacing;
    Axis axis = Axis::Horizontal;
    int lineCount = 1;  ///< Items to a line. Like the three above, it takes effect in InitChilds.

private:
    int GetMaxIndex(int minIndex) const;
    int GetChildIndex(const Engine::Transform& child) const;
    int KeptLines() const;
    float Along(Engine::Vector2 size) const { return isVertical ? size.y : size.x; }
    bool UpdateStartPos();
    bool UpdateEndPos();
    void MoveToEnd(Engine::Transform& child, int index);
    void MoveToBegin(Engine::Transform& child, int index);
    void SetItemPos(Engine::Transform& item, int index);

    Core::Ref<Engine::SceneObject> template_;
    int itemCount = 0;
    int lineSize = 0;
    int columns_ = 1;
    Engine::Vector2 itemSize;  ///< With the spacing.
    float scrollRectSize = 0;
    bool isVertical = false;
    int oneLineCacheCount = 0;  ///< Lines kept.
    int totleCacheCount = 0;    ///< Items kept: the first children of the content, in order of their indices.
    UpdateAction action;
    unsigned rebinds_ = 0;  ///< Counts UpdateChilds. One that `action` sets off finishes the line that was moving.
};

void Describe(Core::TypeBuilder<ScrollLoop::Axis>& type);

/// Shows an arrow at each end of a ScrollLoop while there is more to see that way.
class ScrollLoopArrow : public Engine::Behaviour {
public:
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<ScrollLoopArrow>& type);

    Core::Ref<ScrollLoop> scrollLoop;
    Core::Ref<Engine::SceneObject> left;  ///< Toward the start.
    Core::Ref<Engine::SceneObject> right;

private:
    void UpdateStartIndex();
    void UpdateEndIndex();

    int start_index = -1;
    int end_index = -1;
    int lineSize_ = 0;  ///< What `end_index` was compared with.
};
