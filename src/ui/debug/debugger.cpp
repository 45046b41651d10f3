/*
 * Collects log entries and a frame rate, and draws them in a window that switches between a small
 * button and a set of pages. The listener made in OnBegin feeds LogHandler, which fills the list,
 * the counts and the button's colour; OnFrame updates the rate. OnDrawGui reads all of this, and
 * clicks change the state while drawing, so the order of the drawing calls decides whether a click
 * shows in the same draw or the next.
 */
#include "ui/debug/debugger.h"

#include <fmt/core.h>

#include "platform/core/date_time.h"
#include "platform/core/dispatcher.h"
#include "platform/core/number.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "ui/debug/debug_pages.h"

namespace Tarn::DebugTool {

using namespace Engine;

namespace {

// These serve both as the labels of the filters and as the values of LogData::type, which ColorOf
// and PassesFilter compare.
constexpr std::string_view kInfo = "Info";
constexpr std::string_view kWarning = "Warning";
constexpr std::string_view kError = "Error";
constexpr std::string_view kFatal = "Fatal";

constexpr Vector2 kLandscapeCanvas{1024, 600};
constexpr Vector2 kPortraitCanvas{600, 1024};
constexpr GuiOptions kFpsButton{80, 30};
constexpr GuiOptions kPageButton{.height = 30};
constexpr GuiOptions kLogList{.height = 165};
constexpr GuiOptions kLogDetail{.height = 100};
constexpr float kLogRowHeight = 20;

Color WhiteIf(bool on) {
    return on ? Color::White() : Color::Gray();
}

Color ColorOf(const LogData& entry) {
    if (entry.type == kInfo) return Color::White();
    return entry.type == kWarning ? Color::Yellow() : Color::Red();
}

// The colour is worked out before the toggle's result is stored, so it follows a click one draw
// later.
void DrawFilter(bool& shown, std::string_view level, int count) {
    shown = Gui::Toggle(shown, fmt::format("{} [{}]", level, count), WhiteIf(shown));
}

}  // namespace

// DrawExpanded makes its buttons from this list, so a page that is left out here gets none.
void Describe(Core::TypeBuilder<DebugType>& type) {
    type.Name("Tarn.DebugTool.DebugType");
    type.Enumerators({{"Console", DebugType::Console},
                      {"Memory", DebugType::Memory},
                      {"System", DebugType::System},
                      {"Screen", DebugType::Screen},
                      {"Quality", DebugType::Quality},
                      {"Environment", DebugType::Environment}});
}

void Debugger::OnBegin() {
    if (!AllowDebugging) return;
    // Lines from other threads are dropped, since LogHandler changes the lists that drawing reads
    // and takes no lock. The listener holds `this`, hence the reset in OnTeardown.
    _listener.emplace([this](const Core::LogEntry& entry) {
        if (Core::Dispatcher::IsMainThread()) LogHandler(entry.message, entry.origin, entry.level);
    });
}

void Debugger::OnFrame() {
    if (!AllowDebugging) return;
    ++_frameNumber;
    const auto now = static_cast<float>(Time::RealNow());
    const float elapsed = now - _lastShowFPSTime;
    // The rate is an average over at least a second, and the old value stands until then: 75
    // frames in 1.25 seconds give 60.
    if (elapsed < 1) return;
    _fps = Core::Number::Saturate(static_cast<float>(_frameNumber) / elapsed);
    _frameNumber = 0;
    _lastShowFPSTime = now;
}

void Debugger::LogHandler(const std::string& condition, const std::string& stackTrace, Core::LogLevel type) {
    const auto record = [&](std::string_view level, int& count) {
        ++count;
        _logInformations.push_back(
            {Core::DateTime::LocalNow().ToText("HH:mm:ss"), std::string(level), condition, stackTrace});
    };
    switch (type) {
        case Core::LogLevel::Info: record(kInfo, _infoLogCount); break;
        case Core::LogLevel::Warning: record(kWarning, _warningLogCount); break;
        case Core::LogLevel::Error:
        case Core::LogLevel::Exception: record(kError, _errorLogCount); break;
        case Core::LogLevel::Assert: record(kFatal, _fatalLogCount); break;
    }
    // Judged by the counts and not by the newest entry, with errors last, so a warning that
    // follows an error leaves the button red.
    if (_warningLogCount > 0) _fpsColor = Color::Yellow();
    if (_errorLogCount > 0) _fpsColor = Color::Red();
}

// The selection must go along with the entries, because DrawLogDetail uses it as an index.
// Elsewhere entries are only appended, which keeps indexes valid.
void Debugger::ClearLog() {
    _logInformations.clear();
    _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    _currentLogIndex = -1;
    _fpsColor = Color::White();
}

bool Debugger::PassesFilter(const LogData& entry) const {
    if (entry.type == kInfo) return _showInfoLog;
    if (entry.type == kWarning) return _showWarningLog;
    return entry.type == kError ? _showErrorLog : _showFatalLog;
}

// Each axis is scaled on its own: 1920 by 1080 gives 1.875 and 1.8. A square screen takes the
// portrait canvas.
void Debugger::FitScreen() {
    const Vector2 screen = Screen::Size();
    const Vector2 canvas = screen.y >= screen.x ? kPortraitCanvas : kLandscapeCanvas;
    Gui::SetScale({screen.x / canvas.x, screen.y / canvas.y});
}

void Debugger::OnDrawGui() {
    // Comes before the check, so the scale is set even when debugging is not allowed.
    FitScreen();
    if (!AllowDebugging) return;
    _windowRect = Gui::BeginWindow(0, _windowRect, "DEBUGGER");
    if (_expansion) {
        DrawExpanded();
    } else {
        DrawFpsButton();
    }
    Gui::EndWindow();
}

// Used in both states of the window. A click changes only the size, so the window stays where it
// is; the new size reaches BeginWindow in the next draw.
void Debugger::DrawFpsButton() {
    if (!Gui::Button(fmt::format("FPS:{}", _fps), _fpsColor, kFpsButton)) return;
    _expansion = !_expansion;
    const Vector2 size = _expansion ? kExpandedSize : kShrunkSize;
    _windowRect.width = size.x;
    _windowRect.height = size.y;
}

void Debugger::DrawExpanded() {
    Gui::BeginHorizontal();
    DrawFpsButton();
    for (const auto& enumerator : Core::TypeOf<DebugType>().Enumerators()) {
        const auto page = static_cast<DebugType>(enumerator.number);
        // The page is drawn after the buttons, so a click switches it in this same draw, while the
        // highlight of buttons already drawn follows in the next.
        if (Gui::Button(enumerator.name, WhiteIf(page == _debugType), kPageButton)) _debugType = page;
    }
    Gui::EndHorizontal();
    DrawPage();
}

void Debugger::DrawPage() {
    switch (_debugType) {
        case DebugType::Console:
            // The filters go first: Clear and the toggles then apply to the list below at once,
            // and DrawLogList rebuilds _listedLogs before any old index is used.
            DrawFilters();
            DrawLogList();
            return DrawLogDetail();
        case DebugType::Memory: return DebugPages::DrawMemory();
        case DebugType::System: return DrawSystem();
        case DebugType::Screen: return DebugPages::DrawScreen();
        case DebugType::Quality: return DebugPages::DrawQuality();
        case DebugType::Environment: return DebugPages::DrawEnvironment();
    }
}

void Debugger::DrawFilters() {
    Gui::BeginHorizontal();
    if (Gui::Button("Clear")) ClearLog();
    DrawFilter(_showInfoLog, kInfo, _infoLogCount);
    DrawFilter(_showWarningLog, kWarning, _warningLogCount);
    DrawFilter(_showErrorLog, kError, _errorLogCount);
    DrawFilter(_showFatalLog, kFatal, _fatalLogCount);
    Gui::EndHorizontal();
}

void Debugger::DrawLogList() {
    _listedLogs.clear();
    for (int index = 0; index < std::ssize(_logInformations); ++index) {
        if (PassesFilter(_logInformations[index])) _listedLogs.push_back(index);
    }
    _scrollLogView = Gui::BeginScrollView(_scrollLogView, GuiStyle::Box, kLogList);
    // Turns a row into an index of the log: with entries Info, Warning, Info and Info hidden,
    // _listedLogs is {1}, and row 0 draws entry 1.
    Gui::Rows(static_cast<int>(_listedLogs.size()), kLogRowHeight, [this](int row) { DrawLogRow(_listedLogs[row]); });
    Gui::EndScrollView();
}

void Debugger::DrawLogRow(int index) {
    const LogData& entry = _logInformations[index];
    // The selection is kept as an index of the log, not as a row, so it survives a change of
    // filters. A toggle that comes back off changes nothing, so an entry stays selected until
    // another is chosen or the log is cleared.
    if (Gui::Toggle(index == _currentLogIndex, "")) _currentLogIndex = index;
    Gui::Label("[" + entry.type + "] ", ColorOf(entry));
    Gui::Label("[" + entry.time + "] ", ColorOf(entry));
    // A row has room for one line; the detail view shows them all.
    Gui::Label(std::string_view(entry.message).substr(0, entry.message.find_first_of("\r\n")), ColorOf(entry));
}

void Debugger::DrawLogDetail() {
    _scrollCurrentLogView = Gui::BeginScrollView(_scrollCurrentLogView, GuiStyle::Box, kLogDetail);
    // With nothing selected the view is drawn empty. A selected entry is shown even while its
    // level is hidden.
    if (_currentLogIndex >= 0) {
        const LogData& entry = _logInformations[_currentLogIndex];
        Gui::Label(entry.message + "\r\n\r\n" + entry.stackTrace);
    }
    Gui::EndScrollView();
}

void Debugger::DrawSystem() {
    // SystemLines never returns an empty list, so emptiness means not yet read. The values stay as
    // they were when the page was first shown.
    if (_systemLines.empty()) _systemLines = DebugPages::SystemLines();
    Gui::Label("System Information");
    _scrollSystemView = Gui::BeginScrollView(_scrollSystemView, GuiStyle::Box);
    for (const std::string& line : _systemLines) Gui::Label(line);
    Gui::EndScrollView();
}

void Debugger::Describe(Core::TypeBuilder<Debugger>& type) {
    type.Name("Tarn.DebugTool.Debugger").Base<GuiBehaviour>().Field("AllowDebugging", &Debugger::AllowDebugging);
}
REGISTER_TYPE(Debugger);

}  // namespace Tarn::DebugTool
