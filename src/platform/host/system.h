#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

/// What the engine calls itself, apart from the application that project.yaml names.
inline constexpr const char* kEngineName = "Tile Engine";
inline constexpr const char* kEngineVersion = "1.0.0";

/// What the machine says about itself. A text that cannot be found out is empty.
struct SystemInfo {
    std::string operatingSystem;
    int memoryMegabytes = 0;
    std::string processor;
    int processorCount = 0;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceKind;

    /// Stays the same for this application on this machine, and tells nothing about the machine.
    std::string deviceId;
};

/// What the kernel says about a graphics card, which OpenGL ES does not tell. Zero where it cannot be found out.
struct GraphicsCard {
    int deviceId = 0;
    int vendorId = 0;
    int memoryMegabytes = 0;
};

/// The operating system. Main thread only.
namespace System {

SystemInfo Info();
GraphicsCard FirstGraphicsCard();

/// Hands the free parts of the heap back to the system.
void TrimHeap();

/// The player's language as "en_US", "zh_TW" or just "ja"; empty when none is set.
std::string Locale();

/// Hands the address to the program that the system has for it. No shell sees it. Logs an error and returns false when
/// that fails, or when the text does not begin with a scheme such as "https:".
bool OpenUrl(const std::string& url);

/// Until the loop ends, OpenUrl calls `opener` in place of the system.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// Where an application keeps the player's files: `name` below $XDG_DATA_HOME, else below ~/.local/share. It may not
/// exist yet. Throws IoError when there is no home folder.
std::filesystem::path DataFolder(const std::string& name);

}  // namespace System
}  // namespace Engine
