#pragma once

#include <map>
#include <string>

namespace Testing {

/// The bytes of a zip file that holds these files, by name, uncompressed.
std::string ZipFile(const std::map<std::string, std::string>& files);

}  // namespace Testing
