#pragma once

#include <exception>
#include <string>
#include <vector>

namespace platform {

// Where a guarded operation's failure goes. The game installs its error
// reporter; tests install a RecordingErrorSink and assert nothing failed.
class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  virtual void Report(const std::string& message) = 0;
};

class RecordingErrorSink : public ErrorSink {
 public:
  void Report(const std::string& message) override { reports.push_back(message); }
  std::vector<std::string> reports;
};

// Installs `sink` (non-owning) and returns the previous one. With no sink
// installed a failure is written to stderr.
ErrorSink* SetErrorSink(ErrorSink* sink);
ErrorSink* CurrentErrorSink();

// Installs `sink` for the scope's lifetime and puts the previous one back.
// Declared before an engine, it outlives the engine's scene.
class ScopedErrorSink {
 public:
  explicit ScopedErrorSink(ErrorSink& sink) : previous_(SetErrorSink(&sink)) {}
  ~ScopedErrorSink() { SetErrorSink(previous_); }
  ScopedErrorSink(const ScopedErrorSink&) = delete;
  ScopedErrorSink& operator=(const ScopedErrorSink&) = delete;

 private:
  ErrorSink* previous_;
};
void ReportFailure(const std::string& message);
std::string DescribeCurrentException();

// Runs `body`; any failure is reported and the operation ends there, the
// steps already done stay done.
template <class Body>
void Guard(Body&& body) {
  try {
    body();
  } catch (...) {
    ReportFailure(DescribeCurrentException());
  }
}

// As Guard, for operations with a result: `fallback` when the body failed.
template <class Result, class Body>
Result Guarded(Result fallback, Body&& body) {
  try {
    return body();
  } catch (...) {
    ReportFailure(DescribeCurrentException());
    return fallback;
  }
}

}  // namespace platform
