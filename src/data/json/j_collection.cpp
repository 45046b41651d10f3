#include "data/json/j_collection.h"

#include "data/json/j_value.h"
#include "platform/core/text.h"

namespace Tarn::Data::Json {

JTokenPtr JCollection::Get(std::string_view path) const {
    JTokenPtr found;
    for (const std::string& part : Core::Text::Split(path, '.')) {
        const JToken& current = found ? *found : static_cast<const JToken&>(*this);
        if (!current.IsObject() && !current.IsArray()) return New<JNone>(part);
        found = current[part];
    }
    return found;
}

}  // namespace Tarn::Data::Json
