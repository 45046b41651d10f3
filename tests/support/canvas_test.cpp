/*
 * Builds canvas scenes from YAML with a shorthand for rectangles, and stores pictures as PNG
 * assets.
 */
#include "support/canvas_test.h"

#include "platform/core/regex.h"
#include "platform/core/text.h"

namespace Testing {

void CanvasTest::LoadCanvas(std::string children) {
    const Core::Regex shorthand(R"(@\((\S+ \S+), (\S+ \d+)\))");
    // "@(1, 2, 30, 40)" yields the groups "1, 2" and "30, 40". The text put in holds no "@(", so
    // the loop runs out of matches.
    for (std::vector<std::string> found; !(found = shorthand.Groups(children)).empty();) {
        const std::string rect = "anchor: [0, 0], pivot: [0, 0], offset: [" + found[1] + "], size: [" + found[2] + "]";
        children = Core::Text::Replace(children, found[0], "UiRect: {" + rect + "}");
    }
    LoadSceneText("objects:\n  - name: Canvas\n    components: [Canvas, CanvasRaycaster]\n    children:\n" + children);
    Step();
}

void CanvasTest::WritePicture(const std::string& path, const Engine::Texture& picture) {
    const Core::Bytes file = picture.EncodePng();
    WriteAsset(path + ".png", std::string(file.begin(), file.end()));
}

}  // namespace Testing
