#pragma once

#include "platform/render/camera.h"
#include "platform/render/screen.h"

/// The scale between world units and screen pixels under an orthographic camera.
namespace Tarn::Util::CameraExtension {

inline float UnitsPerPixel(const Engine::Camera& camera) {
    return 2 * camera.halfViewHeight / Engine::Screen::Size().y;
}

inline float PixelsPerUnit(const Engine::Camera& camera) {
    return Engine::Screen::Size().y / 2 / camera.halfViewHeight;
}

}  // namespace Tarn::Util::CameraExtension
