#pragma once

#include "game/config/config.h"

namespace GameConfig {

/// One level. What its values mean is up to the designers. A registered subclass can change what the rows report.
class LevelInfo : public IConfig {
public:
    int id() const override { return m_id; }
    virtual std::string scene() const { return m_scene; }
    virtual std::string enemys() const { return m_enemys; }
    virtual std::string Matrix() const { return m_Matrix; }
    virtual std::string space() const { return m_space; }
    virtual int LevelType() const { return m_LevelType; }

    static void Describe(Core::TypeBuilder<LevelInfo>& type);

protected:
    int m_id = 0;
    std::string m_scene;
    std::string m_enemys;
    std::string m_Matrix;
    std::string m_space;
    int m_LevelType = 0;
};

class LevelInfoCfg : public ConfigOf<LevelInfo> {
public:
    Rows GetList() const override { return {configs.begin(), configs.end()}; }

    static void Describe(Core::TypeBuilder<LevelInfoCfg>& type);

    std::vector<std::shared_ptr<LevelInfo>> configs;
};

}  // namespace GameConfig
