#pragma once

#include "platform/gui/gui_behaviour.h"

namespace Tarn::DebugTool {

enum class FPSLocType { LeftTop, LeftBotton, RightTop, RightBotton };
void Describe(Core::TypeBuilder<FPSLocType>& type);

/// The frame rate in a corner of the screen, measured five times a second.
class ShowFPS : public Engine::GuiBehaviour {
public:
    void OnFrame() override;
    void OnDrawGui() override;

    static void Describe(Core::TypeBuilder<ShowFPS>& type);

    FPSLocType Location = FPSLocType::LeftTop;
    float TargetFrame = 60;  ///< At this rate it shows in ColorNormal,
    float LowFrame = 25;     ///< at this one in ColorWarning, and in between a blend; beyond either, its colour.
    float FontSize = 32;     ///< On a screen 1080 pixels high.
    Engine::Color ColorNormal = Engine::Color::Green();
    Engine::Color ColorWarning = Engine::Color::Red();

private:
    float Share() const;
    void Place(float scale);

    float _updateInterval = 0.2F;
    float _timer = 0;
    float _frames = 0;
    float _fps = 0;
    Engine::GuiTextStyle _style{.color = Engine::Color::Black()};
    Engine::Rect _showRect;
};

}  // namespace Tarn::DebugTool
