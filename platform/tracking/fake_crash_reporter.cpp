/*
 * Unpacks each reported exception into its messages, journals them and then stores them as one
 * report. mutex_ guards the reports and the fatal flag, and is taken only after the journal call
 * has returned.
 */
#include "platform/tracking/fake_crash_reporter.h"

#include "engine/core/async_result.h"
#include "engine/core/journal.h"

namespace platform {

namespace {
constexpr const char* kChannel = "crash";
}

void FakeCrashReporter::SetReportUncaughtExceptionsAsFatal(bool fatal) {
  journal_.Info(kChannel, "SetReportUncaughtExceptionsAsFatal", {{"fatal", fatal ? "true" : "false"}});
  std::lock_guard lock(mutex_);
  fatal_ = fatal;
}

void FakeCrashReporter::LogException(std::exception_ptr error) {
  // A null pointer leaves a warning but no report, so Reports() doesn't grow.
  if (!error) {
    journal_.Warning(kChannel, "LogException without an exception ignored");
    return;
  }
  std::vector<std::string> messages = engine::ExceptionMessages(error);
  std::vector<engine::JournalField> fields;
  // Copies each message, because the list itself is moved into reports_ below.
  for (const std::string& m : messages) fields.push_back({"message", m});
  journal_.Info(kChannel, "LogException", std::move(fields));
  std::lock_guard lock(mutex_);
  reports_.push_back(std::move(messages));
}

bool FakeCrashReporter::UncaughtAreFatal() const {
  std::lock_guard lock(mutex_);
  return fatal_;
}

std::vector<std::vector<std::string>> FakeCrashReporter::Reports() const {
  // The copy is made under the lock, so callers can read it while other threads report.
  std::lock_guard lock(mutex_);
  return reports_;
}

}  // namespace platform
