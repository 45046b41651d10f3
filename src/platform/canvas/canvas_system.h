#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/canvas/ui_event.h"
#include "platform/core/event.h"

namespace Engine {

class UiGroup;
class RectClipper;

/// The service behind all canvases. It keeps one list of the graphics from back to front, which serves both drawing and
/// the pointer, and goes through the hierarchy again only after a change to it.
class CanvasSystem final : public Painter {
public:
    CanvasSystem();

    /// Something was switched on or off, moved in the hierarchy or given another sorting order.
    static void InvalidateOrder();
    static void InvalidateMeshes();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Brings the root canvases in line with the screen and their cameras.
    void FitScreen();

    /// Appends what is under the point, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits);

    void PaintThrough(const Camera& camera, FlatList& list) override;
    void PaintOverlay(FlatList& list) override;

    Core::Event<> onScreenResized;

private:
    static constexpr int kNone = -1;

    /// A canvas group or a clipper, in a chain that leads outward.
    template <class T>
    struct Link {
        const T* component = nullptr;
        int outer = kNone;
    };

    /// What an object takes over from those above it.
    struct Context {
        const Canvas* root = nullptr;
        SortingLayer layer;
        int order = 0;
        bool hasRaycaster = false;
        int group = kNone;
        int clipper = kNone;
    };

    struct Entry : Context {
        DrawOrder Order() const;

        Graphic* graphic = nullptr;
        std::size_t sequence = 0;
    };

    void Layout();
    void RefreshOrder();
    void Collect(const Transform& transform, Context context);
    bool Catches(const Entry& entry, Vector2 screenPoint) const;
    std::optional<Rect> ClipOf(const Entry& entry) const;
    void PaintEntries(const Camera* camera, FlatList& list);

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;
    std::vector<Entry> entries_;
    std::vector<Link<UiGroup>> groups_;
    std::vector<Link<RectClipper>> clippers_;
    Vector2 screenSize_;
    bool orderStale_ = true;
    bool meshesStale_ = true;
};

}  // namespace Engine
