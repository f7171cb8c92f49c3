/*
 * Checks the confirmation popup by what it shows and which callbacks it runs. Apart from the
 * layout test, each test configures a `PopupsFixture`, sets it up, asks the popups manager for a
 * popup and then acts on the handler or the manager. `ConfigureConfirmation` comes before `SetUp`,
 * and `Confirmation()` fetches the handler after the show. Popup time moves only when a test steps
 * the harness. The table tests build a new fixture for each row, so no open popup or recorded
 * answer reaches the next row.
 */
#include "ui/popups/popup_confirmation_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/text_id.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "ui/popups/popup_layouts.h"
#include "ui/testing/popups_fixture.h"

namespace ui {

namespace {

using popups_testing::PopupsFixture;

// Throws on an unbound label instead of returning "", which a test could mistake for an empty
// body.
std::string BodyText(const PopupConfirmationHandler& popup) {
  const engine::Label* label = popup.m_Text.Get();
  if (label == nullptr) throw std::logic_error("no body label");
  return label->Text();
}

// The object a control is or sits on.
const engine::Object* ObjectOf(const engine::Ref<engine::Object>& ref) { return ref.Get(); }
// For handles to components: goes from the component to its object. A `Ref<Object>` takes the
// plain overload above, which wins over a template. An unbound handle gives null.
template <class C>
const engine::Object* ObjectOf(const engine::Ref<C>& ref) {
  const C* control = ref.Get();
  return control != nullptr ? &control->GetObject() : nullptr;
}

// Climbs the parent chain from `object` itself, so the root counts as below itself. Null gives
// false at once, so an unbound control fails the same check as one in a foreign tree.
bool IsBelow(const engine::Object* object, const engine::Object& root) {
  for (; object != nullptr; object = object->Parent())
    if (object == &root) return true;
  return false;
}

// The layout binds its handles on the original. A handle of the copy that still pointed into the
// original would climb to the original's root, never meet `copy` and fail.
TEST(PopupConfirmationHandlerTest, AnInstanceOfTheShippedLayoutKeepsEveryControl) {
  engine::Harness h;
  engine::Object& original = h.GetEngine().GetScenes().Templates().CreateRoot("Confirmation");
  BuildConfirmationLayout(original, PopupKind::CONFIRMATION);
  const engine::Object& copy = engine::Instantiate(original);
  const PopupConfirmationHandler* handler = copy.Get<PopupConfirmationHandler>();
  ASSERT_NE(handler, nullptr);
  const ConfirmationControls& c = *handler;
  const std::vector<std::pair<const char*, const engine::Object*>> controls = {
      {"title", ObjectOf(c.m_Title)},
      {"text", ObjectOf(c.m_Text)},
      {"confirm button", ObjectOf(c.m_ButtonConfirm)},
      {"cancel button", ObjectOf(c.m_ButtonCancel)},
      {"confirm caption", ObjectOf(c.m_ButtonConfirmText)},
      {"cancel caption", ObjectOf(c.m_ButtonCancelText)},
      {"image", ObjectOf(c.m_MainImage)},
      {"subtext line", ObjectOf(c.m_ContainerSubtext)},
      {"subtext", ObjectOf(c.m_TextSubtext)},
      {"invalid mark", ObjectOf(c.m_InvalidImage)},
  };
  // `EXPECT` and not `ASSERT`, so that one run lists every control that was lost, by name.
  for (const auto& [name, object] : controls) EXPECT_TRUE(IsBelow(object, copy)) << name;
}

// One row: how the popup is shown, what is done to it, which callbacks must have run and whether
// it is gone afterwards.
struct CloseCase {
  const char* way;
  bool withCancel;
  // Makes the popup refuse the manager's back key; the rows show that its own close, the confirm
  // button and the countdown still work.
  bool ignoreManager;
  bool ignoreBackground;
  std::function<void(PopupsFixture&, PopupConfirmationHandler&)> close;
  std::vector<std::string> ran;
  bool closed;
  // Last and with a default, so that rows without a countdown can leave it out.
  float countdown = 0.0f;
};

// The default answer is cancel when a cancel action exists and confirm otherwise: a background
// click expects "cancel" in one row and "confirm" in the next, and only `withCancel` differs.
TEST(PopupConfirmationHandlerTest, EachWayOfClosingGivesItsAnswer) {
  const auto confirmButton = [](PopupsFixture&, PopupConfirmationHandler& p) { p.ClickConfirm(); };
  const auto cancelButton = [](PopupsFixture&, PopupConfirmationHandler& p) { p.ClickCancel(); };
  const auto backgroundClick = [](PopupsFixture&, PopupConfirmationHandler& p) { p.OnBackgroundClicked(); };
  const auto ownClose = [](PopupsFixture&, PopupConfirmationHandler& p) { p.Close(); };
  const auto backKey = [](PopupsFixture& f, PopupConfirmationHandler&) { f.manager->CloseLastShownPopup(); };
  const auto byKind = [](PopupsFixture& f, PopupConfirmationHandler&) {
    f.manager->ClosePopup(PopupKind::CONFIRMATION);
  };
  // Slightly longer than the 3.0 seconds of the rows that use it, so that frame rounding cannot
  // leave the countdown just short of its end.
  const auto countdown = [](PopupsFixture& f, PopupConfirmationHandler&) { f.h.StepFor(3.1f); };
  const std::vector<CloseCase> cases = {
      {"confirm button", true, false, false, confirmButton, {"confirm"}, true},
      {"cancel button", true, false, false, cancelButton, {"cancel"}, true},
      {"background with a cancel", true, false, false, backgroundClick, {"cancel"}, true},
      {"background without a cancel", false, false, false, backgroundClick, {"confirm"}, true},
      {"own close", true, false, false, ownClose, {"cancel"}, true},
      {"back key", false, false, false, backKey, {"confirm"}, true},
      {"close by kind", true, false, false, byKind, {"cancel"}, true},
      {"back key refused", true, true, false, backKey, {}, false},
      {"own close despite the mark", true, true, false, ownClose, {"cancel"}, true},
      {"background ignored", true, false, true, backgroundClick, {}, false},
      {"submit with the mark", true, true, false, confirmButton, {"confirm"}, true},
      {"countdown reaching 0", true, false, false, countdown, {"cancel"}, true, 3.0f},
      {"countdown going on after a refused back key",
       true,
       true,
       false,
       [](PopupsFixture& f, PopupConfirmationHandler&) {
         // The refused close comes first. Had it stopped the countdown, the 3.1 seconds after it
         // would bring no "cancel" and the popup would stay open.
         f.manager->CloseLastShownPopup();
         f.h.StepFor(3.1f);
       },
       {"cancel"},
       true,
       3.0f},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.way);
    PopupsFixture f;
    f.ConfigureConfirmation();
    f.SetUp();
    std::vector<std::string> ran;
    // Stays an empty function in rows without a cancel. The caption "No" is passed in every row,
    // so it is the missing action, not a missing button, that turns the default answer into
    // confirm.
    std::function<void()> cancel;
    if (c.withCancel) cancel = [&ran] { ran.emplace_back("cancel"); };
    f.manager->ShowPopupConfirmation({.title = "Title",
                                      .text = "Body",
                                      .confirmText = "Yes",
                                      .onConfirm = [&ran] { ran.emplace_back("confirm"); },
                                      .cancelText = "No",
                                      .onCancel = cancel,
                                      .countdown = c.countdown,
                                      .ignoreBackgroundClick = c.ignoreBackground});
    PopupConfirmationHandler& popup = f.Confirmation();
    // Set on the popup once it is shown, as `PopupConfirmationOptions` has no member for it.
    if (c.ignoreManager) popup.IgnoreManagerClose();
    c.close(f, popup);
    // Compares the whole list, so an answer given twice fails as well as a wrong one.
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(f.manager->IsPopupShown(PopupKind::CONFIRMATION), !c.closed);
  }
}

TEST(PopupConfirmationHandlerTest, TextIdsShowTheirTranslationsAndTextShowsAsItIs) {
  using GameUtils::TextId;
  // The English texts, read once the fixture has loaded the tables.
  const auto warning = [] { return GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING"); };
  const auto accept = [] { return GameUtils::GetTranslation("POPUPS/TID_BUTTON_ACCEPT"); };
  const auto cancel = [] { return GameUtils::GetTranslation("MISC/TID_BUTTON_CANCEL"); };
  struct Case {
    const char* name;
    PopupConfirmationOptions options;
    // A function, because the expected texts contain translations: it is called in the loop, after
    // the row's fixture is set up, not while the table is built.
    std::function<PopupTexts()> shown;
  };
  const Case cases[] = {
      {"ids, the title upper-cased",
       {.title = TextId{"POPUPS/TID_TEXT_WARNING"},
        .text = TextId{"POPUPS/TID_TEXT_WARNING"},
        .confirmText = TextId{"POPUPS/TID_BUTTON_ACCEPT"},
        .cancelText = TextId{"MISC/TID_BUTTON_CANCEL"},
        .subtext = TextId{"POPUPS/TID_BUTTON_ACCEPT"}},
       [&] {
         // Title and body use the same id, which shows that only the title is upper-cased. The
         // buttons are listed confirm first, then cancel.
         return PopupTexts{GameUtils::ToUpper(warning()), warning(), accept(), {accept(), cancel()}};
       }},
      {"text that reads like an id stays as it is",
       {.title = "Title", .text = "POPUPS/TID_TEXT_WARNING", .confirmText = "Yes"},
       [] {
         // The type decides, not the content: a plain string is never looked up, even when it
         // spells an existing id. The title is upper-cased all the same, "Title" to "TITLE".
         return PopupTexts{"TITLE", "POPUPS/TID_TEXT_WARNING", "", {"Yes"}};
       }},
      {"an id without English text shows the id",
       {.title = "T", .text = TextId{"MISC/TID_NOT_WRITTEN"}, .confirmText = "Yes"},
       [] {
         return PopupTexts{"T", "MISC/TID_NOT_WRITTEN", "", {"Yes"}};
       }},
      {"an empty id hides the cancel button and the subtext",
       {.title = "T", .text = "Body", .confirmText = "Yes", .cancelText = TextId{}, .subtext = TextId{}},
       [] {
         return PopupTexts{"T", "Body", "", {"Yes"}};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupsFixture f;
    f.ConfigureConfirmation();
    f.SetUp();
    // With an empty translation, expected and shown texts could agree on "" and the id rows would
    // prove nothing.
    ASSERT_FALSE(warning().empty()) << "the English table is loaded";
    f.manager->ShowPopupConfirmation(c.options);
    const PopupTexts shown = f.Confirmation().ShownTexts();
    const PopupTexts expected = c.shown();
    EXPECT_EQ(shown.title, expected.title);
    EXPECT_EQ(shown.text, expected.text);
    EXPECT_EQ(shown.subtext, expected.subtext);
    EXPECT_EQ(shown.buttons, expected.buttons);
  }
}

// A fraction counts as a whole second: 2.5 expects the same three texts and the same answer time
// as 3.0. A countdown of 0 shows no line and gives no answer.
TEST(PopupConfirmationHandlerTest, CountdownsShowTheNumbersAndAnswerByDefault) {
  struct Case {
    float seconds;
    std::vector<std::string> texts;
    // Seconds until the answer; a negative value means that none comes.
    float answersAfter;
  };
  const std::vector<Case> cases = {
      {3.0f, {"3 seconds", "2 seconds", "1 second"}, 3.0f},
      {2.5f, {"3 seconds", "2 seconds", "1 second"}, 3.0f},
      {0.0f, {}, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    PopupsFixture f;
    f.ConfigureConfirmation();
    f.SetUp();
    int answers = 0;
    // There is no `onCancel`, so the default answer is confirm and lands in `answers`.
    f.manager->ShowPopupConfirmation({.title = "T",
                                      .text = "Body",
                                      .confirmText = "Yes",
                                      .onConfirm = [&answers] { ++answers; },
                                      .countdown = c.seconds,
                                      .countdownSaysClosing = true});
    PopupConfirmationHandler& popup = f.Confirmation();
    std::vector<std::string> seen;
    // 300 steps, counted as 60 to the second, make five seconds: enough to run past the end of a 3
    // second countdown and catch a second answer.
    for (int i = 0; i < 5 * 60; ++i) {
      const std::string text = BodyText(popup);
      const std::string prefix = "Body\nClosing in ";
      // `rfind` from position 0 tests for a leading prefix. The body can still be read after the
      // popup has closed, so frames without a shown popup are left out.
      if (f.manager->IsAnyPopupShown() && text.rfind(prefix, 0) == 0) {
        // Keeps what lies between the prefix and the last three characters. With "3 seconds" in
        // the line, the text has 28 characters and the prefix 16, so 28 - 16 - 3 = 9 remain.
        const std::string shown = text.substr(prefix.size(), text.size() - prefix.size() - 3);
        // Many frames in a row show the same number; only a change is recorded, so `seen` holds
        // the sequence of texts.
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
      }
      // At frame `i`, `i` steps have been made. For 3.0 the check runs while less than 2.95
      // seconds have passed; the last 0.05 is left open for frame rounding.
      if (c.answersAfter > 0.0f && static_cast<float>(i) / 60.0f < c.answersAfter - 0.05f) {
        EXPECT_EQ(answers, 0) << "frame " << i;
      }
      f.h.Step();
    }
    EXPECT_EQ(seen, c.texts);
    EXPECT_EQ(answers, c.answersAfter > 0.0f ? 1 : 0);
  }
}

TEST(PopupConfirmationHandlerTest, ASecondClickWhileTheFirstIsHandledRunsNothing) {
  PopupsFixture f;
  f.ConfigureConfirmation();
  f.SetUp();
  std::vector<std::string> ran;
  // Declared before the show because `onConfirm` captures it by reference, and filled before the
  // first click, which is when the callback uses it.
  PopupConfirmationHandler* popup = nullptr;
  f.manager->ShowPopupConfirmation({.title = "T",
                                    .text = "Body",
                                    .confirmText = "Yes",
                                    .onConfirm =
                                        [&] {
                                          ran.emplace_back("confirm");
                                          // Both clicks arrive while the first answer is still
                                          // running. Without a guard in the handler, this one
                                          // would call `onConfirm` again and recurse without end.
                                          popup->ClickConfirm();
                                          popup->ClickCancel();
                                        },
                                    .cancelText = "No",
                                    .onCancel = [&] { ran.emplace_back("cancel"); }});
  popup = &f.Confirmation();
  popup->ClickConfirm();
  EXPECT_EQ(ran, (std::vector<std::string>{"confirm"}));
  EXPECT_FALSE(f.manager->IsAnyPopupShown());

  // The guard must not outlast the first question, or this click would be ignored and the popup
  // would stay open. The empty `onConfirm` must be skipped too, as calling an empty
  // `std::function` throws.
  f.manager->ShowPopupConfirmation({.title = "T", .text = "Body", .confirmText = "Yes"});
  f.Confirmation().ClickConfirm();
  EXPECT_FALSE(f.manager->IsAnyPopupShown()) << "confirm without an action simply closes";
}

// The first question leaves an action behind. If the text-only popup still held it, the manager's
// close would confirm by default and `ran` would be 2.
TEST(PopupConfirmationHandlerTest, AnOnlyTextPopupClosedByTheManagerRunsNothing) {
  PopupsFixture f;
  f.ConfigureConfirmation();
  f.SetUp();
  int ran = 0;
  f.manager->ShowPopupConfirmation(
      {.title = "T", .text = "Body", .confirmText = "Yes", .onConfirm = [&ran] { ++ran; }});
  f.Confirmation().ClickConfirm();
  f.manager->ShowPopupConfirmationOnlyText("Wait", "Working", false);
  EXPECT_TRUE(f.manager->CloseLastShownPopup());
  EXPECT_EQ(ran, 1);
}

TEST(PopupConfirmationHandlerTest, TheWaitingDotsCycle) {
  PopupsFixture f;
  f.ConfigureConfirmation(PopupKind::RECONNECTING);
  f.SetUp();
  f.manager->ShowPopupReconnecting("Lost", "Reconnecting");
  PopupConfirmationHandler& popup = f.Confirmation(PopupKind::RECONNECTING);
  std::vector<std::string> texts;
  // The steps add up to 0.5, 1.5, 2.5, 3.5 and 4.5 seconds, so each reading falls mid-second, away
  // from the moment the dots change. The fifth shows the cycle starting again without dots.
  for (float at : {0.5f, 1.0f, 1.0f, 1.0f, 1.0f}) {
    f.h.StepFor(at);
    texts.push_back(BodyText(popup));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Reconnecting", "Reconnecting.", "Reconnecting..", "Reconnecting...",
                                             "Reconnecting"}));
}

TEST(PopupConfirmationHandlerTest, LinksOpenInListOrder) {
  PopupsFixture f;
  f.ConfigureConfirmation();
  f.SetUp();
  // Listed in the opposite order to the `SetupUrl` call below, so the expected result shows that
  // the call's order counts, not the server's.
  f.slots.serverData.urls = {{"LEGAL", "https://example.test/legal"}, {"TOU", "https://example.test/terms"}};
  f.manager->ShowPopupConfirmation({.title = "Legal", .text = "Read", .confirmText = "OK"});
  f.h.Step();
  // Kept for the whole test: the last tap counts on the second show using this same label again.
  engine::Label& body = *f.Confirmation().m_Text.Get();
  f.h.Tap(body.GetObject());
  EXPECT_TRUE(f.slots.browser.opened.empty()) << "no addresses given: the text is no link";
  f.Confirmation().SetupUrl({UrlKey::TOU, UrlKey::LEGAL});
  f.h.Tap(body.GetObject());
  EXPECT_EQ(f.slots.browser.opened,
            (std::vector<std::string>{"https://example.test/terms", "https://example.test/legal"}));
  // Shown again for another question: its addresses are gone.
  f.manager->CloseAllPopups();
  f.manager->ShowPopupConfirmation({.title = "Quit?", .text = "Leave", .confirmText = "OK"});
  f.h.Step();
  // Drops the two addresses opened before, so that the check below concerns the last tap alone.
  f.slots.browser.opened.clear();
  f.h.Tap(body.GetObject());
  EXPECT_TRUE(f.slots.browser.opened.empty());
}

}  // namespace

}  // namespace ui
