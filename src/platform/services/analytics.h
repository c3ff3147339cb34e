#pragma once

#include <filesystem>
#include <mutex>
#include <string>

namespace platform {

// The analytics service: named events without parameters.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& name) = 0;
};

// Events as JSON lines appended to a log in the data directory:
// {"event":"login","time":"2024-05-06 12:00:00"}.
class LocalAnalytics : public Analytics {
 public:
  explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
  static std::filesystem::path DefaultFile();
  // Throws std::runtime_error when the line cannot be written.
  void LogEvent(const std::string& name) override;

 private:
  std::filesystem::path file_;
  std::mutex mutex_;
};

// The installed analytics; throws std::runtime_error while none is.
Analytics& InstalledAnalytics();

}  // namespace platform
