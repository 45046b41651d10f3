#include "support/canvas_test.h"

#include "platform/core/regex.h"

namespace Testing {

void CanvasTest::LoadCanvas(const std::string& children) {
    const Core::Regex shorthand(R"(@\((.+?), (.+?), (.+?), (.+?)\))");
    const char* rect = "UiRect: {anchor: [0, 0], pivot: [0, 0], offset: [$1, $2], size: [$3, $4]}";
    LoadSceneText("objects:\n  - name: Canvas\n    components: [Canvas, CanvasRaycaster]\n    children:\n" +
                  shorthand.Replace(children, rect));
    Step();
}

void CanvasTest::WritePicture(const std::string& path, const Engine::Texture& picture) {
    const Core::Bytes file = picture.EncodePng();
    WriteAsset(path + ".png", std::string(file.begin(), file.end()));
}

}  // namespace Testing
