/*
 * Draws the debug window's pages about memory, screen, quality and environment, and gathers the
 * lines of the system page. Each drawing function reads the current values, shows them through
 * DrawSection, then acts on its buttons within the same call, so the effect of a click shows in
 * the text from the next draw on.
 */
#include "ui/debug/debug_pages.h"

#include <fmt/core.h>

#include "platform/core/convert.h"
#include "platform/gui/gui.h"
#include "platform/host/system.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"

namespace Tarn::DebugTool::DebugPages {

using namespace Engine;

namespace {

// Without lines it still draws the heading and an empty box, as DrawMemory does.
void DrawSection(std::string_view heading, std::initializer_list<std::string> lines) {
    Gui::Label(heading);
    Gui::BeginVertical(GuiStyle::Box);
    for (const std::string& line : lines) Gui::Label(line);
    Gui::EndVertical();
}

bool Action(std::string_view text) {
    return Gui::Button(text, Color::White(), {200, 30});
}

// Steps by the number behind Quality, so it counts on the enumerators running from low to high
// without gaps.
void StepQuality(int levels) {
    Graphics::SetQuality(static_cast<Quality>(static_cast<int>(Graphics::GetQuality()) + levels));
}

}  // namespace

std::vector<std::string> SystemLines() {
    const SystemInfo system = System::Info();
    const GraphicsInfo graphics = Graphics::Info();
    // With software rendering no card is looked up: the memory and the two identifiers come from a
    // default GraphicsCard, while name, API and vendor still come from the renderer.
    const GraphicsCard card = graphics.software ? GraphicsCard() : System::FirstGraphicsCard();
    return {"操作系统：" + system.operatingSystem,
            fmt::format("系统内存：{}MB", system.memoryMegabytes),
            "处理器：" + system.processor,
            fmt::format("处理器数量：{}", system.processorCount),
            "显卡：" + graphics.name,
            "显卡类型：" + graphics.api,
            fmt::format("显存：{}MB", card.memoryMegabytes),
            fmt::format("显卡标识：{}", card.deviceId),
            "显卡供应商：" + graphics.vendor,
            fmt::format("显卡供应商标识码：{}", card.vendorId),
            "设备模式：" + system.deviceModel,
            "设备名称：" + system.deviceName,
            "设备类型：" + system.deviceKind,
            "设备标识：" + system.deviceId};
}

void DrawMemory() {
    DrawSection("Memory Information", {});
    if (Action("卸载未使用的资源")) Graphics::ReleaseUnused();
    if (Action("使用GC垃圾回收")) System::TrimHeap();
}

void DrawScreen() {
    DrawSection("Screen Information",
                {fmt::format("DPI：{}", Screen::Dpi()),
                 fmt::format("分辨率：{} x {} @ {}Hz", Screen::Width(), Screen::Height(), Screen::RefreshRate())});
    if (Action("全屏")) Screen::SetFullScreen(!Screen::IsFullScreen());
}

void DrawQuality() {
    // Read once, before the buttons, so the line and its mark for the lowest or highest level
    // agree with each other.
    const Quality quality = Graphics::GetQuality();
    std::string line = "图形质量：" + Core::Convert::ToText(quality);
    if (quality == Quality::Low) line += " [最低]";
    if (quality == Quality::High) line += " [最高]";
    DrawSection("Quality Information", {line});
    if (Action("降低一级图形质量")) StepQuality(-1);
    if (Action("提升一级图形质量")) StepQuality(1);
}

void DrawEnvironment() {
    // Needs a running loop, both for the project's settings and for the request to quit.
    const ProjectSettings& project = Loop::Current().Project();
    DrawSection("Environment Information",
                {"项目名称：" + project.name, "项目版本：" + project.version,
                 fmt::format("{}版本：{}", kEngineName, kEngineVersion), "公司名称：" + project.company});
    if (Action("退出程序")) Loop::Current().RequestQuit();
}

}  // namespace Tarn::DebugTool::DebugPages
