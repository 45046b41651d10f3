#include "platform/audio/audio_device.h"

#include <limits>
#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "platform/audio/sound.h"

namespace Engine::AudioDevice {
namespace {

constexpr int kBufferFrames = 512;  // 12 ms.

/// SDL_mixer decodes only while it has a device, so where there is none it gets SDL's silent one.
class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    ~Library() { Shut(); }

    /// A null driver is the system's own choice.
    bool Start(const char* driver) {
        Shut();
        // The hint comes ahead of the environment for as long as it takes to start.
        if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!started) return false;
        open_ = Mix_OpenAudioDevice(Sound::kFrameRate, AUDIO_S16SYS, Sound::kChannels, kBufferFrames, nullptr, 0) == 0;
        if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return open_;
    }

    void Shut() {
        if (!std::exchange(open_, false)) return;
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        feed = nullptr;
    }

    bool IsOpen() const { return open_; }

    std::mutex mutex;
    Feed feed;

private:
    // SDL must not take SIGINT and SIGTERM: a program without a window keeps their usual effect, and a window takes
    // them itself.
    Library() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

    bool open_ = false;
};

void Pull(void* feed, Uint8* buffer, int size) {
    (*static_cast<Feed*>(feed))({reinterpret_cast<std::int16_t*>(buffer), size / sizeof(std::int16_t)});
}

}  // namespace

bool Open(Feed feed) {
    Library& library = Library::Get();
    const std::lock_guard lock(library.mutex);
    if (!library.Start(nullptr)) return false;
    library.feed = std::move(feed);
    Mix_HookMusic(Pull, &library.feed);
    return true;
}

void Close() {
    Library& library = Library::Get();
    const std::lock_guard lock(library.mutex);
    library.Shut();
}

std::vector<std::int16_t> Decode(Core::ByteView bytes) {
    if (bytes.size() > std::numeric_limits<int>::max()) throw Core::FormatError("The sound is too large to decode");
    Library& library = Library::Get();
    const std::lock_guard lock(library.mutex);
    if (!library.IsOpen() && !library.Start("dummy")) {
        throw Core::NotSupportedError(fmt::format("The sound decoders cannot start: {}", SDL_GetError()));
    }
    // Closed here rather than by the decoders, which forget to on some damaged files.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV_RW(source.get(), 0), Mix_FreeChunk);
    if (!chunk) throw Core::FormatError(fmt::format("The sound cannot be decoded: {}", SDL_GetError()));
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(std::int16_t)};
}

}  // namespace Engine::AudioDevice
