#pragma once

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "vek/disposable.h"

namespace Vek::Stage {

/// A behaviour that can be told to let go of what it holds. The engine never does so, and nothing is destroyed by it.
class DisposeableBehaviour : public Engine::Behaviour, public IDisposable {
public:
    /// Raises and empties `onDispose`, then calls OnDispose. A call from inside either is ignored. An exception reaches
    /// the caller, who may try again.
    void Dispose() override;

    /// True only inside Dispose.
    bool IsDisposing() const { return disposing_; }

    Core::Event<> onDispose;

    static void Describe(Core::TypeBuilder<DisposeableBehaviour>& type);

protected:
    virtual void OnDispose() {}

private:
    bool disposing_ = false;
};

}  // namespace Vek::Stage
