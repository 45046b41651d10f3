#pragma once

#include "platform/canvas/graphic.h"

namespace Tarn::UI {

/// A graphic that draws nothing but catches the pointer over its rectangle, to receive touches or to block them.
class Empty4Raycast : public Engine::Graphic {
public:
    static void Describe(Core::TypeBuilder<Empty4Raycast>& type);

protected:
    void BuildMesh(Engine::UiMesh& mesh) override { mesh.Clear(); }
};

}  // namespace Tarn::UI
