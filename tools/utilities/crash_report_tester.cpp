/*
 * Counts frames down and throws the test exception when the count runs out.
 */
#include "tools/utilities/crash_report_tester.h"

#include <stdexcept>

namespace tools {

void CrashReportTester::TickTestException() {
  if (countdown - 1 < 0) {
    // Restarted before the throw, since nothing after it runs.
    countdown = kFramesBetweenExceptions;
    throw std::runtime_error(kMessage);
  }
  --countdown;
}

}  // namespace tools
