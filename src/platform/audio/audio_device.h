#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/bytes.h"

/// The system's sound output and its decoders, in the format of Sound. The Mixer is what the game talks to.
namespace Engine::AudioDevice {

/// Fills a buffer of samples. It is called on the device's own thread.
using Feed = std::function<void(std::span<std::int16_t>)>;

/// Starts playing what `feed` gives, and tells whether there is a device to play it on.
bool Open(Feed feed);

/// Once this returns, the feed is not called again.
void Close();

/// The samples of a sound file; throws FormatError. Safe on any thread, and with no device open.
std::vector<std::int16_t> Decode(Core::ByteView bytes);

}  // namespace Engine::AudioDevice
