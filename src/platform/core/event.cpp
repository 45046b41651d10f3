#include "platform/core/event.h"

#include <mutex>

namespace Core {
namespace {

constinit std::mutex eventMutex;

}  // namespace

EventLock::EventLock() {
    eventMutex.lock();
}

EventLock::~EventLock() {
    eventMutex.unlock();
}

}  // namespace Core
