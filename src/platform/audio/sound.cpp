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
    return text.starts_with("ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] >= 0xE0);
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
    return std::make_shared<Sound>(AudioDevice::Decode(bytes));
}

void Sound::Describe(Core::TypeBuilder<Sound>& type) {
    type.Name("Engine.Sound").Base<Asset>();
}
REGISTER_TYPE(Sound);

}  // namespace Engine
