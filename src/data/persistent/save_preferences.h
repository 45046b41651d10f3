#pragma once

#include "data/persistent/isave.h"

namespace Tarn::Data::Persistent {

/// Keeps the values in the engine's preferences, named "key" or "module.key". An empty text counts as not stored.
class SavePreferences final : public ISave {
public:
    void Delete(const std::string& module, const std::string& key) override;
    void Delete(const std::string& key) override;

    /// Removes every preference, also those that others keep there, such as the chosen language.
    void Clear() override;

    void Save(const std::string& module) override;
    void Save() override;

private:
    void SetText(const Module& module, const std::string& key, const Text& text) override;
    Text GetText(const Module& module, const std::string& key) override;
};

}  // namespace Tarn::Data::Persistent
