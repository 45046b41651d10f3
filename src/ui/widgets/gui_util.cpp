/*
 * Draws callbacks inside layout groups and scroll views. The GUI calls of a callback land in
 * whatever group is open, so the begin call, the callback and the end call have to keep that
 * order. Overloads without a style pass GuiStyle::Plain on, and those for a list go through the
 * single form once for each entry.
 */
#include "ui/widgets/gui_util.h"

namespace Tarn::UI::GUIUtil {

namespace Gui = Engine::Gui;

void Horizontal(const Action& action, GuiOptions options) {
    Horizontal(action, GuiStyle::Plain, options);
}

void Horizontal(const Action& action, GuiStyle style, GuiOptions options) {
    Gui::BeginHorizontal(style, options);
    action();
    Gui::EndHorizontal();
}

void Vertical(const Action& action, GuiOptions options) {
    Vertical(action, GuiStyle::Plain, options);
}

void Vertical(const Action& action, GuiStyle style, GuiOptions options) {
    Gui::BeginVertical(style, options);
    action();
    Gui::EndVertical();
}

void Horizontal(const Actions& actions, float space, GuiOptions options) {
    Horizontal(actions, GuiStyle::Plain, space, options);
}

void Horizontal(const Actions& actions, GuiStyle style, float space, GuiOptions options) {
    // An empty list opens no group and adds no space.
    for (const Action& action : actions) {
        Horizontal(action, style, options);
        // The group is closed by now, so the gap belongs to the layout around it: three actions
        // with a space of 10 add 30 in all.
        Gui::Space(space);
    }
}

void Vertical(const Actions& actions, float space, GuiOptions options) {
    Vertical(actions, GuiStyle::Plain, space, options);
}

void Vertical(const Actions& actions, GuiStyle style, float space, GuiOptions options) {
    for (const Action& action : actions) {
        Vertical(action, style, options);
        Gui::Space(space);
    }
}

Engine::Vector2 ScrollView(const Action& action, Engine::Vector2 pos, GuiOptions options) {
    return ScrollView(action, pos, GuiStyle::Plain, options);
}

Engine::Vector2 ScrollView(const Action& action, Engine::Vector2 pos, GuiStyle style, GuiOptions options) {
    // The new position is known before the content is drawn. Nothing here stores it, so the caller
    // has to pass it in again next time.
    const Engine::Vector2 scrolled = Gui::BeginScrollView(pos, style, options);
    action();
    Gui::EndScrollView();
    return scrolled;
}

}  // namespace Tarn::UI::GUIUtil
