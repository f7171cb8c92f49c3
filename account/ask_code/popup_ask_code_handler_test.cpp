#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/ask_code/ask_code_popup.h"
#include "account/ask_code/popup_ask_code_handler.h"
#include "core/text/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "ui/testing/popups_fixture.h"

namespace account {
namespace {

using engine::ContentType;
using engine::FontStyles;

// The object a handle points at; throws when it is gone.
template <class T>
T& At(const engine::Ref<T>& ref) {
  T* object = ref.Get();
  if (object == nullptr) throw std::logic_error("a destroyed object");
  return *object;
}

class AskCodePopup : public ::testing::Test, protected popups_testing::PopupsFixture {
 protected:
  void SetUp() override {
    Configure({PopupKind::ASK_CODE}, BuildAskCodeLayout);
    PopupsFixture::SetUp();
  }

  // Shows the popup and steps the frame that builds the cells.
  PopupAskCodeHandler& Show(int length, EnterCodeExitCondition check = {}, EnterCodeResend resend = {},
                            ContentType type = ContentType::Standard) {
    engine::Object* popup = manager->ShowPopupEnterCode(
        length, "Enter the code", "", [this](const std::string& code) { received.push_back(code); }, type,
        FontStyles::Bold, std::move(check), std::move(resend));
    if (popup == nullptr || popup->Get<PopupAskCodeHandler>() == nullptr) throw std::logic_error("no popup");
    h.Step();
    return *popup->Get<PopupAskCodeHandler>();
  }
  std::vector<std::string> Cells(const PopupAskCodeHandler& popup) {
    std::vector<std::string> texts;
    for (const auto& cell : popup.m_InputCells) texts.push_back(At(cell).Text());
    return texts;
  }
  // The index of the one underlined cell, -1 when none is.
  int Underlined(const PopupAskCodeHandler& popup) {
    int found = -1;
    for (std::size_t i = 0; i < popup.m_CellTexts.size(); ++i) {
      if (engine::HasStyle(At(popup.m_CellTexts[i]).Styles(), FontStyles::Underline)) {
        EXPECT_EQ(found, -1) << "two underlined cells";
        found = static_cast<int>(i);
      }
    }
    return found;
  }
  void Type(PopupAskCodeHandler& popup, const std::string& text) { h.Type(*popup.m_GhostInput.Get(), text); }
  std::string Status(const PopupAskCodeHandler& popup) { return At(popup.m_ErrorText).Text(); }
  engine::Color StatusColor(const PopupAskCodeHandler& popup) { return At(popup.m_ErrorText).GetColor(); }

  std::vector<std::string> received;
  const engine::Color red{253.0f / 255.0f, 89.0f / 255.0f, 89.0f / 255.0f, 1.0f};
};

TEST_F(AskCodePopup, CellsAppearOneFrameAfterSetupAndFollowTheLength) {
  engine::Object* popup =
      manager->ShowPopupEnterCode(6, "m", "", {}, ContentType::Alphanumeric, FontStyles::Normal, {}, {});
  ASSERT_NE(popup, nullptr);
  PopupAskCodeHandler* found = popup->Get<PopupAskCodeHandler>();
  ASSERT_NE(found, nullptr);
  PopupAskCodeHandler& handler = *found;
  EXPECT_TRUE(handler.m_InputCells.empty()) << "the cells wait for the end of the frame";
  h.Step();
  ASSERT_EQ(handler.m_InputCells.size(), 6u);
  EXPECT_EQ(handler.m_CellTexts.size(), 6u);
  EXPECT_FALSE(At(handler.m_Title).ActiveSelf()) << "an empty title hides the title line";

  handler.ClosePopup(false, true);
  engine::Object& cell5 = At(handler.m_InputCells[5]).GetObject();
  engine::Ref<engine::Object> fifth(&cell5);
  manager->ShowPopupEnterCode(4, "m", "Title", {}, ContentType::IntegerNumber, FontStyles::Normal, {}, {});
  h.Step();
  h.Step();
  EXPECT_EQ(handler.m_InputCells.size(), 4u);
  EXPECT_EQ(fifth.Get(), nullptr) << "cells 4 and 5 are destroyed";
  EXPECT_EQ(At(handler.m_InputCells[0]).GetContentType(), ContentType::IntegerNumber);
  EXPECT_TRUE(At(handler.m_Title).ActiveSelf());
}

// A paste reaches the field as typing does: character by character through
// the filter and the limit.
TEST_F(AskCodePopup, TypingAndPastingKeepTheFirstCharactersUpToTheLength) {
  for (const std::string typed : {"abcdefg", "12345678"}) {
    PopupAskCodeHandler& popup = Show(6);
    Type(popup, typed);
    EXPECT_EQ(popup.m_CurrentCode, typed.substr(0, 6)) << typed;
    EXPECT_EQ(popup.CellsCode(), typed.substr(0, 6)) << typed;
    popup.ClosePopup(false, true);
  }
}

TEST_F(AskCodePopup, TheCaretCellIsUnderlinedAndDeletingShowsThePlaceholder) {
  PopupAskCodeHandler& popup = Show(6);
  Type(popup, "abcdef");
  // Cell 2 of the full code: the next character replaces it, and the caret
  // moves on to cell 3.
  h.Tap(At(popup.m_InputCells[2]).GetObject());
  h.Step();
  Type(popup, "X");
  EXPECT_EQ(popup.CellsCode(), "abXdef");
  EXPECT_EQ(Underlined(popup), 3);
  EXPECT_TRUE(engine::HasStyle(At(popup.m_CellTexts[3]).Styles(), FontStyles::Bold)) << "the caller's style stays";

  engine::TextInput& ghost = *popup.m_GhostInput.Get();
  ghost.SetCaretPosition(6);
  h.KeyDown(engine::Key::Backspace);
  h.Step();
  h.KeyUp(engine::Key::Backspace);
  EXPECT_EQ(popup.m_CurrentCode, "abXde");
  EXPECT_EQ(Cells(popup).back(), "_") << "the last cell is now the caret cell";
  EXPECT_EQ(Underlined(popup), -1) << "an empty caret cell shows the placeholder, not the underline";
}

TEST_F(AskCodePopup, ClickingAnEmptyCellMovesTheCaretToTheFirstFreeOne) {
  PopupAskCodeHandler& popup = Show(6);
  h.Tap(At(popup.m_InputCells[4]).GetObject());
  h.Step();
  EXPECT_EQ(At(popup.m_GhostInput).CaretPosition(), 0) << "an empty code starts at cell 0";
  EXPECT_EQ(Cells(popup)[0], "_");
  Type(popup, "ab");
  h.Tap(At(popup.m_InputCells[5]).GetObject());
  h.Step();
  EXPECT_EQ(At(popup.m_GhostInput).CaretPosition(), 2);
  EXPECT_EQ(Cells(popup), (std::vector<std::string>{"a", "b", "_", "", "", ""}));
}

TEST_F(AskCodePopup, ConfirmingHandsOverWhatTheCellsShow) {
  {
    PopupAskCodeHandler& popup = Show(6);
    Type(popup, "abcdef");
    popup.OnConfirmButtonClicked();
    EXPECT_EQ(received, (std::vector<std::string>{"abcdef"}));
    EXPECT_EQ(slots.input.blocks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(popup.GetObject().ActiveSelf());
  }
  // An incomplete code carries the caret cell's "_" where the content type
  // lets it into a cell (the backend judges the code).
  // (A new length rewires the cells with the new content type.)
  struct Row {
    int length;
    ContentType type;
    std::string expected;
  };
  for (const Row& row : {Row{6, ContentType::Standard, "abc_"}, Row{5, ContentType::Alphanumeric, "abc"}}) {
    received.clear();
    PopupAskCodeHandler& popup = Show(row.length, {}, {}, row.type);
    h.Step();
    Type(popup, "abc");
    popup.OnConfirmButtonClicked();
    EXPECT_EQ(received, (std::vector<std::string>{row.expected}));
  }
}

TEST_F(AskCodePopup, ARejectingCheckKeepsThePopupAndAnEmptyAnswerAccepts) {
  EnterCodeAnswer answer;
  std::string checked;
  PopupAskCodeHandler& popup = Show(4, [&](EnterCodeAnswer reply, const std::string& code) {
    answer = std::move(reply);
    checked = code;
  });
  Type(popup, "1234");
  slots.input.blocks.clear();
  popup.OnConfirmButtonClicked();
  EXPECT_EQ(checked, "1234");
  EXPECT_EQ(StatusColor(popup), engine::Color::White());
  EXPECT_EQ(slots.input.blocks, (std::vector<bool>{true}));
  ASSERT_TRUE(answer);
  answer("Wrong code");
  EXPECT_EQ(Status(popup), "Wrong code");
  EXPECT_EQ(StatusColor(popup), red);
  EXPECT_TRUE(popup.GetObject().ActiveSelf());
  EXPECT_EQ(popup.CellsCode(), "1234") << "the cells stay";
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(slots.input.blocks, (std::vector<bool>{true, false}));

  popup.OnConfirmButtonClicked();
  answer("");
  EXPECT_EQ(received, (std::vector<std::string>{"1234"}));
  EXPECT_FALSE(popup.GetObject().ActiveSelf());
}

TEST_F(AskCodePopup, ResendPausesAfterSuccessAndReportsFailures) {
  struct Row {
    BackendResponseCode code;
    std::string message;
    std::string status;
    bool red;
    bool acceptAfter;
    bool resendAtOnce;
  };
  const std::vector<Row> rows = {
      {BackendResponseCode::BAD_REQUEST, "", GameUtils::GetTranslationOrTerm("LOGIN/TID_2FA_RESENT"), false, true,
       false},
      {BackendResponseCode::INTERNAL_ERROR, "Try later", "Try later", true, false, true},
  };
  for (const Row& row : rows) {
    EnterCodeResendResult pending;
    PopupAskCodeHandler& popup = Show(6, {}, [&](EnterCodeResendResult result) { pending = std::move(result); });
    engine::Button& resend = At(popup.m_ResendButton);
    EXPECT_FALSE(resend.GetObject().ActiveSelf()) << "hidden by the set-up";
    h.Step();
    EXPECT_TRUE(resend.GetObject().ActiveSelf()) << "shown two frames after the set-up";
    const engine::Vec3 last = At(popup.m_InputCells.back()).GetObject().GetTransform().Position();
    EXPECT_EQ(resend.GetObject().GetTransform().Position().x, last.x + 110.0f);

    popup.OnResendClicked();
    h.Step();
    EXPECT_FALSE(resend.IsInteractable());
    EXPECT_FALSE(At(popup.m_AcceptButton).IsInteractable()) << "the buttons wait for the answer";
    ASSERT_TRUE(pending);
    pending(row.code, row.message);
    h.Step();
    EXPECT_EQ(Status(popup), row.status);
    EXPECT_EQ(StatusColor(popup) == red, row.red);
    EXPECT_EQ(At(popup.m_AcceptButton).IsInteractable(), row.acceptAfter);
    EXPECT_EQ(At(popup.m_CancelButton).IsInteractable(), row.acceptAfter);
    EXPECT_EQ(resend.IsInteractable(), row.resendAtOnce);
    h.StepFor(5.1f);
    EXPECT_TRUE(resend.IsInteractable());
    popup.ClosePopup(false, true);
  }
}

TEST_F(AskCodePopup, AResendThatNeverAnswersLeavesTheBackKeyClosing) {
  PopupAskCodeHandler& popup = Show(6, {}, [](EnterCodeResendResult) {});
  h.Step();
  popup.OnResendClicked();
  h.Step();
  EXPECT_TRUE(manager->CloseLastShownPopup());
  EXPECT_FALSE(popup.GetObject().ActiveSelf());
}

TEST_F(AskCodePopup, TheTypedCodeStaysOutOfTheJournal) {
  PopupAskCodeHandler& popup = Show(6);
  Type(popup, "s3cr3t");
  popup.OnConfirmButtonClicked();
  for (const std::string& line : Lines()) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
  EXPECT_EQ(received, (std::vector<std::string>{"s3cr3t"}));
}

}  // namespace
}  // namespace account
