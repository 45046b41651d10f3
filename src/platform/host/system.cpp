#include "platform/host/system.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include "platform/core/digest.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/loop.h"

namespace Engine::System {
namespace {

struct State {
    std::function<bool(const std::string&)> urlOpener;
};

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

/// The first line of a file that begins with `prefix`.
std::string FirstLine(const char* path, std::string_view prefix = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(prefix)) return line;
    }
    return {};
}

std::string ProcessorName() {
    const std::string line = FirstLine("/proc/cpuinfo", "model name");
    const std::size_t colon = line.find(": ");
    return colon == std::string::npos ? std::string() : line.substr(colon + 2);
}

std::string DeviceId(const std::string& hostName) {
    const std::string identity = Loop::Current().Project().id + FirstLine("/etc/machine-id") + hostName;
    return Core::ToHex(Core::Digest(Core::DigestKind::Sha256, Core::AsBytes(identity)));
}

/// Without one the system's opener would take the text for an option or a file.
bool HasScheme(const std::string& url) {
    const auto end = std::find_if_not(url.begin(), url.end(),
                                      [](char c) { return SDL_isalnum(c) || c == '+' || c == '-' || c == '.'; });
    return end != url.end() && *end == ':' && SDL_isalpha(url.front());
}

std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

}  // namespace

SystemInfo Info() {
    utsname names{};
    uname(&names);
    return {.operatingSystem = std::string(names.sysname) + " " + names.release + " " + names.machine,
            .memoryMegabytes = SDL_GetSystemRAM(),
            .processor = ProcessorName(),
            .processorCount = SDL_GetCPUCount(),
            .deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name"),
            .deviceName = names.nodename,
            .deviceKind = "Desktop",
            .deviceId = DeviceId(names.nodename)};
}

GraphicsCard FirstGraphicsCard() {
    const auto number = [](const std::string& file) {
        return std::strtoll(FirstLine(("/sys/class/drm/renderD128/device/" + file).c_str()).c_str(), nullptr, 0);
    };
    constexpr int kMegabyte = 1 << 20;
    return {.deviceId = static_cast<int>(number("device")),
            .vendorId = static_cast<int>(number("vendor")),
            .memoryMegabytes = static_cast<int>(number("mem_info_vram_total") / kMegabyte)};
}

void TrimHeap() {
    malloc_trim(0);
}

std::string Locale() {
    const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return {};
    const std::string language = first->language;
    if (language == "C" || language == "POSIX") return {};
    return first->country ? language + "_" + first->country : language;
}

bool OpenUrl(const std::string& url) {
    const auto& opener = Loop::Service<State>().urlOpener;
    if (!HasScheme(url) || url.find('\0') != std::string::npos) {
        Core::Log::Error("Cannot open \"" + url + "\": it is not a URL");
        return false;
    }
    if (opener ? opener(url) : SDL_OpenURL(url.c_str()) == 0) return true;
    Core::Log::Error("The system could not open " + url);
    return false;
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
    Loop::Service<State>().urlOpener = std::move(opener);
}

std::filesystem::path ProgramFolder() {
    const SdlOwned<char> folder(SDL_GetBasePath(), SDL_free);
    if (!folder) throw Core::IoError(std::string("Cannot find the program's folder: ") + SDL_GetError());
    return folder.get();
}

std::filesystem::path DataFolder(const std::string& name) {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / name;
    if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / name;
    throw Core::IoError("There is no folder for saved games: set HOME or XDG_DATA_HOME");
}

}  // namespace Engine::System
