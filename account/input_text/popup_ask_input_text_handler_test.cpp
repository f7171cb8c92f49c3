#include "account/input_text/popup_ask_input_text_handler.h"

#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/screens/account_popups.h"
#include "core/text/text_table.h"
#include "core/text/translation.h"
#include "engine/core/harness.h"
#include "engine/testing/the.h"
#include "engine/text/localization.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/testing/popups_fixture.h"

namespace account {
namespace {

using engine::testing::The;

using Texts = std::vector<std::string>;

// What a handle points at; throws for a destroyed or unset one.
void LoadTexts(engine::Engine& e) {
  // The terms go into the engine's own text table, where the popup looks them up too, so tests can
  // compare its output with plain English literals.
  engine::Localization& table = e.Facility<core::TextTable>().Table();
  table.LoadJson(
      R"({"languages":[{"name":"Test","code":"xt"}],"terms":{
        "POPUPS/TID_WAITING_SERVER":{"xt":"Waiting for the server"},
        "POPUPS/TID_MISSING_FIELD":{"xt":"Missing field"},
        "SETTINGS/TID_ENTER_COMMUNITY_CODE":{"xt":"Enter your community code"},
        "POPUPS/TID_ENTER_FRIEND_CODE":{"xt":"Enter your friend's code"},
        "MISC/TID_CODE":{"xt":"Code"},
        "INFO/TID_INVALID_CODE":{"xt":"Invalid code"},
        "INFO/TID_CODE_TOO_LONG":{"xt":"Code too long"},
        "INFO/TID_CODE_NOT_MATCHING":{"xt":"Letters and digits only"}}})",
      "account");
  table.SetCurrentLanguage("Test");
}

// Throws when there is no label, where the popup's own helper would return an empty text, so a
// broken layout cannot pass as an empty placeholder.
std::string PlaceholderOf(const engine::TextInput& field) {
  const auto* label = dynamic_cast<const engine::Label*>(field.Placeholder());
  if (label == nullptr) throw std::logic_error("no placeholder label");
  return label->Text();
}

// Throws on a missing label so that tests may use the result without a null check.
engine::Label& TypedLabel(const engine::TextInput& field) {
  engine::Label* label = field.TextComponent();
  if (label == nullptr) throw std::logic_error("no text label");
  return *label;
}
engine::FontStyles StylesOf(const engine::TextInput& field) { return TypedLabel(field).Styles(); }

std::string T(const char* term) { return GameUtils::GetTranslation(term); }

// The checks of the two short-code buttons: empty, longer than `limit`, or
// any character that is not a letter or a digit is refused.
ui::InputExitCondition CodeCheck(std::size_t limit) {
  // The tests run in a fixed order and the first that fails gives the one reply. With a limit of
  // 10, "ab!" is neither empty nor too long, so it is refused at the '!'; an empty reply means
  // accepted.
  return [limit](ui::InputReply reply, const Texts& texts) {
    const std::string& code = texts.at(0);
    if (code.empty()) return reply(T("INFO/TID_INVALID_CODE"));
    if (code.size() > limit) return reply(T("INFO/TID_CODE_TOO_LONG"));
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char c : code)
      if (std::isalnum(static_cast<unsigned char>(c)) == 0) return reply(T("INFO/TID_CODE_NOT_MATCHING"));
    reply("");
  };
}

// Stand-ins of the community-code button and of the hero selection's
// join-friendly-match button until they exist: they open the popup as those
// buttons do and record what their success callbacks start.
struct CodeButtons {
  Texts joinedCommunities;  // CommunityButtonHandle::JoinCommunity
  Texts friendlyMatches;    // MatchManager::FriendlyPVP
  bool createAndJoinInteractable = true;

  // The limit of 10 is given twice: the field stops further typing, and the check would refuse a
  // longer text that got in some other way.
  void OpenCommunityCode(ui::PopupsManager& popups) {
    popups.Show<PopupAskInputTextHandler>(
        ui::PopupKind::INPUT_ASKER,
        ui::InputRequest{.message = T("SETTINGS/TID_ENTER_COMMUNITY_CODE"),
                         .placeholders = {T("MISC/TID_CODE")},
                         .onSuccess = [this](const Texts& texts) { joinedCommunities.push_back(texts.at(0)); },
                         .types = {{0, engine::ContentType::Alphanumeric}},
                         .exitCondition = CodeCheck(10),
                         .lengthRestrictions = {{0, 10}}});
  }
  void OpenFriendCode(ui::PopupsManager& popups) {
    popups.Show<PopupAskInputTextHandler>(ui::PopupKind::INPUT_ASKER,
                                          ui::InputRequest{.message = T("POPUPS/TID_ENTER_FRIEND_CODE"),
                                                           .placeholders = {T("MISC/TID_CODE")},
                                                           .onSuccess =
                                                               [this](const Texts& texts) {
                                                                 // Cleared inside the callback, so a test can tell
                                                                 // from the flag that success was reported.
                                                                 createAndJoinInteractable = false;
                                                                 friendlyMatches.push_back(texts.at(0));
                                                               },
                                                           .types = {{0, engine::ContentType::IntegerNumber}},
                                                           .exitCondition = CodeCheck(4),
                                                           .lengthRestrictions = {{0, 4}}});
  }
};

// Holds a popups manager with the input popup registered, and records each success: the texts, the
// input blocks up to that moment and whether the popup was still shown.
class InputAskerTest : public ::testing::Test {
 public:
  InputAskerTest() {
    // Registered as the accounts layer registers it: the loaded popup
    // takes the persistent UI layer's submit key.
    persistentUi = &f.managerObject->Add<ui::PersistentUIManager>();
    persistentUi->m_PopupsManager = f.manager;
    ui::RegisterPopup(*f.managerObject, ui::PopupKind::INPUT_ASKER, BuildInputAskerLayout,
                      {.connect = ui::FillPersistentUiSlot(&ui::PersistentUIManager::m_InputAsker)});
    f.ConfigureConfirmation();
    f.ConfigureShipped({ui::PopupKind::INPUT_ASKER});
    f.SetUp();
    LoadTexts(f.e);
  }

  // Looks the popup up afresh on each call and throws when there is none, so a test fails with a
  // message instead of using a null pointer.
  PopupAskInputTextHandler& Popup() {
    engine::Object* popup = f.manager->GetPopupByType(ui::PopupKind::INPUT_ASKER);
    auto* handler = popup != nullptr ? popup->Get<PopupAskInputTextHandler>() : nullptr;
    if (handler == nullptr) throw std::logic_error("no input popup");
    return *handler;
  }
  // Opens the popup with this fixture's OnSuccess as its callback. Fields that have to be made
  // appear only after the next Step.
  void Show(const Texts& placeholders, ui::InputExitCondition check = {}, const ui::InputContentTypes& types = {},
            const ui::InputLengthRestrictions& limits = {}, const ui::InputFontStyles& styles = {},
            const std::string& title = "") {
    f.manager->Show<PopupAskInputTextHandler>(
        ui::PopupKind::INPUT_ASKER, ui::InputRequest{.message = "Message",
                                                     .title = title,
                                                     .placeholders = placeholders,
                                                     .onSuccess = [this](const Texts& texts) { OnSuccess(texts); },
                                                     .types = types,
                                                     .exitCondition = std::move(check),
                                                     .lengthRestrictions = limits,
                                                     .fontStyles = styles});
  }
  void OnSuccess(const Texts& texts) {
    handed.push_back(texts);
    // A copy taken during the callback; a later release does not show in it, which is how tests
    // see that input was still blocked.
    blocksAtSuccess = f.slots.input.blocks;
    shownAtSuccess = f.manager->IsPopupShown(ui::PopupKind::INPUT_ASKER);
  }
  // Throws for a field not made yet, so after a Show that adds fields a Step has to come first.
  engine::TextInput& Field(int i) { return The(Popup().m_InputFields.at(static_cast<std::size_t>(i))); }
  // Empties the field and then types through the harness, so the content type and the length limit
  // filter the text as they would for a player.
  void Type(int i, const std::string& text) {
    Field(i).SetText("");
    f.h.Type(Field(i), text);
  }
  std::string ErrorLine() { return The(Popup().m_ErrorText).Text(); }
  engine::Color ErrorColour() { return The(Popup().m_ErrorText).GetColor(); }
  bool Shown() { return f.manager->IsPopupShown(ui::PopupKind::INPUT_ASKER); }
  void Confirm() { The(Popup().m_ConfirmButton).Press(); }

  popups_testing::PopupsFixture f;
  ui::PersistentUIManager* persistentUi = nullptr;
  std::vector<Texts> handed;
  std::vector<bool> blocksAtSuccess;
  bool shownAtSuccess = false;
};

TEST_F(InputAskerTest, AnEmptyTitleHidesTheTitleArea) {
  Show({"Name"}, {}, {}, {}, {}, "A title");
  EXPECT_TRUE(The(Popup().m_Title).ActiveSelf());
  EXPECT_EQ(The(Popup().m_TitleText).Text(), "A title");
  // Closed through the popup's own override, so the second Show starts from a closed popup that
  // still holds the first title's text.
  Popup().ClosePopup(true, false);
  Show({"Name"});
  EXPECT_FALSE(The(Popup().m_Title).ActiveSelf());
  EXPECT_EQ(The(Popup().m_Message).Text(), "Message");
}

TEST_F(InputAskerTest, FieldsAreMadeAndDestroyedAtTheFrameEnd) {
  Show({"One"});
  // Show only starts the task; the list stays empty until the frame ends.
  EXPECT_TRUE(Popup().m_InputFields.empty());
  f.h.Step();
  ASSERT_EQ(Popup().m_InputFields.size(), 1u);
  engine::Object& container = The(Popup().m_InputContainer);
  // Two leading children come first, so field 0 is child 2.
  EXPECT_EQ(&container.Child(2), &Field(0).GetObject());
  Type(0, "kept?");
  Popup().ClosePopup(true, false);

  Show({"A", "B", "C"});
  // Until the frame ends the earlier field shows, cleared.
  ASSERT_EQ(Popup().m_InputFields.size(), 1u);
  EXPECT_EQ(Field(0).Text(), "");
  f.h.Step();
  ASSERT_EQ(Popup().m_InputFields.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Fields 0, 1 and 2 must be children 2, 3 and 4, in the order of their placeholders "A", "B"
    // and "C".
    EXPECT_EQ(&container.Child(static_cast<std::size_t>(i + 2)), &Field(i).GetObject()) << i;
    EXPECT_EQ(PlaceholderOf(Field(i)), std::string(1, static_cast<char>('A' + i)));
  }
  // A handle of the test's own, since the popup drops its handle when the list shrinks and the
  // object could not be followed otherwise.
  engine::Ref<engine::Object> third(&Field(2).GetObject());
  Popup().ClosePopup(true, false);

  Show({"Only"});
  f.h.Step();
  ASSERT_EQ(Popup().m_InputFields.size(), 1u);
  // The list is already short after the first step; a further frame passes before the object
  // itself is expected to be gone.
  f.h.Step();
  EXPECT_EQ(third.Get(), nullptr);
  // The two leading children plus the one field that is left.
  EXPECT_EQ(container.ChildCount(), 3u);

  Popup().ClosePopup(true, false);
  // No placeholders at all is a valid request and removes the last field.
  Show({});
  f.h.Step();
  EXPECT_TRUE(Popup().m_InputFields.empty());
  Confirm();
  // One success with an empty list: with no fields there is none to be found empty.
  EXPECT_EQ(handed, (std::vector<Texts>{Texts{}}));
}

TEST_F(InputAskerTest, AFieldTheTypesDoNotNameIsStandardAndKeepsItsLimitAndStyle) {
  const engine::FontStyles bold = engine::FontStyles::Bold;
  // Gives field 1 a limit and a style that the second showing does not name, so it can be seen
  // whether they last.
  Show({"A", "B"}, {}, {{0, engine::ContentType::IntegerNumber}, {1, engine::ContentType::Pin}}, {{1, 4}}, {{1, bold}});
  f.h.Step();
  EXPECT_EQ(Field(1).GetContentType(), engine::ContentType::Pin);
  Popup().ClosePopup(true, false);

  // A later pair for the same field wins.
  Show({"A", "B"}, {}, {{0, engine::ContentType::Pin}, {0, engine::ContentType::Alphanumeric}}, {{0, 6}});
  // No Step is needed: both showings have two fields, so Setup applies the settings at once.
  EXPECT_EQ(Field(0).GetContentType(), engine::ContentType::Alphanumeric);
  EXPECT_EQ(Field(0).CharacterLimit(), 6);
  // Field 1 is named by no type this time, so it falls from Pin back to Standard, while its limit
  // of 4 and its bold style remain.
  EXPECT_EQ(Field(1).GetContentType(), engine::ContentType::Standard);
  EXPECT_EQ(Field(1).CharacterLimit(), 4);
  EXPECT_TRUE(engine::HasStyle(StylesOf(Field(1)), engine::FontStyles::Bold));
  EXPECT_FALSE(engine::HasStyle(StylesOf(Field(0)), engine::FontStyles::Bold));
  // The player's text is never markup.
  EXPECT_FALSE(TypedLabel(Field(0)).RichTextEnabled());
}

TEST_F(InputAskerTest, AnIndexBeyondTheFieldsIsIgnoredAndLogged) {
  Show({"A"}, {}, {{3, engine::ContentType::Pin}}, {{1, 2}});
  f.h.Step();
  EXPECT_EQ(Field(0).GetContentType(), engine::ContentType::Standard);
  // One field exists, so index 3 of the types and index 1 of the limits are both out of range, and
  // each is logged once.
  EXPECT_EQ(f.Errors("names field 3 of 1"), 1u);
  EXPECT_EQ(f.Errors("names field 1 of 1"), 1u);
}

TEST_F(InputAskerTest, AnEmptyFieldIsNamedAndNothingIsHandedOn) {
  bool checked = false;
  // Would accept anything, so an untouched flag shows that the empty field stopped the confirm
  // before the check.
  Show({"First", "Second"}, [&checked](ui::InputReply reply, const Texts&) {
    checked = true;
    reply("");
  });
  f.h.Step();
  Type(0, "filled");
  Confirm();
  // The first field is filled, so the search goes on to the second and names that one.
  EXPECT_EQ(ErrorLine(), "Missing field: Second");
  EXPECT_EQ(ErrorColour(), PopupAskInputTextHandler::kWhite);
  // Blocked when confirm began and released again on the refusal.
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false}));
  EXPECT_FALSE(checked);
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(Shown());
}

TEST_F(InputAskerTest, WithoutACheckTheTextsAreHandedOverAndThePopupCloses) {
  Show({"First", "Second"});
  f.h.Step();
  Type(0, "one");
  Type(1, "two");
  Confirm();
  EXPECT_EQ(handed, (std::vector<Texts>{{"one", "two"}}));
  // Only the block had been recorded when the callback ran; the release came after it.
  EXPECT_EQ(blocksAtSuccess, (std::vector<bool>{true}));
  EXPECT_TRUE(shownAtSuccess);
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Shown());
}

TEST_F(InputAskerTest, ARefusalShowsInLightRedAndKeepsThePopupAndTheTexts) {
  // Replies before the condition returns, so the refusal has already replaced the waiting text
  // when Confirm ends.
  Show({"Code"}, [](ui::InputReply reply, const Texts&) { reply("Not that one"); });
  f.h.Step();
  Type(0, "abc");
  Confirm();
  EXPECT_EQ(ErrorLine(), "Not that one");
  EXPECT_EQ(ErrorColour(), PopupAskInputTextHandler::kLightRed);
  EXPECT_EQ(Field(0).Text(), "abc");
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false}));
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(Shown());
}

TEST_F(InputAskerTest, ALaterAcceptanceHandsTheTextsOfThatMomentWhileInputIsStillBlocked) {
  // Keeps the reply so that the test can answer later, as a request to a server would.
  ui::InputReply pending;
  Show({"Code"}, [&pending](ui::InputReply reply, const Texts&) { pending = std::move(reply); });
  f.h.Step();
  Type(0, "first");
  Confirm();
  EXPECT_EQ(ErrorLine(), "Waiting for the server");
  // No release has been recorded yet, as the check has not answered.
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true}));
  // Frames may pass without making the reply stale, because neither a Setup nor a close has raised
  // the counter.
  f.h.Step(3);
  Field(0).SetText("changed");
  ASSERT_TRUE(pending);
  pending("");
  // "first" was sent to the check, but the fields are read again on acceptance, so "changed" is
  // handed over.
  EXPECT_EQ(handed, (std::vector<Texts>{{"changed"}}));
  EXPECT_EQ(blocksAtSuccess, (std::vector<bool>{true}));
  EXPECT_TRUE(shownAtSuccess);
  EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Shown());
  // A second reply of the same check hands nothing more on.
  pending("");
  EXPECT_EQ(handed.size(), 1u);
}

TEST_F(InputAskerTest, BackOrCancelReleasesInputAndCallsNothing) {
  // Two ways out, the cancel button and the manager closing the last shown popup, which must
  // behave alike.
  const std::vector<std::function<void(InputAskerTest&)>> closes = {
      [](InputAskerTest& t) { The(t.Popup().m_CancelButton).Press(); },
      [](InputAskerTest& t) { t.f.manager->CloseLastShownPopup(); },
  };
  for (std::size_t i = 0; i < closes.size(); ++i) {
    // The record lasts across the rounds, so it is emptied for the exact comparison below.
    f.slots.input.blocks.clear();
    bool checked = false;
    Show({"Code"}, [&checked](ui::InputReply reply, const Texts&) {
      checked = true;
      reply("");
    });
    f.h.Step();
    Type(0, "typed");
    closes[i](*this);
    EXPECT_FALSE(Shown()) << i;
    // Confirm was never pressed, so nothing was blocked; the single false is the release that
    // closing sends in any case.
    EXPECT_EQ(f.slots.input.blocks, (std::vector<bool>{false})) << i;
    EXPECT_FALSE(checked) << i;
    EXPECT_TRUE(handed.empty()) << i;
  }
}

TEST_F(InputAskerTest, EverySetupClearsTheErrorLineAndTheTexts) {
  Show({"A", "B"}, [](ui::InputReply reply, const Texts&) { reply("Refused"); });
  f.h.Step();
  Type(0, "x");
  Type(1, "y");
  Confirm();
  ASSERT_EQ(ErrorLine(), "Refused");
  Popup().ClosePopup(true, false);
  Show({"A", "B"});
  // The field count is unchanged, so both the error line and the texts must be clear without a
  // Step.
  EXPECT_EQ(ErrorLine(), "");
  EXPECT_EQ(Field(0).Text(), "");
  EXPECT_EQ(Field(1).Text(), "");
}

TEST_F(InputAskerTest, TheSubmitKeyConfirms) {
  Show({"Code"});
  f.h.Step();
  Type(0, "sent");
  // Reaches the popup through the slot that its registration filled, then ClickConfirm, which runs
  // the same code as the button.
  persistentUi->OnSubmit();
  EXPECT_EQ(handed, (std::vector<Texts>{{"sent"}}));
}

TEST_F(InputAskerTest, TheCommunityCodeTakesTenLettersAndDigits) {
  CodeButtons buttons;
  buttons.OpenCommunityCode(*f.manager);
  f.h.Step();
  // The request names no title, so the title area is hidden.
  EXPECT_FALSE(The(Popup().m_Title).ActiveSelf());
  EXPECT_EQ(The(Popup().m_Message).Text(), "Enter your community code");
  // The field's filter keeps out the symbol and the eleventh character.
  Type(0, "ab!cD3efGH9xyz");
  // The '!' is dropped, then "abcD3efGH9" makes ten characters and the limit keeps out "xyz".
  EXPECT_EQ(Field(0).Text(), "abcD3efGH9");
  Confirm();
  EXPECT_EQ(buttons.joinedCommunities, (Texts{"abcD3efGH9"}));
  EXPECT_FALSE(Shown());
}

TEST_F(InputAskerTest, TheFriendCodeFieldTakesFourDigits) {
  CodeButtons buttons;
  buttons.OpenFriendCode(*f.manager);
  f.h.Step();
  Type(0, "12a345");
  // The 'a' is no digit and is dropped; 1, 2, 3 and 4 fill the limit of four, and the 5 is kept
  // out.
  EXPECT_EQ(Field(0).Text(), "1234");
  Confirm();
  EXPECT_EQ(buttons.friendlyMatches, (Texts{"1234"}));
  EXPECT_FALSE(buttons.createAndJoinInteractable);
}

TEST_F(InputAskerTest, TheCodeChecksAnswerInTheirOrder) {
  struct Case {
    std::size_t limit;
    const char* code;
    const char* answer;
  };
  // Cases sit on both sides of each limit: eleven letters are too long for 10 and ten pass, five
  // digits are too long for 4 and four pass.
  const std::vector<Case> cases = {
      {10, "", "INFO/TID_INVALID_CODE"},
      {10, "abcdefghijk", "INFO/TID_CODE_TOO_LONG"},
      {10, "ab!", "INFO/TID_CODE_NOT_MATCHING"},
      {10, "abcdefghij", ""},
      {4, "12345", "INFO/TID_CODE_TOO_LONG"},
      {4, "12!", "INFO/TID_CODE_NOT_MATCHING"},
      {4, "1234", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> replies;
    // Calls the check directly, because in the popup the empty-field test and the field's own
    // filter would stop most of these texts first.
    CodeCheck(c.limit)([&replies](const std::string& r) { replies.push_back(r); }, {c.code});
    // Comparing the whole list also proves that the check replied exactly once. An empty answer in
    // the table stands for acceptance and is not looked up as a term.
    EXPECT_EQ(replies, (Texts{*c.answer != '\0' ? T(c.answer) : ""})) << c.code;
  }
}

}  // namespace
}  // namespace account
