#include "data/persistent/save_json.h"

#include <vector>

#include <fmt/core.h>

#include "data/json/j_object.h"
#include "data/json/json_util.h"
#include "platform/core/file.h"
#include "platform/scene/loop.h"

namespace Tarn::Data::Persistent {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".sav";

std::vector<fs::path> ModuleFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(kExtension)) files.push_back(entry.path());
    }
    return files;
}

}  // namespace

SaveJson::SaveJson()
    : _folder(Engine::Loop::Current().Settings().dataFolder), _defaultModule(Engine::Loop::Current().Project().name) {}

void SaveJson::Delete(const std::string& module, const std::string& key) {
    GetJson(module).Remove(key);
}

void SaveJson::Delete(const std::string& key) {
    Delete(_defaultModule, key);
}

void SaveJson::Clear() {
    try {
        for (const fs::path& file : ModuleFilesIn(_folder)) fs::remove(file);
        for (const auto& [module, json] : _jsonDic) fs::remove(GetSavePath(module));
    } catch (const fs::filesystem_error& error) {
        throw Core::IoError(error.what());
    }
    _jsonDic.clear();
}

void SaveJson::Save(const std::string& module) {
    const std::string text = Json::JsonUtil::Format(GetJson(module).ToString());
    Core::File::WriteAtomic(GetSavePath(module), Core::AsBytes(text));
}

void SaveJson::Save() {
    for (const auto& [module, json] : _jsonDic) Save(module);
}

void SaveJson::SetText(const Module& module, const std::string& key, const Text& text) {
    GetJson(module.value_or(_defaultModule)).Set(key, text);
}

ISave::Text SaveJson::GetText(const Module& module, const std::string& key) {
    const Json::JTokenPtr member = GetJson(module.value_or(_defaultModule))[key];
    return member->IsValid() ? Text(member->AsString()) : std::nullopt;
}

fs::path SaveJson::GetSavePath(const std::string& module) const {
    return Core::File::Below(_folder, module + kExtension);
}

ISave::Text SaveJson::GetTextAsset(const std::string& module) const {
    const fs::path path = GetSavePath(module);
    // A file that merely cannot be looked at must fail to read, or the next save would replace it.
    std::error_code error;
    if (fs::status(path, error).type() == fs::file_type::not_found) return std::nullopt;
    return Core::File::ReadText(path);
}

Json::JObject& SaveJson::GetJson(const std::string& module) {
    if (const auto cached = _jsonDic.find(module); cached != _jsonDic.end()) return *cached->second;

    const std::string text = GetTextAsset(module).value_or("");
    const Json::JObjectPtr json = text.empty() ? Json::New<Json::JObject>() : Json::JObject::Parse(text);
    if (!json) throw Json::JsonException(fmt::format("'{}' does not hold a JSON object", GetSavePath(module).string()));
    return *_jsonDic.Add(module, json);
}

}  // namespace Tarn::Data::Persistent
