#include "foundation/util/regex_util.h"

#include <fmt/core.h>

namespace Tarn::Util::RegexUtil::Detail {

std::string IpV4() {
    return R"(((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?))";
}

std::string IpV6() {
    constexpr int kGroups = 8;
    constexpr std::string_view kGroup = "[0-9a-fA-F]{1,4}";

    // Exactly `count` groups at the end of an address, the last two of which may be an IPv4 address.
    const auto last = [&](int count) {
        if (count < 2) return std::string(count == 1 ? kGroup : "");
        return fmt::format("(?:{0}:){{{1}}}(?:{0}:{0}|{2})", kGroup, count - 2, IpV4());
    };
    const auto atMost = [&](int count) {
        return count == 0 ? "" : fmt::format("(?:(?:{0}:){{0,{1}}}{0})?", kGroup, count - 1);
    };

    // "::" stands for at least one group.
    std::string forms = last(kGroups);
    for (int after = 0; after < kGroups; ++after) forms += "|" + atMost(kGroups - 1 - after) + "::" + last(after);
    return "(?:" + forms + ")";
}

}  // namespace Tarn::Util::RegexUtil::Detail
