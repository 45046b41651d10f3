/*
 * Collects importers in one list as they are constructed.
 */
#include "platform/assets/importer.h"

namespace Engine {
namespace {

std::vector<const Importer*>& Registered() {
    // Created on first use, so it exists even when an importer in another source file is
    // constructed first.
    static std::vector<const Importer*> importers;
    return importers;
}

}  // namespace

Importer::Importer(std::initializer_list<const char*> extensions, const Core::Type& type, Decode decode)
    : extensions(extensions.begin(), extensions.end()), type(type), decode(decode) {
    Registered().push_back(this);
}

const std::vector<const Importer*>& Importer::All() {
    return Registered();
}

}  // namespace Engine
