/*
 * Draws jobs on worker threads and hands each result out once. Add appends an entry, a worker
 * claims the next one in the order added and draws it with the mutex released, and Take waits for
 * the result. Entries are never erased, so an index stays good while the vector grows.
 */
#include "platform/desktop/art_preparation.h"

#include <algorithm>
#include <numeric>

namespace platform::desktop {

bool LargerPicture(const ArtRequest& a, const ArtRequest& b) {
  return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
}

std::vector<std::size_t> LargestFirst(const std::vector<ArtJob>& jobs) {
  std::vector<std::size_t> order(jobs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so equal areas keep their order: areas 100, 400, 100 give 1, 0, 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return LargerPicture(jobs[a].request, jobs[b].request); });
  return order;
}

ArtPreparation::ArtPreparation(unsigned threads) {
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

ArtPreparation::~ArtPreparation() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // Joins the threads, and must run with the mutex released, since a worker needs it to see
  // stopping_. Jobs still waiting are not drawn.
  threads_.clear();
}

void ArtPreparation::Add(ArtJob job) {
  {
    const std::lock_guard lock(mutex_);
    // A key already known is dropped, even when its picture has been taken.
    if (!byKey_.emplace(job.key, entries_.size()).second) return;
    entries_.emplace_back().job = std::move(job);
  }
  // Workers and callers of Take wait on the same variable, so waking just one could miss the
  // workers.
  changed_.notify_all();
}

void ArtPreparation::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopping_ || next_ < entries_.size(); });
    if (stopping_) return;
    const std::size_t at = next_++;
    entries_[at].state = State::Drawing;
    // A copy: entries move while others are added.
    const ArtJob job = entries_[at].job;
    lock.unlock();
    DrawnArt drawn = DrawArt(job.request, job.sources);
    lock.lock();
    entries_[at].drawn = std::move(drawn);
    entries_[at].state = State::Drawn;
    changed_.notify_all();
  }
}

bool ArtPreparation::Holds(const std::string& key) {
  const std::lock_guard lock(mutex_);
  const auto found = byKey_.find(key);
  return found != byKey_.end() && entries_[found->second].state != State::Taken;
}

std::optional<DrawnArt> ArtPreparation::Take(const std::string& key) {
  std::unique_lock lock(mutex_);
  const auto found = byKey_.find(key);
  if (found == byKey_.end()) return std::nullopt;
  const std::size_t at = found->second;
  // Taken ends the wait too: of two callers waiting for one key, the second gets none instead of
  // waiting forever.
  changed_.wait(lock, [&] { return entries_[at].state == State::Drawn || entries_[at].state == State::Taken; });
  if (entries_[at].state == State::Taken) return std::nullopt;
  entries_[at].state = State::Taken;
  return std::move(entries_[at].drawn);
}

}  // namespace platform::desktop
