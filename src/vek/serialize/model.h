#pragma once

#include <filesystem>

#include "platform/scene/loop.h"
#include "vek/serialize/model_store.h"
#include "vek/serialize/serializable_obj.h"

namespace Vek::Stage {

/// Lasting state that keeps itself in a file: `class Wallet : public Model<Wallet>`, described with `Base<Model>()`.
///
/// From its first use it is saved every five real seconds, when the application pauses and when it quits. A save takes
/// the values at once and writes them on a worker. Main thread only.
template <class T>
class Model : public SerializableObj {
public:
    /// The one T, which lasts as long as the loop. First use reads it from its file. Without one it is new; so it is
    /// when the file cannot be read, which is logged, and that file is kept under a name ending in ".unreadable".
    static T& Ins() { return *Engine::Loop::Service<Store>().Held().template TryGet<T>(); }

    /// "GameData/<the class's name>.data" in the data folder.
    static std::filesystem::path FilePath() { return ModelStore::PathOf(Core::TypeOf<T>()); }

private:
    struct Store : ModelStore {
        Store() : ModelStore(Core::TypeOf<T>()) {}
    };
};

}  // namespace Vek::Stage
