/*
 * Lays out and draws the immediate-mode GUI on top of Dear ImGui, which supplies the cursor, the
 * input and the scrolling, while the current Surface supplies the text and a stack of containers.
 * An element first calls NextElement, which makes room and numbers it, then reads the cursor,
 * takes its space with an ImGui item and draws over that. Each Begin pushes a container and its
 * End pops it, and the ImGui calls in between must nest in the same order. Positions of windows
 * and scroll views travel through the caller, who hands back next frame what was returned in this
 * one.
 */
#include "platform/gui/gui.h"

#include <algorithm>
#include <cmath>

#include <imgui_internal.h>

#include "platform/core/number.h"
#include "platform/gui/surface_impl.h"

namespace Engine::Gui {
namespace {

using Kind = Container::Kind;

constexpr float kGap = 4;  // Between two elements.
constexpr float kLineHeight = 20;
constexpr float kTitleHeight = 20;
constexpr float kBoxPadding = 6;
constexpr float kButtonPadding = 11;
constexpr float kTickBoxSize = 14;
constexpr Vector2 kWindowPadding{10, 5};
constexpr ImU32 kBoxColor = IM_COL32(255, 255, 255, 14);

Vector2 Cursor() {
    return FromIm(ImGui::GetCursorScreenPos());
}

void MoveCursor(Vector2 to) {
    ImGui::SetCursorScreenPos(ToIm(to));
}

void Fill(Vector2 corner, Vector2 size, ImU32 color) {
    ImGui::GetWindowDrawList()->AddRectFilled(ToIm(corner), ToIm(corner + size), color,
                                              ImGui::GetStyle().FrameRounding);
}

float PaddingOf(GuiStyle style) {
    return style == GuiStyle::Box ? kBoxPadding : 0;
}

// Each side is settled by itself: options {120, 0} with a natural size of {80, 22} give {120, 22}.
Vector2 SizeOr(GuiOptions options, Vector2 natural) {
    return {options.width > 0 ? options.width : natural.x, options.height > 0 ? options.height : natural.y};
}

/// Puts the cursor behind what the container already holds.
void Continue(Container& container) {
    // The first item of a horizontal container must stay where the container starts, so SameLine
    // waits until something is there. Space counts as something too.
    if (std::exchange(container.occupied, true) && container.kind == Kind::Horizontal) ImGui::SameLine();
}

/// Makes room for the next element, and returns its number within the container. That number is what tells Dear ImGui
/// from frame to frame which element is which.
int NextElement() {
    Container& container = Surface::Current().Top();
    if (container.elements > 0) Space(kGap);
    Continue(container);
    // Counts elements only, not calls to Space, so extra room does not renumber what follows. An
    // element that comes or goes does shift the numbers of those after it in the container.
    return container.elements++;
}

/// Makes the elements that follow line up inside a padding, up to the matching ImGui::EndGroup.
void BeginContents(const Container& container, Vector2 padding) {
    MoveCursor(Cursor() + padding);
    ImGui::BeginGroup();
    Surface::Current().Push(container);
}

void BeginGroup(Kind kind, int id, GuiStyle style, GuiOptions options) {
    const Container& parent = Surface::Current().Top();
    const Vector2 corner = Cursor();
    const float room = parent.right - corner.x;
    // A box fills the width left to it, except in a horizontal parent, where it would leave no
    // room for its neighbours.
    const bool stretches = style == GuiStyle::Box && parent.kind != Kind::Horizontal;
    const float padding = PaddingOf(style);
    ImGui::PushID(id);
    // Two ImGui groups are nested: this outer one becomes the single item that the parent sees,
    // and the one in BeginContents measures the bare contents. With no options, a box at x 100 in
    // a parent that ends at 400 has a least width of 300, and its contents end at 394.
    ImGui::BeginGroup();
    BeginContents({kind, style, corner, SizeOr(options, {stretches ? room : 0, 0}),
                   corner.x + SizeOr(options, {room, 0}).x - padding},
                  {padding, padding});
}

void EndGroup(Kind kind) {
    // Popped before any ImGui call, so that an End that does not match throws with the ImGui
    // stacks untouched.
    const Container group = Surface::Current().Pop(kind);
    ImGui::EndGroup();
    // The item just closed is the inner group, without padding. Contents of 80 by 20 in a box make
    // 92 by 32, unless the least size is larger.
    const Vector2 contents = FromIm(ImGui::GetItemRectSize()) + Vector2(2, 2) * PaddingOf(group.style);
    const Vector2 size(std::max(contents.x, group.leastSize.x), std::max(contents.y, group.leastSize.y));
    MoveCursor(group.corner);
    // Covers the full size from the corner, so that the outer group includes the padding and the
    // least size.
    ImGui::Dummy(ToIm(size));
    ImGui::EndGroup();
    ImGui::PopID();
    // The size is known only now, so the box is laid over its contents; its colour is almost
    // transparent and lets them show.
    if (group.style == GuiStyle::Box) Fill(group.corner, size, kBoxColor);
}

void DrawCentered(const Caption& caption, Vector2 corner, Vector2 size) {
    Surface::Current().Draw(caption, corner + (size - caption.layout.Size()) / 2);
}

Vector2 KeptOnScreen(Vector2 corner, Vector2 size) {
    const Vector2 room = FromIm(ImGui::GetIO().DisplaySize) - size;
    // The lower bound is applied last, so a window larger than the screen keeps its top left
    // corner in sight. On a screen 800 wide, a window of 300 at x 700 moves to 500, and one of
    // 1000 goes to 0.
    return {std::max(0.0F, std::min(corner.x, room.x)), std::max(0.0F, std::min(corner.y, room.y))};
}

/// Returns how far the strip is being dragged.
Vector2 TitleStrip(std::string_view title, float width) {
    const Vector2 corner = Cursor();
    const Vector2 size(width, kTitleHeight);
    ImGui::InvisibleButton("Title", ToIm(size));
    const bool dragged = ImGui::IsItemActive() && ImGui::IsMousePosValid();
    Fill(corner, size, kBoxColor);
    DrawCentered(Surface::Current().Set(title, {}), corner, size);
    // The click offset is where within the strip it was grabbed. Grabbed 10 pixels in, with the
    // strip at x 100 and the mouse now at 130, it has been dragged by 20.
    return dragged ? FromIm(ImGui::GetMousePos()) - FromIm(GImGui->ActiveIdClickOffset) - corner : Vector2();
}

}  // namespace

void SetScale(Vector2 scale) {
    Surface::Current().SetScale(scale);
}

Rect BeginWindow(int id, Rect rect, std::string_view title) {
    Surface::Current().Top();
    Vector2 corner = KeptOnScreen(rect.Min(), rect.Size());
    Surface::Current().NoteWindow(corner, rect.Size());
    ImGui::SetNextWindowPos(ToIm(corner));
    ImGui::SetNextWindowSize(ToIm(rect.Size()));
    ImGui::Begin(std::to_string(id).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
    const Vector2 strip = Cursor();
    ImGui::Dummy({0, kTitleHeight});
    BeginContents({.right = corner.x + rect.width - kWindowPadding.x}, kWindowPadding);

    // Last, as its text may fail: the window is then known to be open, and will be closed.
    const Vector2 contents = Cursor();
    MoveCursor(strip);
    // The drag does not move the window in this frame, which is already placed. It takes effect
    // when the caller passes the returned rect in again.
    corner = KeptOnScreen(corner + TitleStrip(title, ImGui::GetWindowWidth()), rect.Size());
    MoveCursor(contents);
    return {corner.x, corner.y, rect.width, rect.height};
}

void EndWindow() {
    Surface::Current().Pop(Kind::Window);
    ImGui::EndGroup();
    ImGui::End();
}

void BeginHorizontal(GuiStyle style, GuiOptions options) {
    // NextElement runs before BeginGroup reads the cursor, so the group's corner already lies
    // behind the gap.
    BeginGroup(Kind::Horizontal, NextElement(), style, options);
}

void EndHorizontal() {
    EndGroup(Kind::Horizontal);
}

void BeginVertical(GuiStyle style, GuiOptions options) {
    BeginGroup(Kind::Vertical, NextElement(), style, options);
}

void EndVertical() {
    EndGroup(Kind::Vertical);
}

Vector2 BeginScrollView(Vector2 position, GuiStyle style, GuiOptions options) {
    const int id = NextElement();
    const Vector2 end(Surface::Current().Top().right,
                      ImGui::GetWindowPos().y + ImGui::GetWindowHeight() - kWindowPadding.y);
    const Vector2 size = SizeOr(options, end - Cursor());
    if (style == GuiStyle::Box) Fill(Cursor(), size, kBoxColor);

    // Dear ImGui keeps the position itself. It is overruled when the caller hands in another than it was given.
    ImGui::PushID(id);
    // Taken before BeginChild, as the child window has its own storage and ID stack. Both floats
    // start at 0, so a first position of (0, 0) overrules nothing.
    ImGuiStorage& reported = *ImGui::GetStateStorage();
    const ImGuiID x = ImGui::GetID("x");
    const ImGuiID y = ImGui::GetID("y");
    const bool overruled = position != Vector2(reported.GetFloat(x), reported.GetFloat(y));
    if (overruled) ImGui::SetNextWindowScroll(ToIm(position));
    ImGui::BeginChild("View", ToIm(size), false, ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoMove);
    if (overruled) {
        // Once more for the next frame: this one has cut it down to the contents of the last.
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    } else {
        // If 120 was returned last time and comes back unchanged, the user's scrolling to 150 is
        // returned; if the caller passes 0 instead, the view jumps to 0.
        position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    reported.SetFloat(x, position.x);
    reported.SetFloat(y, position.y);

    const float padding = PaddingOf(style);
    // Measured inside the child, so that a vertical scrollbar is already left out of the width.
    const float right = Cursor().x + ImGui::GetContentRegionAvail().x - padding;
    BeginContents({.kind = Kind::ScrollView, .style = style, .right = right}, {padding, padding});
    return position;
}

void EndScrollView() {
    const Container view = Surface::Current().Pop(Kind::ScrollView);
    ImGui::EndGroup();
    // BeginContents pads only the start, so this adds the room below the last element.
    ImGui::Dummy({0, PaddingOf(view.style)});
    ImGui::EndChild();
    ImGui::PopID();
}

void Rows(int count, float height, const std::function<void(int index)>& row) {
    BeginVertical();
    const auto rowAt = [&, top = Cursor().y](float y) {
        // The upper bound is kept from going below 0, since std::clamp needs its bounds in order.
        return std::clamp(Core::Number::Saturate<int>((y - top) / height), 0, std::max(count, 0));
    };
    const ImDrawList& list = *ImGui::GetWindowDrawList();
    const int first = rowAt(list.GetClipRectMin().y);
    // One row further, to include a row that is cut off at the bottom. With rows of 20 and a clip
    // from 40 to 100 below the top, `first` is 2 and `end` is 6, so rows 2 to 5 are called.
    const int end = rowAt(list.GetClipRectMax().y + height);

    // Room for the skipped rows, here and after the loop, keeps the scroll range the same
    // whichever rows are in sight.
    Space(static_cast<float>(first) * height);
    for (int index = first; index < end; ++index) {
        // Numbered by row index and not by NextElement, so a row keeps its identity while
        // scrolling, and no gap upsets the arithmetic above.
        BeginGroup(Kind::Horizontal, index, GuiStyle::Plain, {.height = height});
        row(index);
        EndHorizontal();
    }
    Space(static_cast<float>(count - end) * height);
    EndVertical();
}

void Space(float length) {
    Container& container = Surface::Current().Top();
    Continue(container);
    ImGui::Dummy(container.kind == Kind::Horizontal ? ImVec2(length, 0) : ImVec2(0, length));
}

void Label(std::string_view text, Color color) {
    NextElement();
    Surface& surface = Surface::Current();
    const Vector2 corner = Cursor();
    const float wrapWidth = surface.Top().kind == Kind::Horizontal ? 0 : surface.Top().right - corner.x;
    const Caption& caption = surface.Set(text, {.color = color}, wrapWidth);
    const Vector2 size(caption.layout.Size().x, std::max(std::ceil(caption.layout.Size().y), kLineHeight));
    ImGui::Dummy(ToIm(size));
    DrawCentered(caption, corner, size);
}

void Label(Rect rect, std::string_view text, const GuiTextStyle& style) {
    Surface& surface = Surface::Current();
    surface.Top();
    surface.Draw(surface.Set(text, style), FromIm(ImGui::GetWindowPos()) + rect.Min());
}

bool Button(std::string_view text, Color color, GuiOptions options) {
    const int id = NextElement();
    // Set before PushID, so that a text that fails leaves no ID pushed.
    const Caption& caption = Surface::Current().Set(text, {.color = color});
    const Vector2 corner = Cursor();
    const Vector2 size = SizeOr(options, {std::ceil(caption.layout.Size().x) + 2 * kButtonPadding, kLineHeight + 2});
    ImGui::PushID(id);
    const bool clicked = ImGui::Button("", ToIm(size));
    ImGui::PopID();
    DrawCentered(caption, corner, size);
    return clicked;
}

bool Toggle(bool on, std::string_view text, Color color) {
    const int id = NextElement();
    const Caption& caption = Surface::Current().Set(text, {.color = color});
    const Vector2 corner = Cursor();
    const float textWidth = text.empty() ? 0 : std::ceil(caption.layout.Size().x) + kGap;
    ImGui::PushID(id);
    // Being clicked flips the state and not being clicked keeps it: true != true gives false,
    // false != true gives true. The text is part of the clickable area.
    on = ImGui::InvisibleButton("", {kLineHeight + textWidth, kLineHeight}) != on;
    ImGui::PopID();

    const Vector2 box = corner + Vector2(0.5F, 0.5F) * (kLineHeight - kTickBoxSize);
    // IsItemHovered still refers to the invisible button, so nothing may add an item in between.
    Fill(box, {kTickBoxSize, kTickBoxSize},
         ImGui::GetColorU32(ImGui::IsItemHovered() ? ImGuiCol_ButtonActive : ImGuiCol_ButtonHovered));
    if (on) {
        ImGui::RenderCheckMark(ImGui::GetWindowDrawList(), ToIm(box + Vector2(2, 2)),
                               ImGui::GetColorU32({color.r, color.g, color.b, color.a}), kTickBoxSize - 4);
    }
    DrawCentered(caption, corner + Vector2(kLineHeight, 0), {textWidth, kLineHeight});
    return on;
}

}  // namespace Engine::Gui
