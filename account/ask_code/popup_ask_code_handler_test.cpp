// The code-entry popup as the client shows it (the whole start-up with the
// client's own registrations, on the log-in scene), typed into and pressed
// through the screen driver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/ask_code/ask_code_popup.h"
#include "account/ask_code/popup_ask_code_handler.h"
#include "account/testing/menus_fixture.h"
#include "core/text/translation.h"
#include "engine/core/journal.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "shell/input/input_manager.h"

namespace account {
namespace {

using engine::ContentType;
using engine::FontStyles;
using engine::testing::The;
using Ask = AskCodeControls;

// Cells are numbered from zero, so index 5 names the sixth cell of a six-character code.
std::string CellId(std::size_t index) { return Ask::kCell + std::to_string(index); }

// Each test starts from a client on the log-in scene. The success callback made by Show writes
// into `received` and `blockedOnSuccess`, which collect over all popups of one test, so a test
// that compares them per popup has to clear them in between.
class AskCodePopup : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    // A failed assertion returns from SetUp here, so the start-up is not tried on a client that
    // was not installed.
    ASSERT_TRUE(installed_);
    StartToLogin();
  }

  // Shows the popup and steps the frame that builds the cells. The success
  // callback notes the code and whether the input was blocked meanwhile.
  PopupAskCodeHandler& Show(int length, ui::EnterCodeExitCondition check = {}, ui::EnterCodeResend resend = {},
                            ContentType type = ContentType::Standard, const std::string& title = "") {
    PopupAskCodeHandler* popup = Popups().Show<PopupAskCodeHandler>(
        ui::PopupKind::ASK_CODE, length, "Enter the code", title,
        [this](const std::string& code) {
          received.push_back(code);
          // The block has to be read inside the callback: it is lifted again by the time the tap
          // on accept returns.
          blockedOnSuccess.push_back(InputBlocked());
        },
        type, FontStyles::Bold, std::move(check), std::move(resend));
    harness_.Step();
    return The(popup);
  }
  bool Shown() { return Popups().IsPopupShown(ui::PopupKind::ASK_CODE); }
  bool InputBlocked() { return The(root_->GetObject().Get<shell::InputManager>()).IsInputBlocked(); }

  std::vector<std::string> Cells(const PopupAskCodeHandler& popup) {
    std::vector<std::string> texts;
    // The number of cells comes from the handler while each text is read from the screen by
    // control name, so this also relies on the cells being named in list order.
    for (std::size_t i = 0; i < popup.m_InputCells.size(); ++i) texts.push_back(driver_.Text(CellId(i)));
    return texts;
  }
  // The index of the one underlined cell, -1 when none is.
  int Underlined(const PopupAskCodeHandler& popup) {
    int found = -1;
    for (std::size_t i = 0; i < popup.m_CellTexts.size(); ++i) {
      if (engine::HasStyle(The(popup.m_CellTexts[i]).Styles(), FontStyles::Underline)) {
        // A second underlined cell is reported without ending the loop, and the function then
        // returns the last one found.
        EXPECT_EQ(found, -1) << "two underlined cells";
        found = static_cast<int>(i);
      }
    }
    return found;
  }
  // Keys go to the one ghost input. The cells take no typing of their own, they only mirror its
  // text and caret.
  void Type(const std::string& text) { driver_.Type(Ask::kGhostInput, text); }
  void Tap(const std::string& control) {
    driver_.Tap(control);
    // The extra frame lets work that waits for the next frame show before the test looks at the
    // result.
    harness_.Step();
  }
  std::string Status() { return driver_.Text(Ask::kStatus); }
  engine::Color StatusColor(const PopupAskCodeHandler& popup) { return The(popup.m_ErrorText).GetColor(); }

  std::vector<std::string> received;
  std::vector<bool> blockedOnSuccess;
  // Colour components run from 0 to 1: 253/255 is about 0.992 and 89/255 about 0.349.
  const engine::Color red{253.0f / 255.0f, 89.0f / 255.0f, 89.0f / 255.0f, 1.0f};
};

TEST_F(AskCodePopup, CellsAppearOneFrameAfterSetupAndFollowTheLength) {
  // Calls the popup manager directly, because the fixture's Show steps a frame and the state
  // before the cells exist could not be seen.
  PopupAskCodeHandler& handler = The(Popups().Show<PopupAskCodeHandler>(
      ui::PopupKind::ASK_CODE, 6, "m", "", ui::EnterCodeSuccess{}, ContentType::Alphanumeric, FontStyles::Normal,
      ui::EnterCodeExitCondition{}, ui::EnterCodeResend{}));
  EXPECT_TRUE(handler.m_InputCells.empty()) << "the cells wait for the end of the frame";
  harness_.Step();
  ASSERT_EQ(handler.m_InputCells.size(), 6u);
  EXPECT_EQ(handler.m_CellTexts.size(), 6u);
  EXPECT_TRUE(driver_.Shown(CellId(5)));
  EXPECT_FALSE(driver_.Shown(Ask::kTitle)) << "an empty title hides the title line";

  Tap(Ask::kCancel);
  ASSERT_FALSE(Shown());
  // A tracked handle to the cell with index 5, taken while that cell still exists. It reads null
  // once the object is destroyed, which is how the shrinking to four cells is proved below.
  engine::Ref<engine::Object> fifth(&The(handler.m_InputCells[5]).GetObject());
  // `handler` is still used after this call, so the test also relies on the second Show filling
  // the same popup object again. Going from length 6 to 4 must drop the cells with index 4 and 5.
  Show(4, {}, {}, ContentType::IntegerNumber, "Title");
  // Show has already stepped one frame, so the checks below see the popup two frames after its
  // set-up.
  harness_.Step();
  EXPECT_EQ(handler.m_InputCells.size(), 4u);
  EXPECT_EQ(fifth.Get(), nullptr) << "cells 4 and 5 are destroyed";
  EXPECT_FALSE(driver_.Shown(CellId(4)));
  EXPECT_EQ(The(handler.m_InputCells[0]).GetContentType(), ContentType::IntegerNumber);
  EXPECT_TRUE(driver_.Shown(Ask::kTitle));
  EXPECT_EQ(driver_.Text(std::string(Ask::kTitle) + "/Text"), "Title");
  driver_.Snapshot("AskCodePopup.FourCells");
}

// A paste reaches the field as typing does: character by character through
// the filter and the limit.
TEST_F(AskCodePopup, TypingAndPastingKeepTheFirstCharactersUpToTheLength) {
  // Both texts are longer than the six cells: the seven letters end as "abcdef" and the eight
  // digits as "123456". The standard content type takes letters and digits alike.
  for (const std::string typed : {"abcdefg", "12345678"}) {
    SCOPED_TRACE(typed);
    PopupAskCodeHandler& popup = Show(6);
    Type(typed);
    EXPECT_EQ(popup.m_CurrentCode, typed.substr(0, 6));
    EXPECT_EQ(popup.CellsCode(), typed.substr(0, 6));
    // Closing here makes the next pass begin with a new set-up and an empty code.
    Tap(Ask::kCancel);
  }
}

TEST_F(AskCodePopup, TheCaretCellIsUnderlinedAndDeletingShowsThePlaceholder) {
  PopupAskCodeHandler& popup = Show(6);
  Type("abcdef");
  // Cell 2 of the full code: the next character replaces it, and the caret
  // moves on to cell 3.
  Tap(CellId(2));
  Type("X");
  EXPECT_EQ(popup.CellsCode(), "abXdef");
  EXPECT_EQ(Underlined(popup), 3);
  EXPECT_TRUE(engine::HasStyle(The(popup.m_CellTexts[3]).Styles(), FontStyles::Bold)) << "the caller's style stays";

  // Position 6 lies behind the last character, so backspace removes the "f" and leaves five
  // characters, which makes cell 5 the empty caret cell.
  The(popup.m_GhostInput).SetCaretPosition(6);
  driver_.Key("backspace");
  EXPECT_EQ(popup.m_CurrentCode, "abXde");
  EXPECT_EQ(Cells(popup).back(), "_") << "the last cell is now the caret cell";
  EXPECT_EQ(Underlined(popup), -1) << "an empty caret cell shows the placeholder, not the underline";
}

TEST_F(AskCodePopup, ClickingAnEmptyCellMovesTheCaretToTheFirstFreeOne) {
  PopupAskCodeHandler& popup = Show(6);
  Tap(CellId(4));
  EXPECT_EQ(The(popup.m_GhostInput).CaretPosition(), 0) << "an empty code starts at cell 0";
  EXPECT_EQ(Cells(popup)[0], "_");
  Type("ab");
  // "ab" fills cells 0 and 1, so the tap on cell 5 is pulled back to position 2. This keeps gaps
  // out of the code.
  Tap(CellId(5));
  EXPECT_EQ(The(popup.m_GhostInput).CaretPosition(), 2);
  // Only the caret cell shows the placeholder, the empty cells behind it stay blank.
  EXPECT_EQ(Cells(popup), (std::vector<std::string>{"a", "b", "_", "", "", ""}));
}

TEST_F(AskCodePopup, ConfirmingHandsOverWhatTheCellsShow) {
  Show(6);
  Type("abcdef");
  Tap(Ask::kAccept);
  EXPECT_EQ(received, (std::vector<std::string>{"abcdef"}));
  EXPECT_EQ(blockedOnSuccess, (std::vector<bool>{true})) << "blocked while the code is handed over";
  EXPECT_FALSE(InputBlocked());
  EXPECT_FALSE(Shown());
  // An incomplete code carries the caret cell's "_" where the content type
  // lets it into a cell (the backend judges the code).
  // (A new length rewires the cells with the new content type.)
  struct Row {
    int length;
    ContentType type;
    std::string expected;
  };
  // Three typed characters put the caret on cell 3. The standard type then hands over "abc_",
  // while the alphanumeric type keeps the underscore out of the cell and hands over "abc".
  for (const Row& row : {Row{6, ContentType::Standard, "abc_"}, Row{5, ContentType::Alphanumeric, "abc"}}) {
    SCOPED_TRACE(row.expected);
    // The full code confirmed above, or the previous row's code, is still in the list.
    received.clear();
    Show(row.length, {}, {}, row.type);
    harness_.Step();
    Type("abc");
    Tap(Ask::kAccept);
    EXPECT_EQ(received, (std::vector<std::string>{row.expected}));
  }
}

TEST_F(AskCodePopup, ARejectingCheckKeepsThePopupAndAnEmptyAnswerAccepts) {
  ui::EnterCodeAnswer answer;
  std::string checked;
  PopupAskCodeHandler& popup = Show(4, [&](ui::EnterCodeAnswer reply, const std::string& code) {
    // Keeping the reply function instead of calling it holds the popup in its waiting state until
    // the test decides the answer.
    answer = std::move(reply);
    checked = code;
  });
  Type("1234");
  Tap(Ask::kAccept);
  EXPECT_EQ(checked, "1234");
  EXPECT_EQ(Status(), GameUtils::GetTranslationOrTerm("POPUPS/TID_WAITING_SERVER"));
  EXPECT_EQ(StatusColor(popup), engine::Color::White());
  EXPECT_TRUE(InputBlocked()) << "blocked while the caller checks";
  // This has to stop the test on failure, since the next statement calls the function.
  ASSERT_TRUE(answer);
  // A non-empty answer is a refusal: its text becomes the red status, the input is released, and
  // the success callback is not called.
  answer("Wrong code");
  EXPECT_EQ(Status(), "Wrong code");
  EXPECT_EQ(StatusColor(popup), red);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(popup.CellsCode(), "1234") << "the cells stay";
  EXPECT_TRUE(received.empty());
  EXPECT_FALSE(InputBlocked());

  // Accepting again runs the check a second time and puts a fresh reply function into `answer`. An
  // empty text then lets the code through.
  Tap(Ask::kAccept);
  answer("");
  EXPECT_EQ(received, (std::vector<std::string>{"1234"}));
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(InputBlocked());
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
  // BAD_REQUEST with an empty message is the answer the popup treats as a sent code: the resent
  // text shows without red, accept and cancel come back at once, and resend stays off for a while.
  // The failure row is the reverse: its message shows in red, resend is back at once, and accept
  // and cancel stay off.
  const std::vector<Row> rows = {
      {BackendResponseCode::BAD_REQUEST, "", GameUtils::GetTranslationOrTerm("LOGIN/TID_2FA_RESENT"), false, true,
       false},
      {BackendResponseCode::INTERNAL_ERROR, "Try later", "Try later", true, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.status);
    ui::EnterCodeResendResult pending;
    PopupAskCodeHandler& popup = Show(6, {}, [&](ui::EnterCodeResendResult result) { pending = std::move(result); });
    EXPECT_FALSE(driver_.Shown(Ask::kResend)) << "hidden by the set-up";
    harness_.Step();
    EXPECT_TRUE(driver_.Shown(Ask::kResend)) << "shown two frames after the set-up";
    const engine::Vec3 last = The(popup.m_InputCells.back()).GetObject().GetTransform().Position();
    // The button is placed relative to the last cell, 110 units to its right, so its position
    // depends on the code length.
    EXPECT_EQ(The(popup.m_ResendButton).GetObject().GetTransform().Position().x, last.x + 110.0f);

    Tap(Ask::kResend);
    EXPECT_FALSE(driver_.Interactable(Ask::kResend));
    EXPECT_FALSE(driver_.Interactable(Ask::kAccept)) << "the buttons wait for the answer";
    ASSERT_TRUE(pending);
    pending(row.code, row.message);
    harness_.Step();
    EXPECT_EQ(Status(), row.status);
    EXPECT_EQ(StatusColor(popup) == red, row.red);
    EXPECT_EQ(driver_.Interactable(Ask::kAccept), row.acceptAfter);
    EXPECT_EQ(driver_.Interactable(Ask::kCancel), row.acceptAfter);
    EXPECT_EQ(driver_.Interactable(Ask::kResend), row.resendAtOnce);
    // Long enough to outlast the pause that follows a sent code. In the failure row the button was
    // available already.
    harness_.StepFor(5.1f);
    EXPECT_TRUE(driver_.Interactable(Ask::kResend));
    // Closed through the handler and not by a tap, since the failure answer leaves the cancel
    // button off. It also ends the popup before `pending`, which its callback holds by reference,
    // goes out of scope.
    popup.ClosePopup(false, true);
  }
}

TEST_F(AskCodePopup, AResendThatNeverAnswersLeavesTheBackKeyClosing) {
  // The callback drops the result function, so the buttons switched off by the resend are never
  // given back.
  Show(6, {}, [](ui::EnterCodeResendResult) {});
  harness_.Step();
  Tap(Ask::kResend);
  EXPECT_FALSE(driver_.Interactable(Ask::kCancel));
  // Closing through the manager does not depend on the cancel button, which is still off at this
  // point.
  EXPECT_TRUE(Popups().CloseLastShownPopup());
  EXPECT_FALSE(Shown());
}

TEST_F(AskCodePopup, TheTypedCodeStaysOutOfTheJournal) {
  Show(6);
  Type("s3cr3t");
  Tap(Ask::kAccept);
  // Each entry is searched in its formatted form, so the code would be found in the message as
  // well as in a field.
  for (const engine::JournalEntry& entry : harness_.GetJournal().Entries()) {
    const std::string line = engine::Journal::Format(entry);
    EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
  }
  // Shows that the code was really typed and handed over. Without this the search above would also
  // pass on a popup that received nothing.
  EXPECT_EQ(received, (std::vector<std::string>{"s3cr3t"}));
}

}  // namespace
}  // namespace account
