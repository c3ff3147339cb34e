/*
 * Appends each event to a log file as one JSON line, opening the file anew for every event, and
 * gives callers the installed service.
 */
#include "platform/services/analytics.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/services/data_files.h"
#include "platform/services/datetime.h"
#include "platform/services/service_slot.h"

namespace platform {

std::filesystem::path LocalAnalytics::DefaultFile() { return GameDataDirectory() / "analytics.jsonl"; }

void LocalAnalytics::LogEvent(const std::string& name) {
  const nlohmann::ordered_json line = {{"event", name}, {"time", ToText(LocalClock::Now())}};
  // Held from opening to flushing, so that lines logged by several threads through this object do
  // not mix.
  const std::lock_guard lock(mutex_);
  std::error_code ignored;
  // An error here needs no report of its own: without the directory the open fails, and the check
  // at the end throws.
  std::filesystem::create_directories(file_.parent_path(), ignored);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line.dump() << '\n';
  // Pushes the buffered line out now, so that a failed write shows in the stream state tested
  // next.
  out.flush();
  if (!out) throw std::runtime_error("cannot append to " + file_.string());
}

Analytics& InstalledAnalytics() {
  Analytics* analytics = ServiceSlot<Analytics>::Installed();
  if (analytics == nullptr) throw std::runtime_error("no analytics service is installed");
  return *analytics;
}

}  // namespace platform
