#include "data/persistent/save_data.h"

#include <memory>

#include "data/persistent/save_json.h"
#include "data/persistent/save_preferences.h"

namespace Tarn::Data::Persistent {
namespace {

std::unique_ptr<ISave> CreateBackEnd(SaveData::SaveType type) {
    switch (type) {
        case SaveData::SaveType::Preferences: return std::make_unique<SavePreferences>();
        case SaveData::SaveType::Json: return std::make_unique<SaveJson>();
    }
    throw Core::InvalidOperationError("SaveData::Type names no back end");
}

}  // namespace

void SaveData::Delete(const std::string& module, const std::string& key) {
    SaveImpl().Delete(module, key);
    SaveImpl().Save(module);
}

void SaveData::Delete(const std::string& key) {
    SaveImpl().Delete(key);
    SaveImpl().Save();
}

void SaveData::Clear() {
    SaveImpl().Clear();
    SaveImpl().Save();
}

void SaveData::Save() {
    SaveImpl().Save();
}

ISave& SaveData::SaveImpl() {
    static const std::unique_ptr<ISave> _saveImpl = CreateBackEnd(Type);
    return *_saveImpl;
}

}  // namespace Tarn::Data::Persistent
