#pragma once

#include "platform/canvas/control.h"
#include "platform/scene/bound_event.h"

namespace Engine {

/// A control that is clicked. It needs a graphic that catches the pointer on or below its object.
class Button : public Control, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Core::TypeBuilder<Button>& type);

    BoundEvent<> onClick;
};

}  // namespace Engine
