#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/components/component_singleton.h"
#include "foundation/pool/pool.h"

namespace Tarn::Pool {

/// Pools by name, each below a child object of its own, trimmed every frame. They survive scene loads.
class PoolManager : public ComponentSingleton<PoolManager> {
public:
    /// The pool of that name; a missing one is created without a limit or timed trimming.
    std::shared_ptr<Pool> operator[](const std::string& poolName);

    /// Throws Core::Exception when the name is taken.
    std::shared_ptr<Pool> CreatePool(const std::string& poolName, int maxInstances = -1, bool autoDestory = false,
                                     float autoDestoryIntervial = 5);

    /// Empties every pool and frees its name. Whoever still holds one can go on using it, and it is still trimmed.
    void Clear(bool destory = true);

    void OnBegin() override;
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<PoolManager>& type);

protected:
    Core::OrderedMap<std::string, std::shared_ptr<Pool>> PoolDic;
    std::vector<std::shared_ptr<Pool>> PoolList;
    Core::OrderedMap<std::string, ParentRef> TransDic;
};

}  // namespace Tarn::Pool
