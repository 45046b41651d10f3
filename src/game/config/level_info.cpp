/*
 * Describes the level row and its table to the type system, which is how their fields become known
 * by name.
 */
#include "game/config/level_info.h"

namespace GameConfig {

void LevelInfo::Describe(Core::TypeBuilder<LevelInfo>& type) {
    type.Name("GameConfig.LevelInfo").Implements<IConfig>().Mark(Core::Serializable{});
    type.Field("m_id", &LevelInfo::m_id).Protected();
    type.Field("m_scene", &LevelInfo::m_scene).Protected();
    type.Field("m_enemys", &LevelInfo::m_enemys).Protected();
    type.Field("m_Matrix", &LevelInfo::m_Matrix).Protected();
    type.Field("m_space", &LevelInfo::m_space).Protected();
    type.Field("m_LevelType", &LevelInfo::m_LevelType).Protected();
}
REGISTER_TYPE(LevelInfo);

void LevelInfoCfg::Describe(Core::TypeBuilder<LevelInfoCfg>& type) {
    type.Name("GameConfig.LevelInfoCfg").Base<Config>().Mark(Core::Serializable{});
    // The rows as the asset holds them. GetList hands them out as IConfig pointers, while the
    // searches in ConfigOf run over `datas`.
    type.Field("configs", &LevelInfoCfg::configs);
}
REGISTER_TYPE(LevelInfoCfg);

}  // namespace GameConfig
