#pragma once

#include <string>

#include "platform/canvas/control.h"
#include "platform/canvas/text.h"
#include "platform/scene/bound_event.h"

namespace Engine {

/// One line of text that the user edits while the field is selected: typing, Backspace, Delete, the left and right
/// arrows, Home and End. Enter, Escape or a press elsewhere ends the editing.
class InputField : public Control, public DeselectHandler, public SelectedFrameHandler {
public:
    const std::string& GetText() const { return text_; }

    /// A change raises onValueChanged.
    void SetText(std::string text);

    bool IsEditing() const { return editing_; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnSelect(const UiEvent& event) override;
    void OnDeselect(const UiEvent& event) override;
    void OnSelectedFrame(const UiEvent& event) override;

    static void Describe(Core::TypeBuilder<InputField>& type);

    Ref<Text> label;           ///< Shows the text as it is, without tags, or the part of it around the caret.
    Ref<Graphic> placeholder;  ///< Optional: shown while the text is empty.
    BoundEvent<std::string> onValueChanged;
    BoundEvent<std::string> onEndEdit;

private:
    void Replace(std::size_t from, std::size_t to, std::string_view replacement);
    void MoveCaret(std::size_t to);
    void EndEditing();
    void Show();
    void ShowPart();
    void PlaceCaret();

    std::string text_;
    std::size_t caret_ = 0;      ///< In bytes, as are the next two.
    std::size_t shownFrom_ = 0;  ///< The part of the text that fits the label.
    std::size_t shownTo_ = 0;
    bool editing_ = false;
    Ref<Graphic> caretBar_;
};

}  // namespace Engine
