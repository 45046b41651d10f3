#pragma once

#include <array>
#include <cstdint>

#include "platform/core/object.h"

namespace Tarn::Local {

/// The numbers are stored in the preferences. 0 is no language.
enum class LanguageEnum : std::int32_t { ZH_CN = 1000, ZH_TW = 1001, EN_US = 2000, JA_JP = 3000 };
void Describe(Core::TypeBuilder<LanguageEnum>& type);

inline constexpr std::array kLanguages = {LanguageEnum::ZH_CN, LanguageEnum::ZH_TW, LanguageEnum::EN_US,
                                          LanguageEnum::JA_JP};

}  // namespace Tarn::Local
