#pragma once

#include <string>

namespace Testing {

/// Fails the test unless the document has C++ examples and each of them, white space aside, stands in the source file.
/// Both paths are from the top of the source tree.
void ExpectQuotes(const std::string& document, const std::string& sourceFile);

}  // namespace Testing
