#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/behaviour.h"
#include "vek/util/bindable.h"

namespace Vek::Stage {

/// Keeps the views on its object in step with observable values. However often a value changes, its action runs once,
/// in the binder's next frame, with the value of that moment. While the binder is inactive its values do not know of
/// it; when it comes back, every action runs.
class EventBinder : public Engine::Behaviour {
public:
    template <class Bindable>
    using Action = std::function<void(const typename Bindable::ValueType&)>;

    /// Binds through the binder on the component's object, which is added if there is none.
    template <class Bindable>
    static void Bind(Engine::Component& component, std::shared_ptr<Bindable> bindable, Action<Bindable> action) {
        component.Owner().GetOrAddComponent<EventBinder>()->Bind(std::move(bindable), std::move(action));
    }

    /// On an active object the action runs at once. The binding lasts as long as the binder, and keeps the value alive.
    /// Throws ArgumentNullError without a value.
    template <class Bindable>
    void Bind(std::shared_ptr<Bindable> bindable, Action<Bindable> action) {
        if (!bindable) throw Core::ArgumentNullError("There is no value to bind");
        Add(std::make_unique<BindData<typename Bindable::ValueType>>(std::move(bindable), std::move(action)));
    }

    static void Describe(Core::TypeBuilder<EventBinder>& type);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnTeardown() override;

private:
    class IBindData : public Core::Object {
    public:
        /// Follows the value and shows it, or stops following it.
        virtual void Active(bool value) = 0;

        /// Runs the action if the value has changed, or regardless.
        virtual void Check(bool force) = 0;
    };

    template <class T>
    class BindData : public IBindData {
    public:
        BindData(std::shared_ptr<Util::IBindable<T>> target, std::function<void(const T&)> action)
            : target_(std::move(target)), action_(std::move(action)) {}

        void Active(bool value) override {
            if (std::exchange(attached_, value) != value) value ? target_->Add(onChange_) : target_->Remove(onChange_);
            if (value) Check(true);
        }

        void Check(bool force) override {
            if (!isDirty_ && !force) return;
            if (action_) action_(T(target_->Value()));  // A copy, since the action may assign the value.
            isDirty_ = false;
        }

    private:
        void SetDirty(const T&) { isDirty_ = true; }

        std::shared_ptr<Util::IBindable<T>> target_;
        std::function<void(const T&)> action_;
        Core::Handler<T> onChange_{this, &BindData::SetDirty};
        bool attached_ = false;
        bool isDirty_ = false;
    };

    void Add(std::unique_ptr<IBindData> binding);
    void DetachAll();

    std::vector<std::unique_ptr<IBindData>> binds_;
};

}  // namespace Vek::Stage
