#include <algorithm>

#include "harness.h"
#include "platform/render/gif_decoder.h"

namespace {

constexpr int kMostFramesShown = 16;

/// Larger pictures are only loaded, since composing them is slow and no different.
constexpr int kLargestShown = 256 * 256;

}  // namespace

void Fuzz::Run(Core::ByteView input) {
    Engine::GifDecoder decoder;
    const bool loaded = decoder.Load(input, /*cacheTextures=*/input.size() % 2 == 0);
    Require(loaded == (decoder.FrameCount() > 0), "a GIF has frames exactly if it loads");
    if (!loaded) return;

    // One more than there are, to come round to the first again.
    for (int i = 0; i <= std::min(decoder.FrameCount(), kMostFramesShown); ++i) {
        const Engine::GifDecoder::Frame frame = decoder.Next();
        if (frame.texture->Width() * frame.texture->Height() > kLargestShown) break;
    }
}
