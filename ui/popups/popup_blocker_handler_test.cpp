#include "ui/popups/popup_blocker_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/error_texts.h"
#include "engine/core/engine.h"
#include "ui/testing/popups_fixture.h"

namespace {

using popups_testing::PopupsFixture;
using popups_testing::TextOf;

void BuildBlocker(engine::Object& root) {
  engine::Engine& e = root.GetEngine();
  auto& h = root.Add<PopupBlockerHandler>();
  h.m_PopupType = PopupKind::BLOCKER;
  h.m_Text = &popups_testing::AddLabel(root, "Text");
  engine::Object& primary = e.CreateObject("Primary", &root);
  h.m_PrimaryButton = &primary;
  h.m_TextPrimaryButton = &popups_testing::AddLabel(primary, "Caption");
  engine::Object& secondary = e.CreateObject("Secondary", &root);
  h.m_SecondaryButton = &secondary;
  h.m_TextSecondaryButton = &popups_testing::AddLabel(secondary, "Caption");
}

class PopupBlockerTest : public ::testing::Test {
 protected:
  PopupBlockerTest() {
    f.Configure({PopupKind::BLOCKER}, BuildBlocker);
    f.SetUp();
  }
  PopupBlockerHandler& Blocker() {
    engine::Object* popup = f.manager->GetPopupByType(PopupKind::BLOCKER);
    PopupBlockerHandler* handler = popup != nullptr ? popup->Get<PopupBlockerHandler>() : nullptr;
    if (handler == nullptr) throw std::logic_error("no blocker");
    return *handler;
  }
  PopupsFixture f;
  PopupBlockerHandler::ResultCallback report;
  std::vector<std::string> ran;
  PopupBlockerHandler::Action Pending() {
    return [this](PopupBlockerHandler::ResultCallback done) { report = std::move(done); };
  }
};

TEST_F(PopupBlockerTest, AnImmediateSuccessClosesBeforeTheShowReturns) {
  f.manager->ShowPopupBlocker("MISC/TID_SAVING_CHANGES",
                              [](PopupBlockerHandler::ResultCallback done) { done(BackendResponseCode::SUCCESS); });
  EXPECT_FALSE(f.manager->IsAnyPopupShown());
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false})) << "input free again";
}

TEST_F(PopupBlockerTest, TheBackKeyIsRefusedWhileTheActionRuns) {
  f.manager->ShowPopupBlocker("Saving", Pending());
  EXPECT_FALSE(f.manager->CloseLastShownPopup());
  EXPECT_TRUE(f.manager->IsPopupShown(PopupKind::BLOCKER));
}

TEST_F(PopupBlockerTest, AFailureOffersStayingOrGivingUp) {
  struct Case {
    BackendResponseCode code;
    bool secondButton;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {BackendResponseCode::SUCCESS_LINK, false, {}},
      {BackendResponseCode::INTERNAL_ERROR, false, {}},
      {BackendResponseCode::INTERNAL_ERROR, true, {"closed", "undo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    ran.clear();
    f.manager->ShowPopupBlocker("Saving", Pending(), [this] {
      ran.push_back(f.manager->IsAnyPopupShown() ? "open" : "closed");
      ran.emplace_back("undo");
    });
    report(c.code);
    PopupBlockerHandler& blocker = Blocker();
    EXPECT_EQ(TextOf(blocker.m_Text), GameUtils::GetErrorText(c.code));
    EXPECT_EQ(TextOf(blocker.m_TextPrimaryButton), "OK");
    EXPECT_EQ(TextOf(blocker.m_TextSecondaryButton), "Close anyway");
    if (c.secondButton)
      blocker.SecondaryButtonClick();
    else
      EXPECT_TRUE(f.manager->CloseLastShownPopup()) << "the back key closes it like the first button";
    EXPECT_FALSE(f.manager->IsAnyPopupShown());
    EXPECT_EQ(ran, c.ran);
  }
}

}  // namespace
