/*
 * Gives reflection the names and values of the five tween enums, one Describe for each. The lists
 * are written by hand, so an enumerator added in the header has no name here until it is listed
 * too.
 */
#include "ui/tween/tween_enums.h"

#include "platform/core/reflection.h"

namespace Tarn::UI::Tween {

// Names are paired with enumerators, not counted off, since the numbers have a gap: LoopCount
// comes fifth but is 11.
void Describe(Core::TypeBuilder<PlayType>& type) {
    using enum PlayType;
    type.Name("Tarn.UI.Tween.PlayType");
    type.Enumerators({{"Once", Once},
                      {"Loop", Loop},
                      {"PingPong", PingPong},
                      {"PingPongCount", PingPongCount},
                      {"LoopCount", LoopCount}});
}
REGISTER_TYPE(PlayType);

// The header numbers these by position, so a new enumerator ahead of LateFrame would renumber the
// later ones.
void Describe(Core::TypeBuilder<UpdateType>& type) {
    using enum UpdateType;
    type.Name("Tarn.UI.Tween.UpdateType");
    type.Enumerators({{"Frame", Frame}, {"LateFrame", LateFrame}, {"FixedStep", FixedStep}});
}
REGISTER_TYPE(UpdateType);

// None occurs in three of these enums, so each `using enum` has to stay within its function.
void Describe(Core::TypeBuilder<AutoPlayType>& type) {
    using enum AutoPlayType;
    type.Name("Tarn.UI.Tween.AutoPlayType");
    type.Enumerators(
        {{"None", None}, {"WhenCreated", WhenCreated}, {"WhenEnabled", WhenEnabled}, {"WhenStarted", WhenStarted}});
}
REGISTER_TYPE(AutoPlayType);

void Describe(Core::TypeBuilder<UIControlType>& type) {
    using enum UIControlType;
    type.Name("Tarn.UI.Tween.UIControlType");
    type.Enumerators({{"None", None}, {"Show", Show}, {"Hide", Hide}, {"ShowHide", ShowHide}});
}
REGISTER_TYPE(UIControlType);

void Describe(Core::TypeBuilder<UITriggerType>& type) {
    using enum UITriggerType;
    type.Name("Tarn.UI.Tween.UITriggerType");
    type.Enumerators({{"None", None},
                      {"Enter", Enter},
                      {"Leave", Leave},
                      {"Hover", Hover},
                      {"Down", Down},
                      {"Up", Up},
                      {"Click", Click},
                      {"DoubleClick", DoubleClick}});
}
REGISTER_TYPE(UITriggerType);

}  // namespace Tarn::UI::Tween
