#include "platform/core/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/guard.h"

namespace platform {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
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
  any_.store(true, std::memory_order_release);
}

void MainThread::RunPosted() {
  Queue& queue = TheQueue();
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(queue.mutex);
    due.swap(queue.work);
    any_.store(false, std::memory_order_relaxed);
  }
  // Each handler guards itself where its owner wants a report; one that
  // throws anyway must not take the others' results with it.
  for (std::function<void()>& work : due) Guard(work);
}

void MainThread::DiscardPending() {
  Queue& queue = TheQueue();
  const std::lock_guard lock(queue.mutex);
  queue.work.clear();
  any_.store(false, std::memory_order_relaxed);
}

}  // namespace platform
