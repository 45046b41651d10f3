#pragma once

#include <cstdint>
#include <string>

#include "platform/core/reflection.h"

namespace Tarn::Common {

/// How grave an error code is.
enum class ErrorCodeEnum : std::int32_t { Success, Tip, Warning, Retry, Exit };

void Describe(Core::TypeBuilder<ErrorCodeEnum>& type);

/// The framework's error record. Two records are equal when their codes are. Where a record may be absent it is passed
/// by pointer.
class ErrorCode final {
public:
    static const ErrorCode Success;
    static const ErrorCode InternalError;
    static const ErrorCode LogicError;
    static const ErrorCode NullPointer;

    ErrorCode(int code, ErrorCodeEnum grade, std::string info, std::string desc = {});

    int Code() const { return code_; }
    ErrorCodeEnum Enum() const { return enum_; }

    /// The short meaning of the code.
    const std::string& Info() const { return info_; }

    /// The description of this one occurrence.
    const std::string& Desc() const { return desc_; }

    /// Code, Info and Desc, separated by tabs.
    std::string ToString() const;

    explicit operator int() const { return code_; }

    /// Whether the code is that of Success, whatever the grade.
    explicit operator bool() const { return code_ == Success.code_; }

    /// The conversions for a record that may be absent, which gives -1 and false.
    static int ToInt(const ErrorCode* record) { return record ? record->code_ : -1; }
    static bool ToBool(const ErrorCode* record) { return record && *record; }

    bool operator==(const ErrorCode& other) const { return code_ == other.code_; }

    /// False for null and for a value of any other class.
    bool Equals(const Core::Value& other) const;

    /// An absent record equals only another absent one.
    static bool Equals(const ErrorCode* a, const ErrorCode* b) { return a && b ? *a == *b : a == b; }

    int GetHashCode() const { return code_; }

    static void Describe(Core::TypeBuilder<ErrorCode>& type);

private:
    int code_;
    ErrorCodeEnum enum_;
    std::string info_;
    std::string desc_;
};

// Defined here so that they are ready for the static initialisers of any file that includes them.
inline const ErrorCode ErrorCode::Success(0, ErrorCodeEnum::Success, "成功");
inline const ErrorCode ErrorCode::InternalError(500, ErrorCodeEnum::Warning, "内部错误");
inline const ErrorCode ErrorCode::LogicError(2000, ErrorCodeEnum::Warning, "逻辑错误");
inline const ErrorCode ErrorCode::NullPointer(10000, ErrorCodeEnum::Warning, "空指针");

}  // namespace Tarn::Common
