#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"

namespace Vek::Stage {

/// A component that offers commands to a DebugPanel on or below its object.
class IDebugCommander {
public:
    virtual ~IDebugCommander() = default;

    /// At least one name, each of a described public method of its class that is not overloaded.
    virtual std::vector<std::string> GetCommands() = 0;

    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

/// Marks a command or one of its parameters with the name to show for it.
struct Alias {
    std::string name;

    static void Describe(Core::TypeBuilder<Alias>& type);
};

/// Lists a commander's commands, reads the arguments of the chosen one from input fields, and runs it.
/// The list is built anew on each activation. In both grids the first row is cloned for more.
class DebugPanel : public Engine::Behaviour {
public:
    Core::Ref<Engine::Button> invoke_btn;
    Core::Ref<Engine::Text> text;  ///< Tells whether the command succeeded. Why it failed goes to the log.

    /// A row for each command: a toggle with a label below it.
    Core::Ref<Engine::Transform> grid;

    /// A row for each parameter, with the labels "arg_name" and "arg_type" and the field "input" as children.
    Core::Ref<Engine::Transform> par_grid;

    static void Describe(Core::TypeBuilder<DebugPanel>& type);

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::vector<const Core::Method*> ResolveCommands() const;
    void FillCommandRow(const Engine::Transform& row, const Core::Method& command);
    void Select(const Core::Method& command);
    std::vector<Core::Value> ReadArguments() const;
    void Invoke();
    void ShowText(std::string_view line);

    const Core::Method* curentMethod_ = nullptr;
    Core::Ref<IDebugCommander> commander_;
    Engine::Tween punch_;
};

}  // namespace Vek::Stage
