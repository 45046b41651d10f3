/*
 * Formats error records, compares them with reflected values, and registers the record and its
 * grades for reflection.
 */
#include "foundation/common/error_code.h"

#include <fmt/core.h>

namespace Tarn::Common {

void Describe(Core::TypeBuilder<ErrorCodeEnum>& type) {
    using enum ErrorCodeEnum;
    type.Name("Tarn.Common.ErrorCodeEnum");
    type.Enumerators({{"Success", Success}, {"Tip", Tip}, {"Warning", Warning}, {"Retry", Retry}, {"Exit", Exit}});
}
REGISTER_TYPE(ErrorCodeEnum);

ErrorCode::ErrorCode(int code, ErrorCodeEnum grade, std::string info, std::string desc)
    : code_(code), enum_(grade), info_(std::move(info)), desc_(std::move(desc)) {}

std::string ErrorCode::ToString() const {
    // An empty Desc still leaves its tab: Success gives 0, a tab, 成功 and a final tab.
    return fmt::format("{}\t{}\t{}", code_, info_, desc_);
}

bool ErrorCode::Equals(const Core::Value& other) const {
    // TryGet gives null for a value of another class. Since `this` is not null, the pointer
    // overload then returns false.
    return Equals(this, other.TryGet<ErrorCode>());
}

void ErrorCode::Describe(Core::TypeBuilder<ErrorCode>& type) {
    type.Name("Tarn.Common.ErrorCode").Mark(Core::Serializable{});
    // There is no default constructor, so the factory supplies code 0, the Success grade and an
    // empty Info.
    type.Factory([]() -> void* { return new ErrorCode(0, ErrorCodeEnum::Success, {}); });
    // Fields bind to the private members themselves, the properties below to the getters.
    type.Field("code", &ErrorCode::code_).Private();
    type.Field("enum", &ErrorCode::enum_).Private();
    type.Field("info", &ErrorCode::info_).Private();
    type.Field("desc", &ErrorCode::desc_).Private();
    type.Property("Code", &ErrorCode::Code).Property("Enum", &ErrorCode::Enum);
    type.Property("Info", &ErrorCode::Info).Property("Desc", &ErrorCode::Desc);
    type.Method("ToString", &ErrorCode::ToString);
}
REGISTER_TYPE(ErrorCode);

}  // namespace Tarn::Common
