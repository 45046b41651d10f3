#pragma once

#include <memory>
#include <vector>

#include "foundation/pool/pool.h"
#include "foundation/timers/timer_event.h"
#include "platform/scene/behaviour.h"

namespace Tarn::Example {

/// Rains balls and cubes from the pool "Test", and every two seconds hands some of the oldest back.
class PoolTest : public Engine::Behaviour {
public:
    void OnBegin() override;
    void OnTeardown() override;

    static void Describe(Core::TypeBuilder<PoolTest>& type);

    Pool::ObjectRef Ball;
    Pool::ObjectRef Cube;

private:
    void Every(float seconds, std::function<void()> action);

    /// `depth` is how far it may land from the middle along z.
    void Drop(Pool::Pool& pool, const Pool::ObjectRef& original, float depth);
    void ReturnOldest(Pool::Pool& pool);

    std::vector<Pool::ObjectRef> _list;
    std::vector<std::shared_ptr<Timers::TimerEvent>> _timers;
};

}  // namespace Tarn::Example
