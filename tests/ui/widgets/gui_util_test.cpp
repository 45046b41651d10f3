/*
 * Draws GUIUtil layouts in a window and checks them by where their labels land on screen. Draw
 * installs an action in the shared Panel and runs frames, after which At reads positions.
 */
#include "ui/widgets/gui_util.h"

#include "support/engine_test.h"
#include "support/player.h"
#include "support/shown_text.h"

namespace Tarn::UI {
namespace {

using namespace Engine;

struct Panel : GuiBehaviour {
    void OnDrawGui() override {
        Gui::BeginWindow(1, {0, 0, 600, 600}, "Panel");
        draw();
        Gui::EndWindow();
    }

    // OnDrawGui calls this unchecked, so Draw has to fill it before the first Step. It stays
    // installed for later frames, so whatever it captures by reference must outlive them.
    GUIUtil::Action draw;
};

GUIUtil::Action Labels(const std::string& name) {
    return [name] {
        Gui::Label(name + "1");
        Gui::Label(name + "2");
    };
}

class GUIUtilTest : public Testing::EngineTest {
protected:
    void Draw(GUIUtil::Action draw) {
        panel->draw = std::move(draw);
        Step(3);
    }

    Vector2 At(const std::string& text) const { return Testing::ShownText(*panel, text).screenRect.Min(); }

    Ref<Panel> panel = Spawn<Panel>();
};

TEST_F(GUIUtilTest, EachActionGetsAGroupAndASpaceAfterIt) {
    const auto drawWith = [&](float space) {
        Draw([space] {
            GUIUtil::Horizontal({Labels("a"), Labels("b")}, space);
            GUIUtil::Horizontal([space] { GUIUtil::Vertical({Labels("c"), Labels("d")}, space); });
        });
        // Differences between labels cancel out the window's own offset. Of the two spaces, one
        // lies between c and d, and two lie above c, after groups a and b; a space of 30 therefore
        // adds (30, 60).
        return Vector2(At("d1").x - At("c1").x, At("a1").y - At("c1").y);
    };
    const Vector2 tight = drawWith(0);
    EXPECT_TRUE(At("a2").x > At("a1").x && At("a2").y == At("a1").y && At("b1").y < At("a1").y);
    EXPECT_TRUE(At("c2").y < At("c1").y && At("c2").x == At("c1").x && At("d1").y == At("c1").y);
    EXPECT_EQ(drawWith(30) - tight, Vector2(30, 60));
}

TEST_F(GUIUtilTest, AScrollViewReportsWhereItWasScrolledTo) {
    Vector2 position;
    Draw([&] {
        const GUIUtil::Action tall = [] { GUIUtil::Vertical(GUIUtil::Actions(30, Labels("row")), GuiStyle::Box); };
        // The returned position is passed back in on the next frame, which carries the scroll
        // along.
        position = GUIUtil::ScrollView(tall, position, {.height = 100});
    });
    Testing::Player::MoveTo(At("row1"));
    Step(2);
    Testing::Player::Scroll(At("row1"), {0, -1});
    Step(3);
    EXPECT_GT(position.y, 0);
}

}  // namespace
}  // namespace Tarn::UI
