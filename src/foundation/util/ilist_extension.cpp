#include "foundation/util/ilist_extension.h"

#include "foundation/common/error.h"

namespace Tarn::Util::IListExtension {

void Detail::FailTooFewElements() {
    Common::Error::OnError(Core::IndexError("The list has fewer elements than were asked for."));
}

}  // namespace Tarn::Util::IListExtension
