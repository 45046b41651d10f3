#include "ui/widgets/ui_image_number.h"

#include <algorithm>

#include "platform/assets/resources.h"
#include "platform/core/number.h"
#include "ui/atlas/atlas.h"
#include "ui/widgets/integer_extension.h"

namespace Tarn::UI {
namespace {

using AlignH = UIImageNumberAlignTypeH;
using Core::Ref;
using IntegerExtension::Length;
using IntegerExtension::ValueOf;

int LargestWith(int digits) {
    int largest = 0;
    while (digits-- > 0) largest = largest * 10 + 9;
    return largest;
}

}  // namespace

void UIImageNumber::OnCreate() {
    UpdateSprites();
    UpdateSize();
    UpdateLayout();
    UpdateValue();
}

void UIImageNumber::SetValue(int value) {
    if (Length(value) > kNumSizeMax) value = Core::Number::Parse<int>(std::to_string(value).substr(0, kNumSizeMax));
    NumValue = _value = value;
    UpdateValue();
}

int UIImageNumber::SlotsInUse() const {
    return std::clamp(NumSize, 1, kNumSizeMax);
}

UIImageNumber::Drawing UIImageNumber::PlanDrawing() const {
    const bool fromLeft = Horizontal == AlignH::Left && !PadZero;
    const int number = std::clamp(fromLeft ? _value : NumValue, 0, LargestWith(fromLeft ? kNumSizeMax : SlotsInUse()));
    if (fromLeft) return {number, 0, Length(number)};
    return {number, PadZero ? 0 : SlotsInUse() - Length(number), SlotsInUse()};
}

bool UIImageNumber::LacksSprites() const {
    return std::count(_sprites.begin(), _sprites.end(), nullptr) > 0;
}

/// From the edge or the middle that the digits are aligned to.
float UIImageNumber::OffsetOf(int slot) const {
    const float step = FontSize.x + Padding;
    const Drawing drawing = PlanDrawing();
    switch (Horizontal) {
        case AlignH::Right: return step * (slot - (drawing.end - 1));
        case AlignH::Cneter: return step * (slot - (drawing.first + drawing.end - 1) / 2.0F);
        default: return step * slot;
    }
}

void UIImageNumber::UpdateSprites() {
    const auto atlas = Engine::Resources::Load<Atlas::Atlas>("Atlas/" + UiAtlas);
    if (!atlas || !atlas->Dics) return;
    for (std::size_t digit = 0; digit < _sprites.size(); ++digit) {
        const auto found = atlas->Dics->find(UiSpriteNamePre + std::to_string(digit));
        _sprites[digit] = found == atlas->Dics->end() ? nullptr : found->second;
    }
}

void UIImageNumber::UpdateSize() {
    while (GetTransform().ChildCount() < kNumSizeMax) {
        Engine::SceneObject::Create("Num" + std::to_string(GetTransform().ChildCount()), GetTransform());
    }
    _images.clear();
    for (const Ref<Engine::Transform>& slot : GetTransform().Children()) {
        slot->Owner().SetActive(std::ssize(_images) < SlotsInUse());
        _images.push_back(slot->Owner().GetOrAddComponent<Engine::Image>());
    }
}

void UIImageNumber::UpdateValue() {
    if (LacksSprites()) UpdateSprites();
    if (_images.empty()) UpdateSize();

    const auto [number, first, end] = PlanDrawing();
    for (int slot = 0; slot < std::ssize(_images); ++slot) {
        Engine::Image& image = *_images[slot];
        const bool drawn = first <= slot && slot < end;
        image.Owner().SetActive(drawn);
        if (!drawn) continue;
        image.SetSprite(_sprites[ValueOf(number, slot - (end - Length(number)))]);

        // Without a sprite, an image would draw a plain rectangle.
        image.SetEnabled(image.GetSprite() != nullptr);
    }
    if (Horizontal == AlignH::Cneter) UpdateLayout();
}

void UIImageNumber::UpdateLayout() const {
    const Engine::Vector2 pivot(static_cast<float>(Horizontal) / 2, 1 - static_cast<float>(Vertical) / 2);
    for (int slot = 0; slot < std::ssize(_images); ++slot) {
        Engine::UiRect& rect = _images[slot]->GetUiRect();
        rect.SetAnchorMin({});
        rect.SetAnchorMax(Engine::Vector2::One());
        rect.SetPivot(pivot);
        rect.SetOffset({OffsetOf(slot), 0});
        rect.SetSize(FontSize);
    }
}

void UIImageNumber::UpdateEditor() {
    if (_uiAtlas != UiAtlas || _uiSpriteNamePre != UiSpriteNamePre) {
        _uiAtlas = UiAtlas;
        _uiSpriteNamePre = UiSpriteNamePre;
        UpdateSprites();
    }
    NumSize = SlotsInUse();
    if (std::exchange(_numSize, NumSize) != NumSize) UpdateSize();
    UpdateLayout();
    SetValue(std::max(NumValue, 0));
}

void UIImageNumber::Describe(Core::TypeBuilder<UIImageNumber>& type) {
    type.Name("Tarn.UI.UIImageNumber").Base<Behaviour>();
    type.Field("UiAtlas", &UIImageNumber::UiAtlas).Field("UiSpriteNamePre", &UIImageNumber::UiSpriteNamePre);
    type.Field("NumSize", &UIImageNumber::NumSize).Field("NumValue", &UIImageNumber::NumValue);
    type.Field("FontSize", &UIImageNumber::FontSize).Field("Padding", &UIImageNumber::Padding);
    type.Field("Horizontal", &UIImageNumber::Horizontal).Field("Vertical", &UIImageNumber::Vertical);
    type.Field("PadZero", &UIImageNumber::PadZero).Method("SetValue", &UIImageNumber::SetValue, {"value"});
}
REGISTER_TYPE(UIImageNumber);

void Describe(Core::TypeBuilder<UIImageNumberAlignTypeH>& type) {
    using enum UIImageNumberAlignTypeH;
    type.Name("Tarn.UI.UIImageNumberAlignTypeH").Enumerators({{"Left", Left}, {"Cneter", Cneter}, {"Right", Right}});
}

void Describe(Core::TypeBuilder<UIImageNumberAlignTypeV>& type) {
    using enum UIImageNumberAlignTypeV;
    type.Name("Tarn.UI.UIImageNumberAlignTypeV").Enumerators({{"Top", Top}, {"Cneter", Cneter}, {"Bottom", Bottom}});
}

}  // namespace Tarn::UI
