// `CrashReportTester`: a component that raises a test exception at a fixed
// rhythm while it is enabled (its first frame, then every 61st frame), to
// exercise the crash reporting end to end. It catches nothing: the engine's
// error handling takes the exception and hands it on to the crash reporter.
#pragma once

#include "engine/core/component.h"

namespace tools {

class CrashReportTester : public engine::Component {
 public:
  static constexpr int kFramesBetweenExceptions = 60;
  static constexpr const char* kMessage = "test exception please ignore";

  // Raises when the countdown has run out (and restarts it), else counts down.
  void TickTestException();

  void OnStart() override { countdown = 0; }
  void OnUpdate() override { TickTestException(); }

  int countdown = 0;  // frames left until the next test exception
};

}  // namespace tools
