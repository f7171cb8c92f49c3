// The crash-report service of the cloud services client: whether uncaught
// exceptions count as fatal, and exceptions the game passes on.
#pragma once

#include <exception>

namespace platform {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
  // The exception with the ones nested in it.
  virtual void LogException(std::exception_ptr error) = 0;
};

}  // namespace platform
