/*
 * Sends failure messages to the installed sink, or to stderr while the sink pointer is null, and
 * turns the exception in flight into such a message.
 */
#include "platform/core/guard.h"

#include <iostream>
#include <stdexcept>

namespace platform {
namespace {
ErrorSink* currentSink = nullptr;
}

ErrorSink* SetErrorSink(ErrorSink* sink) {
  ErrorSink* previous = currentSink;
  currentSink = sink;
  return previous;
}

ErrorSink* CurrentErrorSink() { return currentSink; }

void ReportFailure(const std::string& message) {
  if (currentSink) {
    currentSink->Report(message);
  } else {
    std::cerr << "okey: unhandled failure: " << message << '\n';
  }
}

std::string DescribeCurrentException() {
  // Rethrows the exception being handled to sort it by type, so call this only inside a catch
  // block: with none active, throw ends the program. Derived types precede std::exception, which
  // would otherwise match first.
  try {
    throw;
  } catch (const std::out_of_range& e) {
    return std::string("ArgumentOutOfRangeException: ") + e.what();
  } catch (const std::invalid_argument& e) {
    return std::string("FormatException: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("Exception: ") + e.what();
  } catch (...) {
    return "Exception: unknown failure";
  }
}

}  // namespace platform
