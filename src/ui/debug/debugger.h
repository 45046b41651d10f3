#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gui/gui_behaviour.h"

namespace Tarn::DebugTool {

/// The pages of the debug window, in the order of their buttons.
enum class DebugType { Console, Memory, System, Screen, Quality, Environment };
void Describe(Core::TypeBuilder<DebugType>& type);

struct LogData {
    std::string time;
    std::string type;  ///< "Info", "Warning", "Error" or "Fatal".
    std::string message;
    std::string stackTrace;  ///< The origin of the log line.
};

/// The debug window. Shrunk, it is a button with the frame rate, which turns yellow after a warning and red after an
/// error. Expanded, it shows the main thread's log since its first frame, and pages about the device and the program.
class Debugger : public Engine::GuiBehaviour {
public:
    /// Scales the GUI so that the screen is 1024 by 600 units, or 600 by 1024 when it is at least as tall as wide.
    /// Like Gui::SetScale, it belongs at the start of an OnDrawGui.
    void FitScreen();

    void OnBegin() override;
    void OnFrame() override;
    void OnDrawGui() override;
    void OnTeardown() override { _listener.reset(); }

    static void Describe(Core::TypeBuilder<Debugger>& type);

    bool AllowDebugging = true;  ///< The log is captured only if this is set before the first frame.

private:
    static constexpr Engine::Vector2 kShrunkSize{100, 60};
    static constexpr Engine::Vector2 kExpandedSize{600, 360};

    void LogHandler(const std::string& condition, const std::string& stackTrace, Core::LogLevel type);
    void ClearLog();
    bool PassesFilter(const LogData& entry) const;

    void DrawFpsButton();
    void DrawExpanded();
    void DrawPage();
    void DrawFilters();
    void DrawLogList();
    void DrawLogRow(int index);
    void DrawLogDetail();
    void DrawSystem();

    DebugType _debugType = DebugType::Console;
    std::vector<LogData> _logInformations;  ///< Grows until it is cleared.
    int _currentLogIndex = -1;
    int _infoLogCount = 0;
    int _warningLogCount = 0;
    int _errorLogCount = 0;
    int _fatalLogCount = 0;
    bool _showInfoLog = true;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    Engine::Vector2 _scrollLogView;
    Engine::Vector2 _scrollCurrentLogView;
    Engine::Vector2 _scrollSystemView;
    bool _expansion = false;
    Engine::Rect _windowRect{0, 0, kShrunkSize.x, kShrunkSize.y};
    int _fps = 0;
    Engine::Color _fpsColor = Engine::Color::White();
    int _frameNumber = 0;
    float _lastShowFPSTime = 0;

    std::optional<Core::LogListener> _listener;
    std::vector<int> _listedLogs;           ///< The entries that pass the filters, by index.
    std::vector<std::string> _systemLines;  ///< Read once, as that takes several files.
};

}  // namespace Tarn::DebugTool
