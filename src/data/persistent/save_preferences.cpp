#include "data/persistent/save_preferences.h"

#include "platform/assets/preferences.h"

namespace Tarn::Data::Persistent {
namespace {

std::string EntryName(const std::optional<std::string>& module, const std::string& key) {
    return module ? *module + "." + key : key;
}

}  // namespace

void SavePreferences::Delete(const std::string& module, const std::string& key) {
    Delete(EntryName(module, key));
}
void SavePreferences::Delete(const std::string& key) {
    Engine::Preferences::Remove(key);
}
void SavePreferences::Clear() {
    Engine::Preferences::Clear();
}
void SavePreferences::Save(const std::string&) {
    Save();
}
void SavePreferences::Save() {
    Engine::Preferences::Save();
}

void SavePreferences::SetText(const Module& module, const std::string& key, const Text& text) {
    Engine::Preferences::SetString(EntryName(module, key), text.value_or(""));
}

ISave::Text SavePreferences::GetText(const Module& module, const std::string& key) {
    std::string text = Engine::Preferences::GetString(EntryName(module, key));
    return text.empty() ? Text() : std::move(text);
}

}  // namespace Tarn::Data::Persistent
