#pragma once

#include "platform/core/guard.h"

namespace okey::testing {

// Sends guarded failures to `sink` for the scope's lifetime. A fixture
// declares it before its engine, so the sink outlives the scene.
class SinkScope {
 public:
  explicit SinkScope(platform::ErrorSink* sink) : previous_(platform::SetErrorSink(sink)) {}
  ~SinkScope() { platform::SetErrorSink(previous_); }
  SinkScope(const SinkScope&) = delete;
  SinkScope& operator=(const SinkScope&) = delete;

 private:
  platform::ErrorSink* previous_;
};

}  // namespace okey::testing
