/*
 * Builds a small command console out of reflection. Activation turns the commander's method names
 * into toggle rows and selects the first. Select stores the chosen method and lays out a row for
 * each of its parameters; Invoke then converts the typed text and calls the method on the
 * commander. Rows and parameters are matched by index alone, so par_grid must be laid out anew
 * whenever curentMethod_ changes.
 */
#include "vek/stage/debug_panel.h"

#include <fmt/core.h>

#include "platform/animation/tweens.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/toggle.h"
#include "platform/core/convert.h"
#include "platform/core/log.h"
#include "vek/stage/transform_extend.h"

namespace Vek::Stage {

using namespace Engine;

namespace {

constexpr Vector3 kPunch{0.5F, 0.5F, 0.5F};
constexpr float kPunchSeconds = 0.5F;
constexpr Tweens::PunchStyle kPunchStyle{.swingsPerSecond = 10, .rebound = 1};

const std::string& DisplayName(const Core::Declaration& declaration) {
    const Alias* alias = declaration.Marker<Alias>();
    return alias ? alias->name : declaration.Name();
}

}  // namespace

void DebugPanel::OnCreate() {
    commander_ = GetComponentInParents<IDebugCommander>();
    invoke_btn->onClick.Add(this, &DebugPanel::Invoke);
}

void DebugPanel::OnActivate() {
    text->SetText("");
    if (!commander_) return;
    // Resolved before the grid is touched, so a bad name throws while the old rows still stand.
    // The list is never empty here, which front() and Child(0) rely on.
    const std::vector<const Core::Method*> commands = ResolveCommands();
    TransformExtend::UpdateChild(*grid, static_cast<int>(commands.size()),
                                 [&](int index, Transform& row) { FillCommandRow(row, *commands[index]); });
    Select(*commands.front());
    grid->Child(0).GetComponentInChildren<Toggle>()->SetOn(true);
    commander_->OnShow();
}

void DebugPanel::OnDeactivate() {
    if (commander_) commander_->OnHide();
}

std::vector<const Core::Method*> DebugPanel::ResolveCommands() const {
    const Core::Type& type = commander_.As<Core::Object>()->GetType();
    std::vector<const Core::Method*> commands;
    for (const std::string& name : commander_->GetCommands()) {
        std::vector<const Core::Method*> methods = type.FindMethods(name);
        // Overloads that are not public do not count: one public and one private method of a name
        // pass, while two public ones, or none, end in the exception.
        std::erase_if(methods, [](const Core::Method* method) { return !method->IsPublic(); });
        if (methods.size() != 1) {
            throw Core::MissingMemberError(
                fmt::format("{} has {} public methods named {}", type.FullName(), methods.size(), name));
        }
        commands.push_back(methods.front());
    }
    if (commands.empty()) throw Core::InvalidOperationError(type.FullName() + " offers no commands");
    return commands;
}

void DebugPanel::FillCommandRow(const Transform& row, const Core::Method& command) {
    const Ref<Toggle> toggle = row.GetComponentInChildren<Toggle>();
    // The row may have served an earlier activation, whose listener would select the wrong
    // command. The new listener refers to the method itself, not to the caller's vector, which is
    // gone by the time of a click.
    toggle->onValueChanged.Clear();
    toggle->onValueChanged.Add(this, [this, &command](bool on) {
        if (on) Select(command);
    });
    toggle->GetComponentInChildren<Text>()->SetText(DisplayName(command));
    toggle->SetOn(false);
}

void DebugPanel::Select(const Core::Method& command) {
    curentMethod_ = &command;
    const std::vector<Core::Parameter>& parameters = command.Parameters();
    TransformExtend::UpdateChild(*par_grid, static_cast<int>(parameters.size()), [&](int index, Transform& row) {
        row.Find("arg_name")->GetComponent<Text>()->SetText(DisplayName(parameters[index]));
        row.Find("arg_type")->GetComponent<Text>()->SetText(parameters[index].ValueType().Name());
    });
}

std::vector<Core::Value> DebugPanel::ReadArguments() const {
    std::vector<Core::Value> arguments;
    for (const Core::Parameter& parameter : curentMethod_->Parameters()) {
        // The number of values read so far is the row's index: 0 for the first parameter, 1 for
        // the second.
        const Transform& row = par_grid->Child(static_cast<int>(arguments.size()));
        const std::string& typed = row.Find("input")->GetComponent<InputField>()->GetText();
        arguments.push_back(Core::Convert::FromText(typed, parameter.ValueType()));
    }
    return arguments;
}

void DebugPanel::Invoke() {
    // Only Select sets the method, and only after a commander was found, so this covers a panel
    // without one too.
    if (!curentMethod_) return;
    try {
        // The arguments are read inside the try, so text that cannot be converted is reported like
        // a command that threw, and the command does not run.
        curentMethod_->Invoke(Core::Instance::Of(*commander_), ReadArguments());
        ShowText("执行成功!");
    } catch (...) {
        Core::Log::Error(Core::ErrorText(std::current_exception()));
        ShowText("执行失败!");
    }
}

void DebugPanel::ShowText(std::string_view line) {
    text->SetText(line);
    // Puts the scale back to its start, so that a second click within the half second does not
    // punch from a scale already changed.
    Tweens::RewindAll(text->GetTransform());
    punch_.Kill();  // A rewound tween would wait for ever.
    punch_ = Tweens::PunchScale(text->GetTransform(), kPunch, kPunchSeconds, kPunchStyle).InRealTime();
}

void DebugPanel::Describe(Core::TypeBuilder<DebugPanel>& type) {
    type.Name("Vek.Stage.DebugPanel").Base<Behaviour>();
    type.Field("invoke_btn", &DebugPanel::invoke_btn);
    type.Field("text", &DebugPanel::text);
    type.Field("grid", &DebugPanel::grid);
    type.Field("par_grid", &DebugPanel::par_grid);
}
REGISTER_TYPE(DebugPanel);

void Alias::Describe(Core::TypeBuilder<Alias>& type) {
    type.Name("Vek.Stage.Alias");
}
REGISTER_TYPE(Alias);

}  // namespace Vek::Stage
