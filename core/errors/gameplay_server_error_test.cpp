/*
 * Plays the failures of one match request and checks the retries, popup calls and input blocks
 * they cause. Fail hands the error to the handler with a retry that just counts, so a retry never
 * starts a new failure by itself. The recording slots keep the calls in order, and the tests clear
 * the popup list between steps but let the block list grow.
 */
#include "core/errors/gameplay_server_error.h"

#include <gtest/gtest.h>

#include "core/errors/error_texts.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"

namespace {

class GameplayServerErrorTest : public ::testing::Test {
 protected:
  void SetUp() override { slots_.FillAll(harness_.GetEngine()); }

  // One failure of the request with the retries left, as a caller counts.
  void Fail(int retriesLeft, BackendResponseCode code = BackendResponseCode::CONNECTION_ERROR) {
    // The lambda holds this fixture, so a retry kept by a popup still counts into `retries_` when
    // it is run later.
    GameUtils::HandleGameplayServerError(
        code, [this] { ++retries_; }, retriesLeft);
  }

  engine::Harness harness_;
  core_testing::RecordingSlots slots_;
  int retries_ = 0;
};

TEST_F(GameplayServerErrorTest, CountingDownFromThreeRetriesTheRetriesAlternateWithPopups) {
  const std::string text = GameUtils::GetErrorText(BackendResponseCode::CONNECTION_ERROR);

  Fail(3);
  EXPECT_EQ(retries_, 1);
  EXPECT_TRUE(slots_.popups.calls.empty());

  Fail(2);
  // The count stays at 1 because the even step waits for the button.
  EXPECT_EQ(retries_, 1);
  EXPECT_EQ(slots_.popups.calls,
            (std::vector<std::string>{"CloseReconnecting", "ShowPopupGameplayServerError " + text + " retry"}));
  EXPECT_EQ(slots_.input.blocks, (std::vector<bool>{false}));

  slots_.popups.calls.clear();
  // Running the stored callback stands for pressing the popup's retry button.
  slots_.popups.lastRetry();
  EXPECT_EQ(retries_, 2);
  // The false is from Fail(2) and the true from the button.
  EXPECT_EQ(slots_.input.blocks, (std::vector<bool>{false, true}));
  EXPECT_EQ(slots_.popups.calls,
            (std::vector<std::string>{"ShowPopupReconnecting POPUPS/TID_RECONNECTING LOGIN/TID_TEXT_PLEASE_HOLD"}));

  slots_.popups.calls.clear();
  Fail(1);
  EXPECT_EQ(retries_, 3);
  EXPECT_TRUE(slots_.popups.calls.empty());

  Fail(0);
  EXPECT_EQ(retries_, 3);
  EXPECT_EQ(slots_.popups.calls,
            (std::vector<std::string>{"CloseReconnecting", "ShowPopupGameplayServerError " + text + " no-retry"}));
  // Fail(1) added no entry, since a silent retry leaves the input block alone.
  EXPECT_EQ(slots_.input.blocks, (std::vector<bool>{false, true, false}));
}

TEST_F(GameplayServerErrorTest, InvalidMatchActionsClosesBothPopupsAndRetriesNothing) {
  Fail(3, BackendResponseCode::INVALID_MATCH_ACTIONS);
  EXPECT_EQ(retries_, 0);
  EXPECT_EQ(slots_.popups.calls, (std::vector<std::string>{"CloseReconnecting", "ForceCloseGameplayServerError"}));
  EXPECT_EQ(slots_.input.blocks, (std::vector<bool>{false}));
}

TEST_F(GameplayServerErrorTest, MissingPopupsManagerIsOneWarningAndNothingElseFails) {
  // With the slot emptied the input manager is still there, so the block must be lifted all the
  // same.
  SlotsOf(harness_.GetEngine()).popups.Clear();
  Fail(0);
  EXPECT_EQ(harness_.GetJournal().Count("core", "popups manager"), 1u);
  EXPECT_EQ(slots_.input.blocks, (std::vector<bool>{false}));
}

}  // namespace
