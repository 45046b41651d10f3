#pragma once

#include <memory>

#include "vek/serialize/model.h"
#include "vek/util/reactive_value.h"

namespace Game {

/// The player's progress, kept from run to run.
class GameModel : public Vek::Stage::Model<GameModel> {
public:
    template <class T>
    using Reactive = Vek::Util::ReactiveValue<T>;

    std::shared_ptr<Reactive<int>> currency = std::make_shared<Reactive<int>>(0);

    /// How full the reward bar is, from 0 to 1.
    std::shared_ptr<Reactive<float>> reward_percent = std::make_shared<Reactive<float>>(0);

    /// The overall rank; see RankSetting.
    std::shared_ptr<Reactive<int>> rank = std::make_shared<Reactive<int>>(100);

    static void Describe(Core::TypeBuilder<GameModel>& type);
};

}  // namespace Game
