/*
 * Runs a behaviour's GUI through Dear ImGui and turns the outcome into textured triangles for the
 * engine's renderer. Run makes its surface current and calls OnDrawGui; the first use of Top
 * begins the ImGui frame, and Run then closes what is still open and renders it. Paint reads the
 * draw data that Run left behind, which belongs to the ImGui context. GUI coordinates are scaled
 * units from the top left, screen coordinates are pixels from the bottom left, and ToScreen leads
 * from the first to the second.
 */
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/gui/surface_impl.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"

namespace Engine::Gui {
namespace {

constexpr float kShortestFrame = 1e-4F;  // Dear ImGui insists that time moves.
constexpr DrawOrder kOverEverything{.layer = {std::numeric_limits<int>::max()}};

// Null except while Run is at work, which is how Current can tell a call from outside OnDrawGui.
Surface* current = nullptr;

ImGuiContext* CreateContext() {
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);

    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // ImGui may then give a command a vertex offset, which Paint adds to each index.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // NewFrame needs a built font atlas, though Draw takes its glyphs from the caption's own.
    io.Fonts->Build();

    ImGuiStyle& style = ImGui::GetStyle();
    style.AntiAliasedLinesUseTex = false;  // So that its shapes need no texture.
    style.ItemSpacing = style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = style.ChildRounding = style.WindowRounding = 4;
    style.Colors[ImGuiCol_WindowBg] = {0.04F, 0.05F, 0.08F, 0.96F};
    style.Colors[ImGuiCol_Button] = {0.14F, 0.16F, 0.25F, 1};
    style.Colors[ImGuiCol_ButtonHovered] = {0.24F, 0.28F, 0.42F, 1};
    style.Colors[ImGuiCol_ButtonActive] = {0.3F, 0.36F, 0.56F, 1};
    return context;
}

// The loop in EndFrame ends only because each of these takes its container off the stack.
void Close(Container::Kind kind) {
    switch (kind) {
        case Container::Kind::Window: return EndWindow();
        case Container::Kind::ScrollView: return EndScrollView();
        case Container::Kind::Horizontal: return EndHorizontal();
        case Container::Kind::Vertical: return EndVertical();
    }
}

bool IsPressOrRelease(const InputEvent& event) {
    return event.kind == InputEvent::Kind::PointerDown || event.kind == InputEvent::Kind::PointerUp;
}

/// The wheel, the left mouse button and the first finger.
bool WorksTheGui(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Wheel) return true;
    const bool ofPointer = IsPressOrRelease(event) || event.kind == InputEvent::Kind::PointerMove;
    // Pointer 0 is the first slot that EventTranslator gives to a finger.
    return ofPointer && (event.pointer == kLeftMouse || event.pointer == 0);
}

// Hands out the next entry of a pool that only grows, so a reused entry still holds its old
// contents, and the caller must compare or overwrite them. The reference holds until the next
// call, which may move the pool.
template <class T>
T& NextOf(std::vector<T>& pool, std::size_t& count) {
    if (count == pool.size()) pool.emplace_back();
    return pool[count++];
}

}  // namespace

Surface& Surface::Current() {
    if (!current) throw Core::InvalidOperationError("The GUI can be used only in OnDrawGui");
    return *current;
}

void Surface::Run(GuiBehaviour& behaviour) {
    // The old draw data does not survive a new frame or the end of the context, so Paint must find
    // null if nothing is drawn this time.
    drawn_ = nullptr;
    // A scale lasts for one run; OnDrawGui has to set it each time.
    scale_ = {1, 1};
    captionCount_ = shownCount_ = 0;
    windows_.clear();
    current = this;
    try {
        behaviour.OnDrawGui();
    } catch (...) {
        ReportHookError(behaviour);
    }
    // No container means that Top was never called, so there is no ImGui frame to end. After an
    // exception there may be one, and what was drawn before it is still shown.
    if (containers_.empty()) {
        context_.reset();  // Or it would miss a release, and find the button still held when it next draws.
        pendingInput_.clear();
    } else {
        EndFrame();
    }
    current = nullptr;
}

// Goes by the windows noted in the last run. The bare window of BeginFrame is not noted, so it
// covers nothing.
bool Surface::Covers(Vector2 screenPoint) const {
    return std::any_of(windows_.begin(), windows_.end(), [&](Rect window) { return window.Contains(screenPoint); });
}

void Surface::SetScale(Vector2 scale) {
    // Written as a negation so that a NaN is refused too.
    if (!(scale.x > 0 && scale.y > 0)) throw Core::ArgumentRangeError("The scale of the GUI must be positive");
    // BeginFrame has by then divided the screen's size and the pointer's position by the old
    // scale.
    if (!containers_.empty()) throw Core::InvalidOperationError("The GUI is scaled before its first element");
    scale_ = scale;
}

Container& Surface::Top() {
    if (containers_.empty()) BeginFrame();
    return containers_.back();
}

Container Surface::Pop(Container::Kind kind) {
    // The first entry is the bare window of BeginFrame, which only EndFrame may remove. Its kind
    // is Window as well, so without the count a surplus Pop of a Window would take it.
    if (containers_.size() < 2 || containers_.back().kind != kind) {
        throw Core::InvalidOperationError("This End of the GUI does not match the last Begin");
    }
    const Container container = containers_.back();
    containers_.pop_back();
    return container;
}

void Surface::BeginFrame() {
    if (!context_) context_.reset(CreateContext());
    ImGui::SetCurrentContext(context_.get());
    ImGuiIO& io = ImGui::GetIO();
    // At a scale of 2, a screen of 1920 by 1080 pixels is 960 by 540 units.
    io.DisplaySize = {Screen::Size().x / scale_.x, Screen::Size().y / scale_.y};
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    FeedPointer(io);
    ImGui::NewFrame();

    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus);
    // From here on the stack is not empty, which tells Top and Run that a frame is open.
    Push({.right = io.DisplaySize.x});
}

void Surface::EndFrame() {
    while (containers_.size() > 1) Close(containers_.back().kind);
    containers_.clear();
    ImGui::End();
    ImGui::Render();
    // Owned by the context, and valid until its next NewFrame.
    drawn_ = ImGui::GetDrawData();
}

// Dear ImGui sees only the state of the pointer, so what follows a press or a release waits for the next frame.
void Surface::FeedPointer(ImGuiIO& io) {
    const std::span<const InputEvent> events = Input::Events();
    std::copy_if(events.begin(), events.end(), std::back_inserter(pendingInput_), WorksTheGui);

    auto next = pendingInput_.begin();
    // Takes events up to and including the first press or release. Of a queued move, press,
    // release and move, this frame takes the first two, the next frame the release, and the one
    // after it the last move.
    for (bool switched = false; !switched && next != pendingInput_.end(); ++next) {
        io.MouseWheel += next->wheel.y;
        io.MousePos = {next->position.x / scale_.x, (Screen::Size().y - next->position.y) / scale_.y};
        // ImGui's mark for an absent mouse, so that a cancelled release lands on no element.
        if (next->cancelled) io.MousePos = {-FLT_MAX, -FLT_MAX};
        switched = IsPressOrRelease(*next);
        if (switched) io.MouseDown[ImGuiMouseButton_Left] = next->kind == InputEvent::Kind::PointerDown;
    }
    pendingInput_.erase(pendingInput_.begin(), next);
}

// The nth call of a frame is compared with the nth of the last one. An element inserted ahead
// shifts the rest, and those that then differ are set again.
const Caption& Surface::Set(std::string_view text, const GuiTextStyle& style, float wrapWidth) {
    Caption& caption = NextOf(captions_, captionCount_);
    const float pixelsPerUnit = std::max(scale_.x, scale_.y);
    if (caption.text == text && caption.style == style && caption.wrapWidth == wrapWidth &&
        caption.pixelsPerUnit == pixelsPerUnit) {
        return caption;
    }
    caption.layout.Arrange(text, {.size = style.size, .align = TextAlign::TopLeft, .wrap = wrapWidth > 0}, style.color,
                           {0, 0, wrapWidth, 0}, pixelsPerUnit);
    caption.text = text;
    caption.style = style;
    caption.wrapWidth = wrapWidth;
    caption.pixelsPerUnit = pixelsPerUnit;
    return caption;
}

void Surface::Draw(const Caption& caption, Vector2 topLeft) {
    // On whole pixels the glyphs stay sharp.
    topLeft = {std::round(topLeft.x * scale_.x) / scale_.x, std::round(topLeft.y * scale_.y) / scale_.y};
    const Vector2 bottomRight = topLeft + caption.layout.Size();
    // Text that is clipped away is left out of ShownTexts too.
    if (caption.text.empty() || !ImGui::IsRectVisible(ToIm(topLeft), ToIm(bottomRight))) return;

    GuiText& shown = NextOf(shown_, shownCount_);
    shown.text = caption.text;
    shown.style = caption.style;
    shown.screenRect = ToScreen(topLeft, bottomRight);

    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PushTextureID(caption.layout.Atlas().get());
    for (const GlyphQuad& letter : caption.layout.Letters()) {
        const auto corner = [&](int i) {
            // The layout's y axis points up, ImGui's points down.
            return ImVec2(topLeft.x + letter.corners[i].x, topLeft.y - letter.corners[i].y);
        };
        if (!ImGui::IsRectVisible(corner(1), corner(3))) continue;
        const std::array<FlatVertex, 4> quad = letter.Vertices();
        // Two triangles: six indices over four vertices. PrimQuadUV writes into this space without
        // making any itself.
        list.PrimReserve(6, 4);
        list.PrimQuadUV(corner(0), corner(1), corner(2), corner(3), ToIm(quad[0].uv), ToIm(quad[1].uv),
                        ToIm(quad[2].uv), ToIm(quad[3].uv), std::bit_cast<ImU32>(letter.color));
    }
    list.PopTextureID();
}

// Flips the y axis, so top and bottom trade places. On a screen 100 pixels high at a scale of 2,
// (10, 5) to (20, 15) becomes x 20 to 40 and y 70 to 90.
Rect Surface::ToScreen(Vector2 topLeft, Vector2 bottomRight) const {
    const float height = Screen::Size().y;
    return Rect::FromCorners({topLeft.x * scale_.x, height - bottomRight.y * scale_.y},
                             {bottomRight.x * scale_.x, height - topLeft.y * scale_.y});
}

void Surface::Paint(FlatList& list) {
    if (!drawn_) return;
    for (const ImDrawList* source : std::span(drawn_->CmdLists, drawn_->CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            triangles_.clear();
            for (const ImDrawIdx index : std::span(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = source->VtxBuffer.Data[command.VtxOffset + index];
                // The same point as both corners gives an empty rectangle, whose Min is that
                // point.
                const Vector2 at = ToScreen(FromIm(vertex.pos), FromIm(vertex.pos)).Min();
                triangles_.push_back({{at.x, at.y, 0}, std::bit_cast<ByteColor>(vertex.col), FromIm(vertex.uv)});
            }
            const ImVec4 clip = command.ClipRect;
            // Text carries the atlas that Draw pushed. ImGui's own shapes carry the id of its font
            // atlas, which CreateContext leaves null.
            list.Begin({.texture = static_cast<const Texture*>(command.TextureId),
                        .clip = ToScreen({clip.x, clip.y}, {clip.z, clip.w})},
                       kOverEverything);
            list.AddTriangles(triangles_);
        }
    }
}

}  // namespace Engine::Gui
