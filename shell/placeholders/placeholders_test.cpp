// The placeholders' own promises: the recorded notifications.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "engine/core/harness.h"
#include "shell/placeholders/ui_notification_manager.h"

namespace shell {
namespace {

TEST(NotificationsPlaceholder, RecordsEachCall) {
  engine::Harness harness;
  auto& notifications = harness->CreateObject("notifications").Add<UINotificationManager>();
  notifications.ShowNotification("hello");
  // The fire date is far above what 32 bits hold, so the check of its recorded text below would
  // fail if the value were narrowed on the way.
  notifications.ScheduleSingleNotification("title", "text", 1767225600000, 4);
  notifications.CancelNotification(4);
  const auto entries = harness.GetJournal().Find("notifications");
  // An assertion that stops the test, because the lines after it index three entries and fewer
  // would be read out of range.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Field("text"), "hello");
  EXPECT_EQ(entries[1].Field("fireDate"), "1767225600000");
  EXPECT_EQ(entries[2].text, "cancel");
  EXPECT_EQ(entries[2].Field("id"), "4");
}

}  // namespace
}  // namespace shell
