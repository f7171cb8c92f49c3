// The crash-report stand-in: records each reported exception's messages
// (outer first) and the fatal setting, and journals them on "crash".
// Thread-safe: exceptions may be reported from any thread.
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/tracking/crash_reporter.h"

namespace engine {
class Journal;
}

namespace platform {

class FakeCrashReporter : public CrashReporter {
 public:
  explicit FakeCrashReporter(engine::Journal& journal) : journal_(journal) {}

  void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
  void LogException(std::exception_ptr error) override;

  bool UncaughtAreFatal() const;
  std::vector<std::vector<std::string>> Reports() const;

 private:
  engine::Journal& journal_;
  mutable std::mutex mutex_;
  bool fatal_ = false;
  std::vector<std::vector<std::string>> reports_;
};

}  // namespace platform
