/*
 * Holds an editable string with a caret and shows on a label the stretch of it that fits. While
 * the field is selected, each frame's text and keys lead to Replace, MoveCaret or EndEditing, and
 * all three redraw through Show. The caret and the start of the shown stretch are byte offsets
 * that have to stay on code point boundaries, so keys step by the two boundary helpers.
 */
#include "platform/canvas/input_field.h"

#include "platform/canvas/image.h"
#include "platform/canvas/ui_events.h"
#include "platform/core/text.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 2;

std::size_t NextBoundary(std::string_view text, std::size_t at) {
    std::string_view rest = text.substr(at);
    if (!rest.empty()) Core::Text::TakeCodePoint(rest);
    return text.size() - rest.size();
}

// Walks from the start to the last boundary before `at`, and gives 0 for 0. In "aé", which takes 1
// + 2 bytes, 3 leads back to 1. An `at` beyond the end of the text would keep the loop running for
// ever.
std::size_t PreviousBoundary(std::string_view text, std::size_t at) {
    std::size_t boundary = 0;
    while (NextBoundary(text, boundary) < at) boundary = NextBoundary(text, boundary);
    return boundary;
}

}  // namespace

void InputField::SetText(std::string text) {
    // Until the field is loaded the text is only stored, without an event or a redraw.
    if (!IsLoaded()) {
        text_ = std::move(text);
    } else if (text != text_) {
        // The old start might fall inside a code point of the new text.
        shownFrom_ = 0;
        Replace(0, text_.size(), text);
    }
}

void InputField::OnActivate() {
    Control::OnActivate();
    Show();
}

void InputField::OnDeactivate() {
    Control::OnDeactivate();
    EndEditing();
}

void InputField::OnSelect(const UiEvent& /*event*/) {
    editing_ = IsUsable();
    MoveCaret(text_.size());
}

void InputField::OnDeselect(const UiEvent& /*event*/) {
    EndEditing();
}

void InputField::OnSelectedFrame(const UiEvent& /*event*/) {
    if (!IsUsable()) EndEditing();
    for (const InputEvent& input : Input::Events()) {
        // Asked again for each event, since Enter, Escape or a listener may end the editing
        // halfway through the frame's input.
        if (!editing_) return;
        if (input.kind == InputEvent::Kind::Text) Replace(caret_, caret_, input.text);
        if (input.kind == InputEvent::Kind::KeyDown) Press(input.key);
    }
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace: return Replace(PreviousBoundary(text_, caret_), caret_, {});
        case Key::Delete: return Replace(caret_, NextBoundary(text_, caret_), {});
        case Key::Left: return MoveCaret(PreviousBoundary(text_, caret_));
        case Key::Right: return MoveCaret(NextBoundary(text_, caret_));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text_.size());
        case Key::Enter:
        case Key::Escape: return EndEditing();
        default: return;
    }
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view replacement) {
    // Backspace at the start and Delete at the end come here with an empty range, and must not
    // raise an event.
    if (from == to && replacement.empty()) return;
    text_.replace(from, to - from, replacement);
    // Caret and label are brought up to date first, so that listeners find the field in its new
    // state.
    MoveCaret(from + replacement.size());
    onValueChanged.Raise(text_);
}

void InputField::MoveCaret(std::size_t to) {
    caret_ = to;
    Show();
}

void InputField::EndEditing() {
    // Cleared before Select, which sends OnDeselect and so comes back here. The inner call then
    // finds nothing to end, and onEdited is raised once.
    const bool wasEditing = std::exchange(editing_, false);
    if (UiEvents::Selected() == &Owner()) UiEvents::Select({});
    if (!wasEditing) return;
    Show();
    onEdited.Raise(text_);
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (caretBar_) caretBar_->SetEnabled(editing_);
    if (!label) return;

    TextStyle style = label->Style();
    style.richText = style.wrap = style.shrinkToFit = false;
    style.align = TextAlign::Left;
    label->SetStyle(std::move(style));

    // The shown part starts as late as it must for the caret to be in sight, and goes on for as long as it fits.
    const float room = label->GetUiRect().Size().x;
    const std::size_t caret = editing_ ? caret_ : 0;
    // Keeps at least one code point in sight before the caret. Without editing the caret counts as
    // 0, which brings the start of the text back.
    shownFrom_ = std::min(shownFrom_, PreviousBoundary(text_, caret));
    while (shownFrom_ < caret && ShowUpTo(caret) > room) shownFrom_ = NextBoundary(text_, shownFrom_);
    // Has to come before the text after the caret is tried, while the measured width is still that
    // of the part up to the caret.
    if (editing_) PlaceCaret(ShowUpTo(caret));

    std::size_t end = caret;
    while (end < text_.size() && ShowUpTo(NextBoundary(text_, end)) <= room) end = NextBoundary(text_, end);
    // The last trial may have left a text on the label that is too wide.
    ShowUpTo(end);
}

float InputField::ShowUpTo(std::size_t end) const {
    label->SetText(std::string_view(text_).substr(shownFrom_, end - shownFrom_));
    return label->Layout().Size().x;
}

void InputField::PlaceCaret(float x) {
    // Made at the first need and kept; from then on Show only switches it on and off.
    if (!caretBar_) caretBar_ = SceneObject::Create("Caret", label->GetTransform())->AddComponent<Image>();
    caretBar_->SetColor(label->GetColor());
    UiRect& bar = caretBar_->GetUiRect();
    bar.SetAnchor({0, 0.5F});
    bar.SetSize({kCaretWidth, label->FontSize()});
    bar.SetOffset({x, 0});
}

void InputField::Describe(Core::TypeBuilder<InputField>& type) {
    type.Name("Engine.InputField").Base<Control>();
    type.Property("text", &InputField::GetText, &InputField::SetText);
    type.Field("label", &InputField::label).Field("placeholder", &InputField::placeholder);
    type.Field("onValueChanged", &InputField::onValueChanged).Field("onEdited", &InputField::onEdited);

    // So that a clone takes over the copy of the caret rather than making a second.
    type.Field("caretBar", &InputField::caretBar_).Private();
}
REGISTER_TYPE(InputField);

}  // namespace Engine
