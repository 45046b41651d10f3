#pragma once

#include <memory>
#include <vector>

#include <imgui.h>

#include "platform/gui/gui_behaviour.h"
#include "platform/input/input.h"
#include "platform/render/text/text_layout.h"

namespace Engine::Gui {

inline ImVec2 ToIm(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromIm(ImVec2 v) {
    return {v.x, v.y};
}

/// An open window, scroll view or group.
struct Container {
    enum class Kind { Window, ScrollView, Horizontal, Vertical };

    Kind kind = Kind::Window;
    GuiStyle style = GuiStyle::Plain;
    Vector2 corner;
    Vector2 leastSize;
    float right = 0;  ///< Where its lines wrap.
    int elements = 0;
    bool occupied = false;  ///< By an element or a space.
};

/// A text set at the origin, kept from frame to frame so that an unchanged one is not set again.
struct Caption {
    std::string text;
    GuiTextStyle style;
    float wrapWidth = 0;
    float pixelsPerUnit = 0;
    TextLayout layout;
};

/// What one behaviour draws on. Each has a Dear ImGui context of its own, and so its own scale.
///
/// Dear ImGui does the windows, the scrolling and the pointer. The text is ours: its atlas takes glyphs as they come,
/// where Dear ImGui would have to bake all of Chinese in advance, for each size.
class Surface {
public:
    /// The one whose behaviour is being called. Throws InvalidOperationError when there is none.
    static Surface& Current();

    void Run(GuiBehaviour& behaviour);
    void Paint(FlatList& list);
    std::span<const GuiText> ShownTexts() const { return std::span(shown_).first(shownCount_); }

    bool Covers(Vector2 screenPoint) const;

    void SetScale(Vector2 scale);
    void NoteWindow(Vector2 topLeft, Vector2 size) { windows_.push_back(ToScreen(topLeft, topLeft + size)); }

    /// The innermost container. The first call of a frame begins it, with a bare window of the screen's size.
    Container& Top();
    void Push(const Container& container) { containers_.push_back(container); }

    /// Takes the innermost container off, and throws unless it is of that kind.
    Container Pop(Container::Kind kind);

    /// A `wrapWidth` of zero leaves the lines whole. The result is valid until the next call.
    const Caption& Set(std::string_view text, const GuiTextStyle& style, float wrapWidth = 0);
    void Draw(const Caption& caption, Vector2 topLeft);

private:
    void BeginFrame();
    void EndFrame();
    void FeedPointer(ImGuiIO& io);
    Rect ToScreen(Vector2 topLeft, Vector2 bottomRight) const;

    std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context_{nullptr, &ImGui::DestroyContext};
    const ImDrawData* drawn_ = nullptr;
    Vector2 scale_{1, 1};
    std::vector<InputEvent> pendingInput_;
    std::vector<Container> containers_;
    std::vector<Rect> windows_;  ///< Screen pixels.

    // Both keep their entries beyond the count, for the sake of their buffers.
    std::vector<Caption> captions_;
    std::size_t captionCount_ = 0;
    std::vector<GuiText> shown_;
    std::size_t shownCount_ = 0;

    std::vector<FlatVertex> triangles_;
};

}  // namespace Engine::Gui
