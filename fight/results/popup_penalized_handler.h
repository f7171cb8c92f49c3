// `PopupPenalizedHandler`, least form (the results room completes it): the
// popup of a queue refused for a penalty. It shows the penalty's text and
// the time left until its end (epoch milliseconds, on the server's clock)
// and closes itself once that time has come.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/popups/popup_handler.h"

struct PenalizedControls {
  static constexpr const char* kText = "Text";
  static constexpr const char* kTimeLeft = "TimeLeft";
  static constexpr const char* kClose = "Close";
};

class PopupPenalizedHandler : public ui::PopupHandler {
 public:
  PopupPenalizedHandler();

  void Setup(std::int64_t penaltyEndMs);

  std::int64_t m_PenaltyEndMs = 0;
  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::Label> m_TimeLeft;

  ui::PopupTexts ShownTexts() const override;

 private:
  engine::Task CountDown();
  // Seconds until the penalty ends, 0 once it has.
  std::int64_t SecondsLeft() const;
  void ShowTimeLeft();
};

// The popup's layout (registered for PENALIZED).
void BuildPenalizedLayout(engine::Object& root);
