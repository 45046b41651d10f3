#include "vek/stage/debug_panel.h"

#include "platform/canvas/input_field.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"
#include "support/player.h"

namespace {

using namespace Engine;
using namespace Vek::Stage;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Cheats : Behaviour, IDebugCommander {
    std::vector<std::string> GetCommands() override { return commands; }
    void OnShow() override { notes += "show "; }
    void OnHide() override { notes += "hide "; }
    void Give(int coins, const std::string& to) { notes += std::to_string(coins + 1) + to + " "; }
    void Win() { notes += "win "; }

    std::vector<std::string> commands{"Give", "Win"};
    std::string notes;

    static void Describe(Core::TypeBuilder<Cheats>& type) {
        type.Name("Tests.Cheats").Base<Behaviour>();
        type.Method("Give", &Cheats::Give, {"coins", "to"}).Mark(Alias{"Gift"}).MarkParameter(0, Alias{"Amount"});
        type.Method("Win", &Cheats::Win);
    }
};
REGISTER_TYPE(Cheats);

class DebugPanelTest : public Testing::EngineTest {
protected:
    DebugPanelTest() {
        LoadSceneText(R"(
objects:
  - name: Root
    components: [Canvas, CanvasRaycaster, Cheats]
    children:
      - name: Panel
        components: [UiRect, DebugPanel: {invoke_btn: $run, text: $result, grid: $commands, par_grid: $parameters}]
        children:
          - {id: run, components: [UiRect: {offset: [0, -200]}, Image, Button]}
          - {id: result, components: [Text]}
          - id: commands
            components: [UiRect: {offset: [-200, 0]}]
            children: [{components: [Image, Toggle], children: [components: [Text]]}]
          - id: parameters
            components: [UiRect]
            children:
              - components: [UiRect]
                children:
                  - {name: arg_name, components: [Text]}
                  - {name: arg_type, components: [Text]}
                  - {name: input, components: [Image, InputField: {label: $typed}], children: [{id: typed, components: [Text]}]}
)");
        panel = Find<DebugPanel>("Panel");
        cheats = Find<Cheats>("Root");
        // Nothing lays the rows out, so the cloned ones are moved off the first.
        for (const auto& grid : {panel->grid, panel->par_grid})
            grid->Child(1).GetComponent<UiRect>()->SetOffset({0, 150});
    }

    static void Click(const SceneItem& item) {
        Testing::Player::Click(item.GetComponent<UiRect>()->ScreenPosition({}));
    }
    void Type(int row, const std::string& text) {
        Click(*panel->par_grid->Child(row).Find("input"));
        Testing::Player::Type(text);
        Step();
    }
    static std::string Labels(const Transform& grid) {
        std::string labels;
        for (const auto& label : grid.GetComponentsInChildren<Text>()) labels += label->GetText() + "|";
        return labels;
    }

    Ref<DebugPanel> panel;
    Ref<Cheats> cheats;
};

TEST_F(DebugPanelTest, TypedTextsReachTheCommandAsItsParameterTypes) {
    EXPECT_EQ(Labels(*panel->grid), "Gift|Win|");
    EXPECT_EQ(Labels(*panel->par_grid), "Amount|Int32||to|String||");
    Type(0, "12");
    Type(1, "Pip");
    Click(*panel->invoke_btn);
    EXPECT_EQ(cheats->notes, "show 13Pip ");
    EXPECT_EQ(panel->text->GetText(), "执行成功!");
}

TEST_F(DebugPanelTest, ATextThatDoesNotConvertFailsWithAPunchThatSettlesInRealTime) {
    Time::SetScale(0);
    Type(0, "twelve");
    for (int i = 0; i < 2; ++i) Click(*panel->invoke_btn), Step(2);
    EXPECT_EQ(cheats->notes, "show ");
    EXPECT_EQ(panel->text->GetText(), "执行失败!");
    EXPECT_EQ(log.TakeErrors().size(), 2U);
    EXPECT_GT(panel->text->GetTransform().LocalScale().x, 1);
    Play(0.6s);
    EXPECT_EQ(panel->text->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(DebugPanelTest, AnotherCommandStaysSelectedUntilThePanelComesBack) {
    Click(panel->grid->Child(1));
    EXPECT_EQ(Labels(*panel->par_grid), "");
    Click(*panel->invoke_btn);
    panel->SetEnabled(false);
    panel->SetEnabled(true);
    EXPECT_EQ(cheats->notes, "show win hide show ");
    EXPECT_EQ(panel->text->GetText(), "");
    EXPECT_THAT(Labels(*panel->par_grid), HasSubstr("Amount"));
}

TEST_F(DebugPanelTest, AnUnusableCommandListIsReported) {
    for (const std::vector<std::string>& commands : {std::vector<std::string>{"Fly"}, {}}) {
        cheats->commands = commands;
        panel->SetEnabled(false);
        panel->SetEnabled(true);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Fly"), HasSubstr("no commands")));
    EXPECT_EQ(cheats->notes, "show hide hide ");
}

}  // namespace
