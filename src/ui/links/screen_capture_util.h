#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/render/camera.h"
#include "platform/scene/routine.h"

/// Opaque pictures of the game, as textures and PNG files. A file of that name is replaced. Capturing needs drawing to
/// be on, and throws Core::InvalidOperationError otherwise; a file that cannot be written gives Core::IoError.
namespace ScreenCaptureUtil {

/// The camera's whole view, drawn at the size of `rect` in whole pixels. With an empty `path` no file is written.
std::shared_ptr<Engine::Texture> CaptureCamera(Engine::Camera& camera, Engine::Rect rect,
                                               const std::filesystem::path& path);

/// Does nothing for an empty `path`.
void SaveTexture(const Engine::Texture& texture, const std::filesystem::path& path);

/// A routine for the caller to start. It reads the screen once this frame has been drawn; in the next frame it writes
/// the file and calls back.
Engine::Routine CutScreenImage(std::filesystem::path path,
                               std::function<void(const std::shared_ptr<Engine::Texture>&)> callBack = {});

}  // namespace ScreenCaptureUtil
