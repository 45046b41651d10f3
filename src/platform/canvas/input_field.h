#pragma once

#include <string>

#include "platform/canvas/control.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/scene/bound_event.h"

namespace Engine {

/// One line of text that the user edits while the field is selected: typing, Backspace, Delete, the left and right
/// arrows, Home and End. Enter, Escape or a press elsewhere ends the editing.
class InputField : public Control, public DeselectHandler, public SelectedFrameHandler {
public:
    const std::string& GetText() const { return text_; }

    /// A change raises onValueChanged.
    void SetText(std::string text);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnSelect(const UiEvent& event) override;
    void OnDeselect(const UiEvent& event) override;
    void OnSelectedFrame(const UiEvent& event) override;

    static void Describe(Core::TypeBuilder<InputField>& type);

    Ref<Text> label;           ///< Shows, from the left and without tags, as much as fits around the caret.
    Ref<Graphic> placeholder;  ///< Optional: shown while the text is empty.
    BoundEvent<std::string> onValueChanged;
    BoundEvent<std::string> onEdited;

private:
    void Press(Key key);
    void Replace(std::size_t from, std::size_t to, std::string_view replacement);
    void MoveCaret(std::size_t to);
    void EndEditing();
    void Show();
    void PlaceCaret(float x);

    /// Puts the text from `shownFrom_` to `end` on the label, and returns its width.
    float ShowUpTo(std::size_t end) const;

    std::string text_;
    std::size_t caret_ = 0;      ///< In bytes, as is the next.
    std::size_t shownFrom_ = 0;  ///< Where the part on the label starts.
    bool editing_ = false;
    Ref<Graphic> caretBar_;
};

}  // namespace Engine
