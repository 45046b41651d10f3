/*
 * Turns the bytes of a sound file into a Sound. Decode first compares the opening bytes with the
 * expected format, then checks the claims of a WAV file's chunks, and only then hands the bytes to
 * AudioDevice::Decode. The importers for the three file endings all lead there, each through its
 * own instance of Import.
 */
#include "platform/audio/sound.h"

#include "platform/assets/importer.h"
#include "platform/audio/audio_device.h"

namespace Engine {
namespace {

/// Whether the bytes begin as a file of that format does. The decoder would go by the content, and knows many more.
bool LooksLike(Core::ByteView bytes, Sound::Format format) {
    const std::string_view text = Core::AsText(bytes);
    if (format == Sound::Format::Wav) return text.starts_with("RIFF");
    if (format == Sound::Format::Ogg) return text.starts_with("OggS");
    // An MP3 opens with an ID3 tag or directly with a frame, whose first eleven bits are set:
    // 0xFF, then the top three bits of the next byte.
    return text.starts_with("ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] >= 0xE0);
}

std::size_t LittleEndianAt(Core::ByteView bytes, std::size_t at) {
    // The caller makes sure that four bytes are there. 44 AC 00 00 in hexadecimal gives 44100. The
    // last byte is widened first, as shifting it as an int could reach the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::size_t{bytes[at + 3]} << 24;
}

/// The decoder takes memory for whatever length a chunk claims, and for the samples resampled from whatever rate.
void CheckWavClaims(Core::ByteView file) {
    constexpr std::size_t kFileHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kFormatUpToRate = 8;
    constexpr std::size_t kLowestRate = 4000;
    // Only a complete chunk header is read, which also keeps `at` within the file after the
    // header, so the subtraction below cannot wrap around.
    for (std::size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const std::string_view name = Core::AsText(file.subspan(at, 4));
        const std::size_t length = LittleEndianAt(file, at + 4);
        at += kChunkHeader;
        if (name == "data" && length > file.size() - at) throw Core::FormatError("The sound is cut short");
        // The rate lies four bytes into the chunk, behind the format tag and the channel count of
        // two bytes each.
        if (name == "fmt " && at + kFormatUpToRate <= file.size() && LittleEndianAt(file, at + 4) < kLowestRate) {
            throw Core::FormatError("The sound's sample rate is too low");
        }
        // RIFF pads chunks to an even length: one of 5 bytes takes up 6.
        at += length + length % 2;
    }
}

template <Sound::Format Kind>
std::shared_ptr<Asset> Import(Core::ByteView bytes) {
    return Sound::Decode(bytes, Kind);
}

const Importer kWav({".wav"}, Core::TypeOf<Sound>(), Import<Sound::Format::Wav>);
const Importer kOgg({".ogg"}, Core::TypeOf<Sound>(), Import<Sound::Format::Ogg>);
const Importer kMp3({".mp3"}, Core::TypeOf<Sound>(), Import<Sound::Format::Mp3>);

}  // namespace

std::shared_ptr<Sound> Sound::Decode(Core::ByteView bytes, Format format) {
    if (!LooksLike(bytes, format))
        throw Core::FormatError("The sound cannot be decoded: it is not in the expected format");
    if (format == Format::Wav) CheckWavClaims(bytes);
    return std::make_shared<Sound>(AudioDevice::Decode(bytes));
}

void Sound::Describe(Core::TypeBuilder<Sound>& type) {
    type.Name("Engine.Sound").Base<Asset>();
}
REGISTER_TYPE(Sound);

}  // namespace Engine
