#pragma once

#include <string>
#include <vector>

#include "game/settings/single_setting.h"

namespace Game {

/// The names of the computer's characters.
class NameSetting : public SingleSetting<NameSetting> {
public:
    void Init() override;

    /// One of `names`; "null" when there are none.
    std::string GetRandomName() const;

    std::string nameAsset;           ///< All names, with a comma and nothing else between them.
    std::vector<std::string> names;  ///< Its pieces, empty ones included.

    static void Describe(Core::TypeBuilder<NameSetting>& type);
};

}  // namespace Game
