#pragma once

#include "platform/canvas/ui_event.h"

namespace Engine {

/// A PointerDownHandler that also takes a pointer which went down on nothing, as soon as that is over it. It suits a
/// control that appears under a waiting finger.
struct LatePressHandler : PointerDownHandler {};

}  // namespace Engine
