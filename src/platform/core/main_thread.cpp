#include "platform/core/main_thread.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/guard.h"

namespace platform {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
  // Whether `work` holds anything, readable without the lock: the frame
  // loop asks every frame, and work is rarely there.
  std::atomic<bool> any{false};
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  Queue& queue = TheQueue();
  const std::lock_guard lock(queue.mutex);
  queue.work.push_back(std::move(work));
  queue.any.store(true, std::memory_order_release);
}

void MainThread::RunPending() {
  Queue& queue = TheQueue();
  if (!queue.any.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(queue.mutex);
    due.swap(queue.work);
    queue.any.store(false, std::memory_order_relaxed);
  }
  // Each handler guards itself where its owner wants a report; one that
  // throws anyway must not take the others' results with it.
  for (std::function<void()>& work : due) Guard(work);
}

bool MainThread::HasPending() { return TheQueue().any.load(std::memory_order_acquire); }

void MainThread::DiscardPending() {
  Queue& queue = TheQueue();
  const std::lock_guard lock(queue.mutex);
  queue.work.clear();
  queue.any.store(false, std::memory_order_relaxed);
}

}  // namespace platform
