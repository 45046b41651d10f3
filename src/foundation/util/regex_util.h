#pragma once

#include <string>

#include "platform/core/regex.h"

/// Prebuilt patterns. Those without "^" and "$" match anywhere in a text.
namespace Tarn::Util::RegexUtil {

namespace Detail {

/// The unanchored patterns of the two kinds of address.
std::string IpV4();
std::string IpV6();

}  // namespace Detail

inline const Core::Regex RegexNumber(R"(\d+)");

/// A file name such as "config.xml" or "level-pack2.XML".
inline const Core::Regex RegexXml(R"(^(?:(?:[a-zA-Z]+-)+|[a-zA-Z])[a-zA-Z0-9]+\.[xX][mM][lL]$)");

inline const Core::Regex RegexHtml(R"(<(\S*?)[^>]*>.*?</\1>|<.*? /> )");
inline const Core::Regex RegexDoubleByte(R"([^\x00-\xff])");
inline const Core::Regex RegexSpaceLine(R"(\n\s*\r)");
inline const Core::Regex RegexSpaceAtStartOrEnd(R"(^\s*|\s*$或(^\s*)|(\s*$))");
inline const Core::Regex RegexDate(R"(^\d{4}-\d{1,2}-\d{1,2})");
inline const Core::Regex RegexMonth(R"(^(0?[1-9]|1[0-2])$)");
inline const Core::Regex RegexDay(R"(^((0?[1-9])|((1|2)[0-9])|30|31)$)");

/// An account name of 5 to 16 characters that starts with a letter.
inline const Core::Regex RegexID(R"(^[a-zA-Z][a-zA-Z0-9_]{4,15}$)");

inline const Core::Regex RegexPwd(R"(^[a-zA-Z]\w{5,17}$)");
inline const Core::Regex RegexPwdStrong(R"(^(?=.*\d)(?=.*[a-z])(?=.*[A-Z]).{8,18}$)");
inline const Core::Regex RegexDomainName(R"([a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+\.?)");
inline const Core::Regex RegexEmail(R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)");
inline const Core::Regex RegexUrl(R"([a-zA-Z]+://[^\s]*)");
inline const Core::Regex RegexIpV4("^" + Detail::IpV4() + "$");

/// Every text form of an address: in full, shortened with "::", or ending in an IPv4 address.
inline const Core::Regex RegexIpV6("^" + Detail::IpV6() + "$");

inline const Core::Regex RegexIpV4OrV6("^(?:" + Detail::IpV4() + "|" + Detail::IpV6() + ")$");
inline const Core::Regex RegexAccountNumber(R"([1-9][0-9]{4,})");

/// A single character.
inline const Core::Regex RegexChinese(R"(^[\u4e00-\u9fa5]$)");

/// A Chinese mobile number.
inline const Core::Regex RegexTelephone(R"(^(13[0-9]|14[57]|15[0-35-9]|18[0-35-9])\d{8}$)");

/// A Chinese landline number with its area code.
inline const Core::Regex RegexPhone(R"(\d{3}-\d{8}|\d{4}-\d{7})");

inline const Core::Regex RegexPostCode(R"([1-9]\d{5}(?!\d))");
inline const Core::Regex RegexChineseID(R"(\d{15}|\d{18})");
inline const Core::Regex RegexChineseIDShort(R"(^([0-9]){7,18}(x|X)?$)");

}  // namespace Tarn::Util::RegexUtil
