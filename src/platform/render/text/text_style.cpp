/*
 * Registers the text alignments under their names.
 */
#include "platform/render/text/text_style.h"

namespace Engine {

void Describe(Core::TypeBuilder<TextAlign>& type) {
    using enum TextAlign;
    type.Name("Engine.TextAlign");
    // Each name is paired with its enumerator. The numbers behind them matter too: AlignShares
    // divides them by three.
    type.Enumerators({{"TopLeft", TopLeft},
                      {"Top", Top},
                      {"TopRight", TopRight},
                      {"Left", Left},
                      {"Center", Center},
                      {"Right", Right},
                      {"BottomLeft", BottomLeft},
                      {"Bottom", Bottom},
                      {"BottomRight", BottomRight}});
}

}  // namespace Engine
