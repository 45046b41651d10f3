#pragma once

#include <string>
#include <vector>

/// The contents of the debug window's pages about the device and the program.
namespace Tarn::DebugTool::DebugPages {

std::vector<std::string> SystemLines();

// For use in OnDrawGui.
void DrawMemory();
void DrawScreen();
void DrawQuality();
void DrawEnvironment();

}  // namespace Tarn::DebugTool::DebugPages
