#pragma once

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace Testing {

/// A screen of 100 by 100 pixels, on which the camera shows x and y from -5 to 5 over black, from z = -10.
class DrawingTest : public EngineTest {
protected:
    static constexpr int kMiddle = 50;

    /// `objects` are the further entries of the scene's list, without indentation.
    void Show(const std::string& objects) {
        Engine::Screen::SetSize(2 * kMiddle, 2 * kMiddle);
        LoadSceneText("objects:\n- {name: Eye, position: [0, 0, -10], components: [Camera: {orthographic: true}]}\n" +
                      objects);
        camera = Engine::Camera::Main();
    }

    static Engine::Color Middle() { return Screenshot().At(kMiddle, kMiddle); }

    Engine::Ref<Engine::Camera> camera;
};

}  // namespace Testing
