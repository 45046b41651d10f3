#pragma once

#include <unordered_map>

#include "platform/core/object.h"

namespace Engine::Gl {

/// The device's copies of assets, made on first use. This keeps OpenGL out of the assets themselves, which may be
/// made and dropped whether or not anything draws.
template <class Source, class Copy>
class Mirror {
public:
    Copy& Of(const Source& source) {
        Entry& entry = entries_[Core::Ref<const Source>(source)];
        entry.used = true;
        return entry.copy;
    }

    /// Drops the copies of assets that are gone.
    void BeginFrame() {
        std::erase_if(entries_, [](const auto& entry) { return !entry.first; });
        for (auto& [source, entry] : entries_) entry.used = false;
    }

    /// Drops the copies that were not used since BeginFrame.
    void DropUnused() {
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
    }

private:
    struct Entry {
        Copy copy;
        bool used = false;
    };

    std::unordered_map<Core::Ref<const Source>, Entry> entries_;
};

}  // namespace Engine::Gl
