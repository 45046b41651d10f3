/*
 * Finds GUI texts by how they begin and clicks them through the simulated player, at the centre of
 * their screen rectangle.
 */
#include "support/shown_text.h"

#include "platform/scene/loop.h"
#include "support/player.h"

namespace Testing {

std::vector<std::string> ShownStrings(const Engine::GuiBehaviour& gui) {
    std::vector<std::string> strings;
    for (const Engine::GuiText& shown : gui.ShownTexts()) strings.push_back(shown.text);
    return strings;
}

Engine::GuiText ShownText(const Engine::GuiBehaviour& gui, const std::string& start) {
    for (const Engine::GuiText& shown : gui.ShownTexts()) {
        // The order of ShownTexts decides between several matches; an empty `start` matches the
        // first text.
        if (shown.text.starts_with(start)) return shown;
    }
    throw Core::KeyNotFoundError("The GUI shows no \"" + start + "\"");
}

void ClickText(const Engine::GuiBehaviour& gui, const std::string& start) {
    Player::Click(ShownText(gui, start).screenRect.Center());
    // Click has already stepped two frames; this third one takes no time.
    Engine::Loop::Current().Step(0);
}

}  // namespace Testing
