/*
 * Steps through sprites on a timer. Play picks the first index and makes it due at once; Step, run
 * by Play and then by each frame, shows the sprite that is due and sets the time for the next.
 * When the index runs off the end, it wraps to zero and the run goes on or stops.
 */
#include "ui/widgets/image_animtion.h"

#include "platform/core/random.h"
#include "platform/scene/time.h"

void ImageAnimtion::OnCreate() {
    image = GetComponent<Engine::Image>();
    if (!image) sr = GetComponent<Engine::SpriteRenderer>();
}

void ImageAnimtion::OnActivate() {
    if (isAutoPlay) Play();
}

void ImageAnimtion::Play() {
    if (sprites.size() < 2) return;
    index = randomStart ? Core::Random::Shared().Range(0, static_cast<int>(sprites.size())) : 0;
    isPlay = true;
    timer = Engine::Time::Now();
    Step();
}

void ImageAnimtion::Stop() {
    isPlay = false;
    index = 0;
    // Raised after the reset, so that a listener may call Play without its new run being undone
    // here.
    endEvent.Raise();
}

void ImageAnimtion::Step() {
    if (!isPlay || timer > Engine::Time::Now()) return;

    // The sprites may have been replaced by fewer since the last step.
    if (index < std::ssize(sprites)) {
        SetSprite(sprites[index++]);
        // Counted from when the sprite was due, not from now, so a late frame does not stretch the
        // sequence: 4 sprites in 1 second are due 0.25 apart.
        timer += animTime / sprites.size();
    }
    if (index < std::ssize(sprites)) return;
    index = 0;
    if (!isLoop) Stop();
}

void ImageAnimtion::SetSprite(const std::shared_ptr<Engine::Sprite>& sprite) const {
    if (image) image->SetSprite(sprite);
    if (sr) sr->sprite = sprite;
}

void ImageAnimtion::Describe(Core::TypeBuilder<ImageAnimtion>& type) {
    type.Name("ImageAnimtion").Base<Behaviour>();
    type.Field("sprites", &ImageAnimtion::sprites).Field("endEvent", &ImageAnimtion::endEvent);
    type.Field("animTime", &ImageAnimtion::animTime).Field("isAutoPlay", &ImageAnimtion::isAutoPlay);
    type.Field("isLoop", &ImageAnimtion::isLoop).Field("randomStart", &ImageAnimtion::randomStart);
    type.Method("Play", &ImageAnimtion::Play).Method("Stop", &ImageAnimtion::Stop);
}
REGISTER_TYPE(ImageAnimtion);
