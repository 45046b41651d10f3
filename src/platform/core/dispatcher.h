#pragma once

#include <functional>

/// Hands work to the main thread and to a pool of workers. An exception that escapes the work is logged.
/// Most code wants the tasks of task.h, which stand on this.
namespace Core::Dispatcher {

/// Whether the caller is on the thread that started the program.
bool IsMainThread();

/// Queues `work` for the main thread's next Pump. Any thread.
void Post(std::function<void()> work);

/// Queues `work` for the first Pump whose time is at least `seconds` past that of the latest one. Any thread.
void PostAfter(double seconds, std::function<void()> work);

/// Starts `work` on a worker. Workers are created as needed, so work may block. Any thread.
void PostToPool(std::function<void()> work);

/// Runs the delayed work that is due, then everything posted so far, each in order. The frame loop calls it once a
/// frame with its real time since start. It allocates nothing when idle.
void Pump(double realSeconds);

/// Finishes all work of the pool and joins the workers; then drops what is queued for the main thread, destroys the
/// task coroutines that still wait, and sets the time back to zero. The dispatcher can be used again afterwards.
/// Main thread only, and not from inside a task. If nobody calls it, the pool's work is finished at process exit.
void Shutdown();

}  // namespace Core::Dispatcher
