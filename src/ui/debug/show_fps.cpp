#include "ui/debug/show_fps.h"

#include "platform/core/number.h"
#include "platform/render/screen.h"
#include "platform/scene/maths/scalar.h"
#include "platform/scene/time.h"

namespace Tarn::DebugTool {

using namespace Engine;

namespace {

// Lengths are for a screen of the design height.
constexpr float kDesignHeight = 1080;
constexpr float kMargin = 10;
constexpr float kLabelWidth = 100;
constexpr float kLowerLabelHeight = 20;
constexpr float kTextWidthInEms = 5;

constexpr float kColorChangePerSecond = 5;

}  // namespace

void Describe(Core::TypeBuilder<FPSLocType>& type) {
    type.Name("Tarn.DebugTool.FPSLocType");
    type.Enumerators({{"LeftTop", FPSLocType::LeftTop},
                      {"LeftBotton", FPSLocType::LeftBotton},
                      {"RightTop", FPSLocType::RightTop},
                      {"RightBotton", FPSLocType::RightBotton}});
}

void ShowFPS::OnFrame() {
    _timer += Time::RealDelta();
    _frames += 1;
    if (_timer < _updateInterval) return;
    _fps = _frames / _timer;
    _timer -= _updateInterval;
    _frames = _fps * _timer;  // Those of the overshoot count toward the next figure.
}

void ShowFPS::OnDrawGui() {
    const float scale = Screen::Size().y / kDesignHeight;
    const Color target = Lerp(ColorWarning, ColorNormal, Share());
    _style.size = std::trunc(FontSize * scale);
    _style.color = Lerp(_style.color, target, Time::Delta() * kColorChangePerSecond);
    Place(scale);
    Gui::Label(_showRect, "FPS: " + Core::Number::Format(_fps, "F2"), _style);
}

/// How far the rate has come from LowFrame toward TargetFrame, from 0 to 1, also where the target is the lower of the
/// two. Where they are equal, the rate has either reached the target or not.
float ShowFPS::Share() const {
    if (TargetFrame == LowFrame) return _fps >= TargetFrame ? 1 : 0;
    return ClampUnit((_fps - LowFrame) / (TargetFrame - LowFrame));
}

void ShowFPS::Place(float scale) {
    const float near = scale * kMargin;
    const float right = Screen::Size().x - scale * (FontSize * kTextWidthInEms + kMargin);
    const float bottom = Screen::Size().y - scale * (FontSize + kMargin);
    const float width = scale * kLabelWidth;
    switch (Location) {
        case FPSLocType::LeftTop: _showRect = {near, near, width, scale * FontSize}; break;
        case FPSLocType::LeftBotton: _showRect = {near, bottom, width, scale * kLowerLabelHeight}; break;
        case FPSLocType::RightTop: _showRect = {right, near, width, scale * FontSize}; break;
        case FPSLocType::RightBotton: _showRect = {right, bottom, width, scale * kLowerLabelHeight}; break;
    }
}

void ShowFPS::Describe(Core::TypeBuilder<ShowFPS>& type) {
    type.Name("Tarn.DebugTool.ShowFPS").Base<GuiBehaviour>();
    type.Field("Location", &ShowFPS::Location).Field("TargetFrame", &ShowFPS::TargetFrame);
    type.Field("LowFrame", &ShowFPS::LowFrame).Field("FontSize", &ShowFPS::FontSize);
    type.Field("ColorNormal", &ShowFPS::ColorNormal).Field("ColorWarning", &ShowFPS::ColorWarning);
}
REGISTER_TYPE(ShowFPS);

}  // namespace Tarn::DebugTool
