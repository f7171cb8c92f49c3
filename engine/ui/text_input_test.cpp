/*
 * Runs a text field on a test canvas through typed text, key presses and taps, then checks its
 * text, caret, selection, masking, placeholder and events. The fixture builds one field with a
 * label and a placeholder and records its changed events in `changes`. Tests act through the
 * harness `h`, which steps frames, and read the field back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/input/ui_input.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

using testing::MakeNode;

class TextInputs : public ::testing::Test, protected testing::UiFixture {
 protected:
  TextInputs() {
    RectNode& node = MakeNode(*canvasObject, "Field", {400, 60});
    node.GetObject().Add<Image>();
    field = &node.GetObject().Add<TextInput>();
    label = &MakeNode(node.GetObject(), "Text").GetObject().Add<Label>();
    placeholder = &MakeNode(node.GetObject(), "Placeholder").GetObject().Add<Label>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->OnValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
    h.Step();
  }
  // Holds the key down across exactly one step, so one frame sees it pressed. A modifier the
  // caller holds stays down.
  void Press(Key key) {
    h.KeyDown(key);
    h.Step();
    h.KeyUp(key);
  }
  TextInput* field = nullptr;
  Label* label = nullptr;
  Label* placeholder = nullptr;
  std::vector<std::string> changes;
};

TEST_F(TextInputs, TypingIsFilteredByContentType) {
  struct Case {
    ContentType type;
    const char* typed;
    const char* kept;
  };
  // A minus counts only at the start and a decimal point only once, so "3.1.4-" keeps "3.14".
  // Names get one space between words and one apostrophe, and each word is capitalised; the email
  // case drops a doubled dot and a second @.
  const Case cases[] = {
      {ContentType::Standard, "Hi there!", "Hi there!"},
      {ContentType::IntegerNumber, "-12-3a4", "-1234"},
      {ContentType::DecimalNumber, "3.1.4-", "3.14"},
      {ContentType::Alphanumeric, "ab_1 2é", "ab12"},
      {ContentType::Name, "jOHN  o'neil''", "John O'neil"},
      {ContentType::EmailAddress, "a..b@c@d.e", "a.b@cd.e"},
      {ContentType::Pin, "12-34", "1234"},
  };
  for (const Case& c : cases) {
    // Each case must start empty, because what the filter accepts depends on the text already
    // there.
    field->SetTextWithoutNotify("");
    field->SetContentType(c.type);
    h.Type(*field, c.typed);
    EXPECT_EQ(field->Text(), c.kept) << static_cast<int>(c.type) << " typed " << c.typed;
  }
  // Relies on the Pin case being last: its four kept digits show as four stars.
  EXPECT_EQ(label->Text(), "****") << "PINs are masked";
}

TEST_F(TextInputs, TheLimitCountsCharactersAndTheCaretAndSelectionEdit) {
  field->SetCharacterLimit(4);
  // "ñ" takes two bytes in UTF-8, so a limit counted in bytes would stop at "añb".
  h.Type(*field, "añbcde");
  EXPECT_EQ(field->Text(), "añbc");
  EXPECT_EQ(field->CaretPosition(), 4);
  EXPECT_EQ(changes, (std::vector<std::string>{"a", "añ", "añb", "añbc"})) << "a change per accepted character";

  // Removing the selected "ñ" first leaves three characters, so "n" fits under the limit of 4 and
  // the caret moves from 1 to 2.
  field->SetSelection(1, 2);
  EXPECT_EQ(field->SelectedText(), "ñ");
  h.Type(*field, "n");
  EXPECT_EQ(field->Text(), "anbc") << "typing replaces the selection";
  EXPECT_EQ(field->CaretPosition(), 2);
  Press(Key::Backspace);
  EXPECT_EQ(field->Text(), "abc");
  Press(Key::Home);
  Press(Key::Delete);
  EXPECT_EQ(field->Text(), "bc");
  EXPECT_FALSE(placeholder->Enabled());
  field->SetText("");
  EXPECT_TRUE(placeholder->Enabled()) << "the placeholder shows while empty";
}

TEST_F(TextInputs, FocusSelectsAllAndEnterOrEscapeEndEditing) {
  std::vector<std::string> selects;
  std::vector<std::string> ends;
  field->OnSelect().AddListener([&](const std::string& t) { selects.push_back(t); });
  field->OnEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });
  field->SetText("old");
  h.Tap(field->GetObject());
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(selects, (std::vector<std::string>{"old"}));
  EXPECT_EQ(field->SelectedText(), "old");
  // The tap selected all of "old", so typing replaces it instead of adding to it. The end-of-edit
  // event after Escape carries the restored "old", not "new".
  h.Type(*field, "new");
  Press(Key::Escape);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->Text(), "old") << "escape puts the text back";

  field->Activate();
  h.Type(*field, "kept");
  Press(Key::Enter);
  EXPECT_EQ(field->Text(), "kept");
  EXPECT_EQ(ends, (std::vector<std::string>{"old", "kept"}));

  field->SetInteractable(false);
  changes.clear();
  h.Type(*field, "x");
  EXPECT_EQ(field->Text(), "kept");
  EXPECT_EQ(h.GetJournal().Count("harness", "cannot take the focus"), 1u);
}

TEST_F(TextInputs, LosingTheSelectionRaisesDeselectButEnterDoesNot) {
  std::vector<std::string> ends;
  std::vector<std::string> deselects;
  field->OnEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });
  field->OnDeselect().AddListener([&](const std::string& t) { deselects.push_back(t); });
  h.Tap(field->GetObject());
  h.Type(*field, "fr");
  Press(Key::Enter);
  EXPECT_EQ(ends, (std::vector<std::string>{"fr"}));
  EXPECT_TRUE(deselects.empty()) << "enter ends the edit but keeps the field selected";

  RectNode& other = MakeNode(*canvasObject, "Other", {100, 40});
  other.GetObject().Add<Image>();
  auto& second = other.GetObject().Add<TextInput>();
  h.Step();
  // The tap moves the selection to the second field, which deselects the first. Enter has already
  // ended that edit, so only the deselect event is added.
  h.Tap(second.GetObject());
  EXPECT_EQ(deselects, (std::vector<std::string>{"fr"}));
  EXPECT_EQ(ends.size(), 1u) << "the edit had already ended";
}

TEST_F(TextInputs, ArrowKeysEditInsteadOfNavigatingWhileFocused) {
  h.Type(*field, "abc");
  field->SetCaretPosition(3);
  // Shift stays down over both presses: the anchor stays at 3 while the caret goes to 1, which
  // selects "bc".
  h.KeyDown(Key::LeftShift);
  Press(Key::LeftArrow);
  Press(Key::LeftArrow);
  h.KeyUp(Key::LeftShift);
  EXPECT_EQ(field->SelectedText(), "bc");
  EXPECT_TRUE(field->IsSelected()) << "the selection did not move away";
}

}  // namespace
}  // namespace engine
