#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/async_load.h"
#include "platform/core/event.h"

/// Changing the scene. The scene "Title" is the file Scenes/Title.yaml of an open bundle, else of the built-in assets.
/// A load destroys every object that is not kept across loads, but only once the new scene has been read without fault.
namespace Engine::Scenes {

/// Loads it at the end of this frame; the last request of a frame wins. A failure is logged. Throws
/// InvalidOperationError while the world is being torn down, as the two below do.
void Load(std::string_view name);

/// Reads it in the next frame and changes to it at the end of the one after.
std::shared_ptr<AsyncLoad> LoadAsync(std::string_view name);

/// Loads it inside the call. Throws AssetError, and InvalidOperationError inside a frame or a hook, where Load serves.
void LoadNow(std::string_view name);

bool CanLoad(std::string_view name);

/// Empty before the first load.
const std::string& CurrentName();

/// Raised with the scene's name after its OnCreate and OnActivate hooks, before its OnBegin hooks.
Core::Event<const std::string&>& OnLoaded();

}  // namespace Engine::Scenes
