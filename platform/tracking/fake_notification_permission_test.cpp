/*
 * Checks when a request gets its answer and how that answer shapes the next request. A table
 * covers each starting state with its scripted answer and delay, and a second test makes two
 * requests in a row. Both step the harness to let the delayed answer land.
 */
#include "platform/tracking/fake_notification_permission.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace platform {
namespace {

TEST(FakeNotificationPermission, AnswersAtOnceOrAfterTheDialogAsTheSystemStateSays) {
  using S = PermissionStatus;
  // One row: the starting state and the script, then the status expected at once, the status after
  // the frames, and the number of dialogs.
  struct Case {
    S system;
    S answer;
    int frames;
    S atOnce;
    S afterFrames;
    int dialogs;
  };
  const Case cases[] = {
      {S::Allowed, S::Denied, 1, S::Allowed, S::Allowed, 0},
      {S::DeniedForGood, S::Allowed, 1, S::DeniedForGood, S::DeniedForGood, 0},
      {S::Pending, S::Allowed, 3, S::Pending, S::Allowed, 1},
      {S::Pending, S::DeniedForGood, 1, S::Pending, S::DeniedForGood, 1},
      {S::Denied, S::Allowed, 2, S::Pending, S::Allowed, 1},
      {S::Pending, S::Allowed, 0, S::Pending, S::Pending, 1},  // the player never answers
  };
  for (const Case& c : cases) {
    engine::Harness h;
    FakeNotificationPermission permission(h.GetEngine());
    permission.SetSystemState(c.system);
    permission.ScriptAnswer(c.answer, c.frames);
    auto request = permission.Request();
    EXPECT_EQ(request->Status(), c.atOnce) << ToString(c.system);
    // With frames = 3 this steps 2 and expects Pending; with 1 or 0 there is no earlier frame to
    // check.
    if (c.frames > 1) {
      h.Step(c.frames - 1);
      EXPECT_EQ(request->Status(), S::Pending) << "still pending a frame before the answer";
    }
    // Six frames outlast the longest scripted delay of 3, and show that a delay of 0 stays
    // unanswered.
    h.Step(6);
    EXPECT_EQ(request->Status(), c.afterFrames) << ToString(c.system);
    EXPECT_EQ(permission.DialogsShown(), c.dialogs);
  }
}

TEST(FakeNotificationPermission, TheAnswerBecomesTheSystemStateForLaterRequests) {
  engine::Harness h;
  FakeNotificationPermission permission(h.GetEngine());
  // The delay defaults to 1 frame, so the single step below is enough.
  permission.ScriptAnswer(PermissionStatus::DeniedForGood);
  auto first = permission.Request();
  h.Step();
  EXPECT_EQ(permission.SystemState(), PermissionStatus::DeniedForGood);
  auto second = permission.Request();
  EXPECT_EQ(second->Status(), PermissionStatus::DeniedForGood);
  EXPECT_EQ(permission.DialogsShown(), 1);
  EXPECT_EQ(h.GetJournal().Count("permission", "Request"), 2u);
  // The second request is settled at once, so it adds a Request entry but no Answered one.
  EXPECT_EQ(h.GetJournal().Count("permission", "Answered"), 1u);
}

}  // namespace
}  // namespace platform
