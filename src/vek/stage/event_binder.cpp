#include "vek/stage/event_binder.h"

namespace Vek::Stage {

void EventBinder::Add(std::unique_ptr<IBindData> binding) {
    IBindData& added = *binds_.emplace_back(std::move(binding));
    if (Owner().IsActive()) added.Active(true);
}

// Here and in OnFrame an action may add bindings, which have just run and are left out, or switch the binder off.
void EventBinder::OnActivate() {
    for (std::size_t i = 0, count = binds_.size(); i < count && IsActive(); ++i) binds_[i]->Active(true);
}

void EventBinder::OnFrame() {
    for (std::size_t i = 0, count = binds_.size(); i < count && IsActive(); ++i) binds_[i]->Check(false);
}

void EventBinder::OnDeactivate() {
    DetachAll();
}

// A disabled binder gets no OnDeactivate, yet follows whatever was bound to it meanwhile.
void EventBinder::OnTeardown() {
    DetachAll();
}

void EventBinder::DetachAll() {
    for (const auto& binding : binds_) binding->Active(false);
}

void EventBinder::Describe(Core::TypeBuilder<EventBinder>& type) {
    type.Name("Vek.Stage.EventBinder").Base<Behaviour>();
}
REGISTER_TYPE(EventBinder);

}  // namespace Vek::Stage
