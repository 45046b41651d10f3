/*
 * Checks that the C++ examples of a document still occur in a source file, comparing both without
 * blanks and line breaks.
 */
#include "support/docs.h"

#include <gtest/gtest.h>

#include "platform/core/file.h"
#include "platform/core/text.h"
#include "support/paths.h"

namespace Testing {
namespace {

std::string WithoutWhiteSpace(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

}  // namespace

void ExpectQuotes(const std::string& document, const std::string& sourceFile) {
    const std::string source = WithoutWhiteSpace(Core::File::ReadText(SourcePath(sourceFile)));
    const auto pieces = Core::Text::Split(Core::File::ReadText(SourcePath(document)), "```cpp\n");
    ASSERT_GT(pieces.size(), 1U) << document << " has no examples";
    // Piece 0 is the text before the first opening fence, so examples start at 1. Each is cut at
    // its closing fence.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string example = pieces[i].substr(0, pieces[i].find("```"));
        EXPECT_NE(source.find(WithoutWhiteSpace(example)), std::string::npos) << sourceFile << " lacks:\n" << example;
    }
}

}  // namespace Testing
