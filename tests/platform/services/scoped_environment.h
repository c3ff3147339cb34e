/*
 * A map from each name to the value found before its first change drives the undo: Set fills the
 * map and then writes the environment, and the destructor writes every entry back.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace platform::testing {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  // A copy would put the same variables back a second time, at another moment.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      Apply(name, value);
    }
  }

  // std::nullopt unsets the variable.
  void Set(const std::string& name, const std::optional<std::string>& value) {
    // Only the first Set of a name saves it; saving again would take the test's own value for the
    // old one. A variable that did not exist is saved as nullopt, so it ends up unset again.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name.c_str());
      // The text is copied, since getenv's pointer may not survive the change that follows.
      saved_.emplace(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
    }
    Apply(name, value);
  }

 private:
  static void Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace platform::testing
