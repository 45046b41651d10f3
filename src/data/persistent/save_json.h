#pragma once

#include <filesystem>

#include "data/json/j_ptr.h"
#include "data/persistent/isave.h"
#include "platform/core/ordered_map.h"

namespace Tarn::Data::Persistent {

/// Keeps each module as one JSON object of strings, in "<module>.sav" in the data folder. A key without a module
/// belongs to the one named after the product.
///
/// A file is read once, when its module is first touched. One that is not a JSON object makes every operation on the
/// module throw Json::JsonException, and is never overwritten. A module name that leads outside the data folder throws
/// Core::ArgumentError.
class SaveJson final : public ISave {
public:
    /// Needs a running Engine::Loop.
    SaveJson();

    void Delete(const std::string& module, const std::string& key) override;
    void Delete(const std::string& key) override;

    /// Forgets every module, and deletes their files and the other ".sav" files at the top of the data folder.
    void Clear() override;

    /// Replaces the file atomically. After a Core::IoError the changes are kept for the next save.
    void Save(const std::string& module) override;

    /// Saves every module touched so far.
    void Save() override;

private:
    void SetText(const Module& module, const std::string& key, const Text& text) override;
    Text GetText(const Module& module, const std::string& key) override;

    std::filesystem::path GetSavePath(const std::string& module) const;
    Text GetTextAsset(const std::string& module) const;
    Json::JObject& GetJson(const std::string& module);

    std::filesystem::path _folder;
    std::string _defaultModule;
    Core::OrderedMap<std::string, Json::JObjectPtr> _jsonDic;
};

}  // namespace Tarn::Data::Persistent
