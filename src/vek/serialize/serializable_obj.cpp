#include "vek/serialize/serializable_obj.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/log.h"
#include "vek/type_extend.h"

namespace Vek::Stage {
namespace {

struct PersistedMember {
    const Core::DataMember* member;
    const Serialize* marker;
};

std::vector<PersistedMember> PersistedMembers(const Core::Type& type) {
    std::vector<PersistedMember> persisted;
    for (const auto& marked :
         {TypeExtend::GetFieldsIsDefined<Serialize>(type), TypeExtend::GetPropertiesDefined<Serialize>(type)}) {
        for (const auto& [member, markers] : marked) persisted.push_back({member, markers.front()});
    }
    return persisted;
}

}  // namespace

void SerializableObj::GetObjectData(Core::EntrySet& entries) {
    BeforeSerialize();
    for (const auto& [member, marker] : PersistedMembers(GetType())) {
        if (marker->deprecated) continue;
        if (const Core::Value value = member->Get(Core::Instance::Of(*this)); !value.IsNull()) {
            entries.Add(marker->name, value);
        }
    }
}

void SerializableObj::ReadEntries(const Core::EntrySet& entries) {
    isNewData_ = false;
    const std::string& typeName = GetType().Name();
    const std::vector<PersistedMember> members = PersistedMembers(GetType());
    for (const auto& [name, value] : entries) {
        const auto found = std::ranges::find(members, name, [](const PersistedMember& m) { return m.marker->name; });
        if (found == members.end() || value.IsNull()) continue;
        if (!found->member->CanWrite()) {
            Core::Log::Error(fmt::format("Can't set value to {} of:{}", found->member->Name(), typeName));
            continue;
        }
        found->member->Set(Core::Instance::Of(*this), value);
        if (found->marker->deprecated) Core::Log::Info(fmt::format("读取旧数据 , {0}.{1} ", typeName, name));
    }
    AfterDeserialize();
}

void Serialize::Describe(Core::TypeBuilder<Serialize>& type) {
    type.Name("Vek.Stage.Serialize");
}
REGISTER_TYPE(Serialize);

void SerializableObj::Describe(Core::TypeBuilder<SerializableObj>& type) {
    type.Name("Vek.Stage.SerializableObj").Base<Object>().Mark(Core::Serializable{});
}
REGISTER_TYPE(SerializableObj);

}  // namespace Vek::Stage
