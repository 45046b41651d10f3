#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/asset.h"

namespace Engine {

/// Decoded audio in the mixer's own format. Files ending in .wav, .ogg and .mp3 load as one.
class Sound : public Asset {
public:
    static constexpr int kFrameRate = 44100;
    static constexpr int kChannels = 2;

    enum class Format { Wav, Ogg, Mp3 };

    /// Left and right samples in turn, kFrameRate pairs a second.
    explicit Sound(std::vector<std::int16_t> samples = {}) : samples_(std::move(samples)) {}

    /// Throws FormatError for bytes that are not a file of that format. Works without an audio device.
    static std::shared_ptr<Sound> Decode(Core::ByteView bytes, Format format);

    const std::vector<std::int16_t>& Samples() const { return samples_; }
    std::size_t FrameCount() const { return samples_.size() / kChannels; }

    static void Describe(Core::TypeBuilder<Sound>& type);

private:
    std::vector<std::int16_t> samples_;
};

}  // namespace Engine
