#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "ui/local/language_enum.h"

/// The application's language and its texts. Call Init once at start-up. The state lasts as long as the loop; the first
/// use of any of these in a loop logs the system's language.
///
/// A language's dictionary is the text asset "TextString" in its folder, such as EN_US/TextString.json: one JSON object
/// of texts. It is read through UResources, so an update file replaces it. Main thread only.
namespace Tarn::Local::Localization {

using Dictionary = Core::OrderedMap<std::string, std::string>;

inline constexpr const char* LanguageSaveKey = "Tarn.Localization.Language";
inline constexpr const char* kNotFound = "Not found!";

/// Changes to the stored language, or to the system's when none of the four is stored. Only the first call counts.
void Init();
bool IsInited();

/// 0 until one is chosen.
LanguageEnum Language();

/// A change reads the dictionary anew, stores the choice and raises OnLanguageChanged. If the dictionary cannot be
/// loaded, the texts stay as they were. Throws Core::ArgumentRangeError for a change to anything but the four.
void SetLanguage(LanguageEnum value);

/// Raised with the old and the new language.
Core::Event<LanguageEnum, LanguageEnum>& OnLanguageChanged();

/// The system's language; 0 when it is none of the four.
LanguageEnum SysLanguage();

/// Whether the texts are those of the current language.
bool IsLoaded();

std::string GetText(const std::string& key, const std::string& defaultValue = kNotFound);

/// From the dictionary that was first stored for that language, which is loaded if there is none yet.
std::string GetText(LanguageEnum language, const std::string& key, const std::string& defaultValue = kNotFound);

/// Sets a text in that dictionary, or in a new one if it cannot be loaded. The current texts show it only while they
/// are that very dictionary, so neither after a change away and back, which reads them anew, nor for a language whose
/// load failed.
void SetText(LanguageEnum language, const std::string& key, const std::string& value);

/// The current dictionary if it is that language's, else one read anew. A missing asset or a value that is not a text
/// is logged and gives null; an asset that is not a JSON object gives an empty dictionary.
std::shared_ptr<Dictionary> LoadDic(LanguageEnum language);

/// The folder of each language, such as "EN_US/", and of the current one, which is empty until one is chosen.
const std::map<LanguageEnum, std::string>& LanguagePath();
const std::string& CurrentPath();

/// `path` in the folder of the current language.
std::string ConvertAssetPath(std::string_view path);

}  // namespace Tarn::Local::Localization
