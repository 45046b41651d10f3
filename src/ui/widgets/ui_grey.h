#pragma once

#include <memory>

#include "platform/canvas/graphic.h"

/// Greying out graphics, through one material that they all share. Main thread only.
namespace UIGrey {

/// Null until Init.
inline std::shared_ptr<Engine::Material> GrayMat;

/// Makes GrayMat from the shader "UI/Default-Grey". When that is missing it logs an error, and the material leaves the
/// colours as they are. It runs by itself once the first scene has loaded, or earlier when a graphic needs it.
void Init();

/// Gives the graphic GrayMat, or `originMaterial` when it is not to be grey.
void SetGreyMaterail(Engine::Graphic& graphic, bool grey, std::shared_ptr<Engine::Material> originMaterial = nullptr);

bool IsGrey(const Engine::Graphic& graphic);

}  // namespace UIGrey
