/*
 * Lets weak references notice that an object has gone. An object gets a pooled slot when first
 * watched, and a Lifetime remembers that slot with its generation; retiring the object advances
 * the generation, so the two no longer match. Slots then go back to the pool for reuse and are
 * never freed, which keeps old watchers' pointers valid.
 */
#include "platform/core/object.h"

#include <deque>
#include <mutex>

#include "platform/core/error.h"
#include "platform/core/reflection.h"

namespace Core {

class Lifetime::SlotPool {
public:
    // Never destroyed: static objects and Refs may outlive every other static.
    static SlotPool& Get() {
        static auto* pool = new SlotPool;
        return *pool;
    }

    Slot* Take() {
        std::scoped_lock lock(mutex_);
        // A deque keeps its elements in place as it grows, so slots already handed out do not
        // move.
        if (!free_) return &slots_.emplace_back();
        return std::exchange(free_, free_->nextFree);
    }

    void Release(Slot* slot) {
        std::scoped_lock lock(mutex_);
        ++slot->generation;
        slot->nextFree = std::exchange(free_, slot);
    }

    /// Stands in for the slot of every retired object.
    Slot retired;

private:
    std::mutex mutex_;
    std::deque<Slot> slots_;
    Slot* free_ = nullptr;
};

Lifetime::Lifetime(const Object* object) {
    if (!object) return;
    SlotPool& pool = SlotPool::Get();
    slot_ = object->slot_.load();
    if (!slot_) {
        Slot* fresh = pool.Take();
        // If another thread got there first, the failed exchange loads its slot into slot_, and
        // the unused one goes back.
        if (object->slot_.compare_exchange_strong(slot_, fresh)) {
            slot_ = fresh;
        } else {
            pool.Release(fresh);
        }
    }
    // For a retired object generation_ stays 0, which never matches the shared slot's 1.
    if (slot_ != &pool.retired) generation_ = slot_->generation.load(std::memory_order_relaxed);
}

void Lifetime::ThrowAbsent() const {
    throw NullReferenceError(IsUnset() ? "The reference was never set" : "The referenced object has been destroyed");
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    Lifetime::SlotPool& pool = Lifetime::SlotPool::Get();
    // The exchange hands the slot to one caller only, so retiring early and again in the
    // destructor releases it once.
    Lifetime::Slot* slot = slot_.exchange(&pool.retired);
    if (slot && slot != &pool.retired) pool.Release(slot);
}

const Type& Object::GetType() const {
    const Type* type = Types::Find(typeid(*this));
    return type ? *type : TypeOf<Object>();
}

std::string Object::ToString() const {
    return GetType().FullName();
}

void Object::Describe(TypeBuilder<Object>& type) {
    type.Name("Core.Object");
}

REGISTER_TYPE(Object);

}  // namespace Core
