/*
 * Registers the four languages under their names, which are also the names of their folders, such
 * as "EN_US/".
 */
#include "ui/local/language_enum.h"

#include "platform/core/reflection.h"

namespace Tarn::Local {

void Describe(Core::TypeBuilder<LanguageEnum>& type) {
    using enum LanguageEnum;
    type.Name("Tarn.Local.LanguageEnum");
    type.Enumerators({{"ZH_CN", ZH_CN}, {"ZH_TW", ZH_TW}, {"EN_US", EN_US}, {"JA_JP", JA_JP}});
}
REGISTER_TYPE(LanguageEnum);

}  // namespace Tarn::Local
