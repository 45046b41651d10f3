#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/image.h"

namespace Tarn::UI {

enum class UIImageNumberAlignTypeH { Left = 0, Cneter = 1, Right = 2 };
enum class UIImageNumberAlignTypeV { Top = 0, Cneter = 1, Bottom = 2 };
void Describe(Core::TypeBuilder<UIImageNumberAlignTypeH>& type);
void Describe(Core::TypeBuilder<UIImageNumberAlignTypeV>& type);

/// Draws a number in its rectangle with one Image for each digit, from the sprites of an atlas. Every object below it
/// is a digit slot; it adds those that are missing. A digit whose sprite is missing leaves its slot blank.
class UIImageNumber : public Engine::WithUiRect<Engine::Behaviour> {
public:
    /// 0 when it is created, whatever `NumValue` holds. Only its first nine characters are kept. It is shown as 0 when
    /// negative, and as all nines when it does not fit: in nine digits when left-aligned without padding, else in
    /// `NumSize`.
    int Value() const { return _value; }
    void SetValue(int value);

    /// Applies fields that were changed since it was created, and brings `NumSize` and `NumValue` into their ranges.
    void OnEditorValidate() { UpdateEditor(); }

    void OnCreate() override;

    static void Describe(Core::TypeBuilder<UIImageNumber>& type);

    std::string UiAtlas = "UI";   ///< The resource "Atlas/" + this.
    std::string UiSpriteNamePre;  ///< A digit's sprite is named this, then the digit.
    int NumSize = 5;              ///< The slots in use, from 1 to 9.
    /// The value set in the editor; every SetValue writes it too. Digits aligned to the right or the centre, or padded,
    /// show this, so on creation they show the scene's value where left-aligned ones show Value, which is 0.
    int NumValue = 0;
    Engine::Vector2 FontSize{100, 150};
    float Padding = 10;  ///< Between two digits.
    UIImageNumberAlignTypeH Horizontal = UIImageNumberAlignTypeH::Left;
    UIImageNumberAlignTypeV Vertical = UIImageNumberAlignTypeV::Cneter;
    bool PadZero = false;  ///< Whether leading zeros fill the slots.

private:
    static constexpr int kNumSizeMax = 9;

    /// What is drawn: `number`, in the slots from `first` up to but not including `end`.
    struct Drawing {
        int number = 0;
        int first = 0;
        int end = 0;
    };

    int SlotsInUse() const;
    Drawing PlanDrawing() const;
    bool LacksSprites() const;
    float OffsetOf(int slot) const;
    void UpdateSprites();
    void UpdateSize();
    void UpdateValue();
    void UpdateLayout() const;
    void UpdateEditor();

    // The settings that UpdateEditor last applied.
    std::optional<std::string> _uiAtlas;
    std::string _uiSpriteNamePre;
    int _numSize = 0;

    int _value = 0;
    std::array<std::shared_ptr<Engine::Sprite>, 10> _sprites;  ///< By digit.
    std::vector<Core::Ref<Engine::Image>> _images;
};

}  // namespace Tarn::UI
