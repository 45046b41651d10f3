#include "ui/examples/pool_test.h"

#include "foundation/pool/pool_manager.h"
#include "foundation/timers/timer.h"
#include "foundation/util/rand_util.h"

namespace Tarn::Example {

using Util::RandUtil::RandFloat;
using Util::RandUtil::RandInt;

void PoolTest::OnBegin() {
    const std::shared_ptr<Pool::Pool> pool = (*Pool::PoolManager::Ins())["Test"];
    Every(0.16F, [this, pool] { Drop(*pool, Ball, 10); });
    Every(0.33F, [this, pool] { Drop(*pool, Cube, 30); });
    Every(2, [this, pool] { ReturnOldest(*pool); });
}

void PoolTest::OnTeardown() {
    for (const auto& timer : _timers) timer->Stop();
}

void PoolTest::Every(float seconds, std::function<void()> action) {
    Timers::Timer& timers = *Timers::Timer::Ins();
    _timers.push_back(timers.GetTimerEvent(timers.Interval(std::move(action), seconds)));
}

void PoolTest::Drop(Pool::Pool& pool, const Pool::ObjectRef& original, float depth) {
    const Pool::ObjectRef instance = pool.Spawn(original);
    instance->GetTransform().SetPosition({RandFloat(-30, 30), RandFloat(10, 50), RandFloat(-depth, depth)});
    _list.push_back(instance);
}

void PoolTest::ReturnOldest(Pool::Pool& pool) {
    if (_list.empty()) return;
    for (int i = RandInt(0, static_cast<int>(_list.size() / 2)); i >= 0; --i) {
        pool.Despawn(_list[i]);
        _list.erase(_list.begin() + i);
    }
}

void PoolTest::Describe(Core::TypeBuilder<PoolTest>& type) {
    type.Name("Tarn.Example.PoolTest").Base<Behaviour>().Field("Ball", &PoolTest::Ball).Field("Cube", &PoolTest::Cube);
}
REGISTER_TYPE(PoolTest);

}  // namespace Tarn::Example
