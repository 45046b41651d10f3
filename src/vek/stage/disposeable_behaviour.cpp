/*
 * Runs disposal as one guarded pass, in which outside listeners hear of it before the subclass's
 * own hook runs.
 */
#include "vek/stage/disposeable_behaviour.h"

#include "vek/scoped_flag.h"

namespace Vek::Stage {

void DisposeableBehaviour::Dispose() {
    if (disposing_) return;
    const ScopedFlag disposing(disposing_);
    onDispose.Raise();
    // Not reached when a listener throws, so the listeners are still there for another try.
    onDispose.Clear();
    OnDispose();
}

void DisposeableBehaviour::Describe(Core::TypeBuilder<DisposeableBehaviour>& type) {
    type.Name("Vek.Stage.DisposeableBehaviour").Base<Behaviour>();
    type.Method("Dispose", &DisposeableBehaviour::Dispose);
}
REGISTER_TYPE(DisposeableBehaviour);

}  // namespace Vek::Stage
