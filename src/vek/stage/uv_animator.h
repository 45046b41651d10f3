#pragma once

#include "platform/canvas/image.h"

namespace Vek::Stage {

/// Scrolls the texture of its object's raw image.
class UVAnimator : public Engine::Behaviour {
public:
    Engine::Vector2 uvSpeed;  ///< Texture widths and heights per scaled second.

    static void Describe(Core::TypeBuilder<UVAnimator>& type);

protected:
    void OnBegin() override { image_ = GetComponent<Engine::TextureImage>(); }
    void OnFrame() override;

private:
    Core::Ref<Engine::TextureImage> image_;
};

}  // namespace Vek::Stage
