#include "ui/widgets/value_displays.h"

#include <algorithm>

namespace {

Engine::SceneObject& LightOf(const Engine::Button& star) {
    return star.GetTransform().Child(0).Owner();
}

}  // namespace

void SliderController::Describe(Core::TypeBuilder<SliderController>& type) {
    type.Name("SliderController").Base<Behaviour>();
    type.Field("Value", &SliderController::Value).Field("onValueChanged", &SliderController::onValueChanged);
}
REGISTER_TYPE(SliderController);

void SliderGroup::OnFrame() {
    if (std::exchange(_value, value) != value) UpdateView();
}

void SliderGroup::UpdateView() const {
    const float filled = value * Childs.size();
    for (std::size_t k = 0; k < Childs.size(); ++k) Childs[k]->SetFillAmount(filled - k);
}

void SliderGroup::Describe(Core::TypeBuilder<SliderGroup>& type) {
    type.Name("SliderGroup").Base<Behaviour>();
    type.Field("value", &SliderGroup::value).Field("Childs", &SliderGroup::Childs);
}
REGISTER_TYPE(SliderGroup);

void StarGroups::OnCreate() {
    stars = GetComponentsInChildren<Engine::Button>();
    for (const Core::Ref<Engine::Button>& star : stars) {
        star->onClick.Add(this, [this, star] { OnClickStar(*star); });
        LightOf(*star).SetActive(false);
    }
}

int StarGroups::Value() const {
    const auto isLit = [](const Core::Ref<Engine::Button>& star) { return LightOf(*star).IsActive(); };
    return static_cast<int>(std::count_if(stars.begin(), stars.end(), isLit));
}

void StarGroups::SetValue(int value) {
    for (int i = 0; i < std::ssize(stars); ++i) LightOf(*stars[i]).SetActive(i < value);
    onValueChange.Raise();
}

void StarGroups::OnClickStar(const Engine::Button& button) {
    SetValue(button.GetTransform().PlaceInParent() + 1);
}

void StarGroups::Describe(Core::TypeBuilder<StarGroups>& type) {
    type.Name("StarGroups").Base<Behaviour>();
    type.Field("onValueChange", &StarGroups::onValueChange);
    type.Property("Value", &StarGroups::Value, &StarGroups::SetValue).Mark(Core::Transient{});
}
REGISTER_TYPE(StarGroups);
