#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "foundation/util/absence.h"
#include "foundation/util/byte_extension.h"
#include "platform/core/nrbf.h"

/// Operations on a value of any type.
namespace Tarn::Util::TExtension {

/// A copy that shares no object with `target`, made by serialising it (see Core::Nrbf, whose errors pass on). Sharing
/// and cycles inside it are kept; if the graph leads back to `target` itself, pass that as a shared_ptr.
template <class T>
T DeepCopy(const T& target) {
    return ByteExtension::ToType<T>(Core::Nrbf::Serialize(target));
}

/// Calls each action with `target`, in order, and returns it. An absent action throws when its turn comes.
template <class T>
T Do(T&& target, const std::vector<std::function<void(std::remove_reference_t<T>&)>>& actions) {
    for (const auto& action : actions) {
        Absence::Require(action);
        action(target);
    }
    return std::forward<T>(target);
}

}  // namespace Tarn::Util::TExtension
