/*
 * Drives the blocker popup through a real popup manager with a scripted action in place of a
 * backend call. An action either answers at once or is parked by Pending, which lets a test look
 * at the waiting state before it calls report with the code of its choice. The fixture holds the
 * manager, the recorded input blocks and the screen that the driver taps.
 */
#include "ui/popups/popup_blocker_handler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors/error_texts.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "ui/testing/popups_fixture.h"
#include "ui/testing/screen_driver.h"

namespace ui {

namespace {

using popups_testing::PopupsFixture;
using popups_testing::TextOf;

using engine::testing::The;

class PopupBlockerTest : public ::testing::Test {
 protected:
  PopupBlockerTest() {
    f.ConfigureShipped({PopupKind::BLOCKER});
    f.SetUp();
  }
  // Throws instead of returning null, so a missing popup ends the test with a message and not with
  // a null access.
  PopupBlockerHandler& Blocker() {
    engine::Object* popup = f.manager->GetPopupByType(PopupKind::BLOCKER);
    PopupBlockerHandler* handler = popup != nullptr ? popup->Get<PopupBlockerHandler>() : nullptr;
    if (handler == nullptr) throw std::logic_error("no blocker");
    return *handler;
  }
  // Declared before the driver, which is built from f.h and so needs the fixture constructed
  // first.
  PopupsFixture f;
  ui_testing::ScreenDriver driver{f.h};
  PopupBlockerHandler::ResultCallback report;
  std::vector<std::string> ran;
  // The action only stores its callback and never answers, so the popup keeps waiting until the
  // test calls report.
  PopupBlockerHandler::Action Pending() {
    return [this](PopupBlockerHandler::ResultCallback done) { report = std::move(done); };
  }
};

TEST_F(PopupBlockerTest, AnImmediateSuccessClosesBeforeTheShowReturns) {
  f.manager->ShowPopupBlocker("MISC/TID_SAVING_CHANGES",
                              [](PopupBlockerHandler::ResultCallback done) { done(BackendResponseCode::SUCCESS); });
  EXPECT_FALSE(f.manager->IsAnyPopupShown());
  // One block followed by one release: input is blocked even for an action that answers at once.
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false})) << "input free again";
}

TEST_F(PopupBlockerTest, TheBackKeyIsRefusedWhileTheActionRuns) {
  f.manager->ShowPopupBlocker("Saving", Pending());
  // No answer has arrived, so ClosePopup returns false and the manager passes the refusal on.
  EXPECT_FALSE(f.manager->CloseLastShownPopup());
  EXPECT_TRUE(f.manager->IsPopupShown(PopupKind::BLOCKER));
}

TEST_F(PopupBlockerTest, AFailureOffersStayingOrGivingUp) {
  enum class Way { BackKey, FirstButton, SecondButton };
  struct Case {
    BackendResponseCode code;
    Way way;
    std::vector<std::string> ran;
  };
  // SUCCESS_LINK stands among the failures because the handler treats only SUCCESS as success. The
  // undo action is expected for the second button alone.
  const Case cases[] = {
      {BackendResponseCode::SUCCESS_LINK, Way::BackKey, {}},
      {BackendResponseCode::INTERNAL_ERROR, Way::BackKey, {}},
      {BackendResponseCode::INTERNAL_ERROR, Way::FirstButton, {}},
      {BackendResponseCode::INTERNAL_ERROR, Way::SecondButton, {"closed", "undo"}},
  };
  for (const Case& c : cases) {
    // The factor ten keeps the way readable as the last digit: 0 is the back key, 1 the first
    // button, 2 the second.
    SCOPED_TRACE(static_cast<int>(c.code) * 10 + static_cast<int>(c.way));
    ran.clear();
    f.manager->ShowPopupBlocker("Saving", Pending(), [this] {
      // Records whether a popup was still up when the undo ran; the expected "closed" pins the
      // order of closing first and acting second.
      ran.push_back(f.manager->IsAnyPopupShown() ? "open" : "closed");
      ran.emplace_back("undo");
    });
    PopupBlockerHandler& blocker = Blocker();
    EXPECT_FALSE(The(blocker.m_PrimaryButton).ActiveSelf()) << "no buttons while the action runs";
    EXPECT_FALSE(The(blocker.m_SecondaryButton).ActiveSelf());
    report(c.code);
    EXPECT_EQ(TextOf(blocker.m_Text), GameUtils::GetErrorText(c.code));
    EXPECT_EQ(TextOf(blocker.m_TextPrimaryButton), "OK");
    EXPECT_EQ(TextOf(blocker.m_TextSecondaryButton), "Close anyway");
    switch (c.way) {
      case Way::BackKey:
        EXPECT_TRUE(f.manager->CloseLastShownPopup()) << "the back key closes it like the first button";
        break;
      // The shipped layout's buttons, tapped as a player taps them.
      case Way::FirstButton:
        EXPECT_TRUE(driver.Tap("OK"));
        break;
      case Way::SecondButton:
        EXPECT_TRUE(driver.Tap("Close anyway"));
        break;
    }
    EXPECT_FALSE(f.manager->IsAnyPopupShown());
    EXPECT_EQ(ran, c.ran);
  }
}

}  // namespace

}  // namespace ui
