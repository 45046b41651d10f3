/*
 * Loads the rows of a table and indexes them by id. Init asks GetList for the rows, swaps each for
 * an instance of a subclass if there is one, and indexes the result, so the id that counts is the
 * replacement's. Dic and datas_ share the same row objects.
 */
#include "game/config/config.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "vek/type_extend.h"

namespace GameConfig {
namespace {

/// The subclass that stands in for the class of the first row, or null.
const Core::Type* FindOverride(const Config::Rows& rows) {
    for (const auto& row : rows) {
        if (!row) continue;
        const auto subTypes = Vek::TypeExtend::GetSubTypes(*Core::Instance::Of(*row).GetType());
        // Only the first row that is set decides, and the first subclass found serves the whole
        // table.
        return subTypes.empty() ? nullptr : subTypes.front();
    }
    return nullptr;
}

std::shared_ptr<IConfig> Override(IConfig& row, const Core::Type& subType) {
    const Core::Value replacement = subType.Create();
    Vek::TypeExtend::OverrideValue(Core::Instance::Of(row), replacement, Vek::TypeExtend::FieldAccess::NonPublic);
    Core::Log::Info("overrid config --->" + subType.Name());
    return replacement.As<std::shared_ptr<IConfig>>();
}

}  // namespace

void IConfig::Describe(Core::TypeBuilder<IConfig>& type) {
    type.Name("GameConfig.IConfig").Interface();
    type.Property("id", &IConfig::id);
}
REGISTER_TYPE(IConfig);

void Config::Init() {
    Rows rows = GetList();
    const Core::Type* subType = FindOverride(rows);
    decltype(Dic) index;
    for (std::shared_ptr<IConfig>& row : rows) {
        // Null rows stay in datas_ but get no entry in the index.
        if (!row) continue;
        if (subType) row = Override(*row, *subType);
        if (!index.try_emplace(row->id(), row).second) {
            throw Core::ArgumentError(fmt::format("The table {} has two rows with the id {}", Name(), row->id()));
        }
    }
    // Stored last, so a duplicate id throws while the previous index and rows are still in place.
    Dic = std::move(index);
    datas_ = std::move(rows);
}

std::shared_ptr<IConfig> Config::operator[](int id) const {
    const auto entry = Dic.find(id);
    return entry == Dic.end() ? nullptr : entry->second;
}

void Config::Describe(Core::TypeBuilder<Config>& type) {
    type.Name("GameConfig.Config").Base<DataAsset>();
}
REGISTER_TYPE(Config);

void GroupName::Describe(Core::TypeBuilder<GroupName>& type) {
    type.Name("GameConfig.GroupName");
    type.Field("Name", &GroupName::Name);
}
REGISTER_TYPE(GroupName);

}  // namespace GameConfig
