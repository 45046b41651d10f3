#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/bound_event.h"

/// Shows a sequence of sprites on its object's Image, or else its SpriteRenderer, in scaled time. It skips none: after
/// a long frame it catches up by one sprite a frame.
class ImageAnimtion : public Engine::Behaviour {
public:
    /// Starts over and shows the first sprite at once. Does nothing with fewer than two.
    void Play();

    /// Leaves the present sprite showing and raises `endEvent`. A run that does not loop stops with its last sprite.
    void Stop();

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override { Step(); }

    static void Describe(Core::TypeBuilder<ImageAnimtion>& type);

    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    Engine::BoundEvent<> endEvent;
    float animTime = 1;       ///< Seconds for the whole sequence.
    bool isAutoPlay = false;  ///< Whether each activation plays it.
    bool isLoop = false;
    bool randomStart = false;

private:
    void Step();
    void SetSprite(const std::shared_ptr<Engine::Sprite>& sprite) const;

    Core::Ref<Engine::Image> image;
    Core::Ref<Engine::SpriteRenderer> sr;
    int index = 0;  ///< The next sprite, which is due at `timer`.
    bool isPlay = false;
    double timer = 0;
};
