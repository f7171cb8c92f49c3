/*
 * Edits a single line held as code points in text_, with caret_ and anchor_ as the two ends of the
 * selection; equal ends mean none. Typed characters pass through Filter and Insert, while
 * ProcessKeys handles deletion, caret movement and the keys that end editing. Activate and
 * Deactivate bracket a session: the first saves original_ for Escape, the second raises the
 * end-edit event. Edits finish through Changed, which refreshes the label and placeholder before
 * listeners hear of the new text.
 */
#include "engine/ui/text_input.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
#include "engine/text/text_utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters: ASCII ones and, beyond Latin-1's symbols, every other code point
// (names in other scripts).
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }
bool IsLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }

constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

}  // namespace

TextInput::TextInput(const TextInput& other)
    : Focusable(other),
      PointerClickHandler(other),
      SubmitHandler(other),
      text_(other.text_),
      contentType_(other.contentType_),
      limit_(other.limit_),
      label_(other.label_),
      placeholder_(other.placeholder_),
      hideMobileInput_(other.hideMobileInput_),
      selectAllOnFocus_(other.selectAllOnFocus_),
      changed_(other.changed_),
      selected_(other.selected_),
      endEdit_(other.endEdit_),
      deselected_(other.deselected_) {}

// Decides whether c may go into text at pos, judging by what is already there. It takes c by
// reference because Name may change its case. Control characters are refused for all types, which
// keeps the text on one line.
bool TextInput::Filter(ContentType type, const std::u32string& text, std::size_t pos, char32_t& c) {
  if (c == U'\n' || c == U'\r' || c == U'\t' || c < 0x20) return false;
  switch (type) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
    case ContentType::Custom:
      return true;
    case ContentType::IntegerNumber:
    case ContentType::Pin:
      if (IsDigit(c)) return true;
      return c == U'-' && pos == 0 && (text.empty() || text[0] != U'-') && type == ContentType::IntegerNumber;
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return true;
      if (c == U'-') return pos == 0 && (text.empty() || text[0] != U'-');
      return c == U'.' && text.find(U'.') == std::u32string::npos;
    case ContentType::Alphanumeric:
      return IsAsciiLetter(c) || IsDigit(c);
    case ContentType::Name: {
      // The start of the text counts as following a space, so the first letter becomes a capital.
      // Capitals inside a word are lowered, except right after an apostrophe: typing d'ABC bOB
      // gives D'Abc Bob.
      const char32_t before = pos > 0 ? text[pos - 1] : U' ';
      if (IsLetter(c)) {
        if (IsLower(c) && before == U' ')
          c = c - U'a' + U'A';
        else if (IsUpper(c) && pos > 0 && before != U' ' && before != U'\'')
          c = c - U'A' + U'a';
        return true;
      }
      if (c == U'\'') return pos > 0 && before != U' ' && before != U'\'' && text.find(U'\'') == std::u32string::npos;
      if (c == U' ') return pos > 0 && before != U' ' && before != U'\'';
      return false;
    }
    case ContentType::EmailAddress: {
      if (IsAsciiLetter(c) || IsDigit(c)) return true;
      if (c == U'@') return text.find(U'@') == std::u32string::npos;
      if (kEmailSpecials.find(c) != std::u32string_view::npos) return true;
      if (c == U'.') {
        const char32_t before = pos > 0 ? text[pos - 1] : U' ';
        // The caret may be in the middle of the text, so both neighbours are checked to keep two
        // dots from meeting.
        const char32_t after = pos < text.size() ? text[pos] : U' ';
        return before != U'.' && after != U'.';
      }
      return false;
    }
  }
  return false;
}

std::string TextInput::Text() const { return utf8::Encode(text_); }

Label* TextInput::TextComponent() const { return label_.Get(); }

Graphic* TextInput::Placeholder() const { return placeholder_.Get(); }

int TextInput::Clamp(int position) const { return std::clamp(position, 0, static_cast<int>(text_.size())); }

// Rebuilds the text one character at a time, so that each is judged against those already kept:
// 1.2.3 as a decimal number becomes 1.23. Refused characters do not count towards the limit.
// Custom skips Filter here, so text set from code may hold control characters that typing would
// drop.
void TextInput::Replace(std::string_view text, bool notify) {
  const std::u32string before = text_;
  text_.clear();
  for (char32_t c : utf8::Decode(text)) {
    if (limit_ > 0 && static_cast<int>(text_.size()) >= limit_) break;
    if (contentType_ == ContentType::Custom || Filter(contentType_, text_, text_.size(), c)) text_.push_back(c);
  }
  caret_ = Clamp(caret_);
  anchor_ = Clamp(anchor_);
  if (text_ != before) {
    Changed(notify);
  } else {
    Show();
  }
}

// The existing text is not filtered again; it is shown anew because the masking may have changed.
void TextInput::SetContentType(ContentType type) {
  contentType_ = type;
  Show();
}

void TextInput::SetCharacterLimit(int limit) {
  // Zero means no limit, and negative limits become zero.
  limit_ = limit < 0 ? 0 : limit;
  if (limit_ > 0 && static_cast<int>(text_.size()) > limit_) {
    text_.resize(static_cast<std::size_t>(limit_));
    caret_ = Clamp(caret_);
    anchor_ = Clamp(anchor_);
    Changed(true);
  }
}

void TextInput::SetTextComponent(Label* label) {
  label_ = Ref<Label>(label);
  Show();
}

void TextInput::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = Ref<Graphic>(placeholder);
  Show();
}

void TextInput::SetCaretPosition(int position) {
  caret_ = Clamp(position);
  anchor_ = caret_;
}

void TextInput::SetSelection(int anchor, int focus) {
  anchor_ = Clamp(anchor);
  caret_ = Clamp(focus);
}

std::string TextInput::SelectedText() const {
  // The order of the ends depends on which way the selection was made, so they are sorted first.
  const auto [from, to] = std::minmax(anchor_, caret_);
  return utf8::Encode(
      std::u32string_view(text_).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

void TextInput::Changed(bool notify) {
  Show();
  if (notify) changed_.Invoke(Text());
}

void TextInput::Show() {
  if (Label* label = label_.Get()) {
    const bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    // Masking draws one star per code point, not per encoded byte, so label positions still match
    // text positions.
    label->SetText(masked ? std::string(text_.size(), '*') : Text());
  }
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void TextInput::Activate() {
  if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
  // Set before Select, whose OnSelected may call back into Activate; the check at the top then
  // ends that second call.
  focused_ = true;
  original_ = text_;
  if (selectAllOnFocus_) {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
  } else {
    caret_ = anchor_ = static_cast<int>(text_.size());
  }
  UiInput& input = GetEngine().Facility<UiInput>();
  input.SetFocusedText(this);
  if (!IsSelected()) Select();
}

void TextInput::Deactivate() {
  if (!focused_) return;
  focused_ = false;
  UiInput& input = GetEngine().Facility<UiInput>();
  // Another field may have taken the input focus by now, and its claim must stay.
  if (input.FocusedText() == this) input.SetFocusedText(nullptr);
  anchor_ = caret_;
  // Raised last, when the field is no longer focused, so a listener sees the finished state and a
  // repeated Deactivate raises nothing.
  endEdit_.Invoke(Text());
}

void TextInput::DeleteSelection() {
  // from and to refer to anchor_ and caret_ themselves, not to copies, so the erase must finish
  // before either is assigned. Neither this method nor Insert redraws or notifies; that is left to
  // the caller.
  const auto [from, to] = std::minmax(anchor_, caret_);
  text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  caret_ = anchor_ = from;
}

bool TextInput::Insert(char32_t c) {
  if (limit_ > 0 && static_cast<int>(text_.size()) >= limit_) return false;
  if (!Filter(contentType_, text_, static_cast<std::size_t>(caret_), c)) return false;
  text_.insert(text_.begin() + caret_, c);
  caret_ = anchor_ = caret_ + 1;
  return true;
}

void TextInput::Type(std::string_view text) {
  if (!focused_) return;
  for (char32_t c : utf8::Decode(text)) {
    const std::u32string before = text_;
    // Deleting first makes room under the limit: with a limit of 3 and all of abc selected, typing
    // x gives x. The selection is gone even if the new character is then refused.
    if (anchor_ != caret_) DeleteSelection();
    Insert(c);
    if (text_ != before) Changed(true);
  }
}

void TextInput::ProcessKeys(const KeyboardState& keyboard) {
  if (!focused_ || !keyboard.present) return;
  const bool shift = keyboard[Key::LeftShift].held || keyboard[Key::RightShift].held;
  auto move = [&](int to) {
    caret_ = Clamp(to);
    // With Shift held the anchor stays behind, and the moving caret extends the selection.
    if (!shift) anchor_ = caret_;
  };
  const std::u32string before = text_;
  if (keyboard[Key::Backspace].pressedThisFrame) {
    if (anchor_ != caret_) {
      DeleteSelection();
    } else if (caret_ > 0) {
      text_.erase(static_cast<std::size_t>(caret_ - 1), 1);
      caret_ = anchor_ = caret_ - 1;
    }
  }
  if (keyboard[Key::Delete].pressedThisFrame) {
    if (anchor_ != caret_) {
      DeleteSelection();
    } else if (caret_ < static_cast<int>(text_.size())) {
      text_.erase(static_cast<std::size_t>(caret_), 1);
    }
  }
  // Without Shift, an arrow first collapses a selection to the edge it points at: with ends 2 and
  // 5, Left goes to 2 and Right to 5.
  if (keyboard[Key::LeftArrow].pressedThisFrame)
    move(!shift && anchor_ != caret_ ? std::min(anchor_, caret_) : caret_ - 1);
  if (keyboard[Key::RightArrow].pressedThisFrame)
    move(!shift && anchor_ != caret_ ? std::max(anchor_, caret_) : caret_ + 1);
  if (keyboard[Key::Home].pressedThisFrame) move(0);
  if (keyboard[Key::End].pressedThisFrame) move(static_cast<int>(text_.size()));
  if (text_ != before) Changed(true);
  if (keyboard[Key::Escape].pressedThisFrame) {
    // The text is restored before Deactivate, so the end-edit event carries the original text and
    // not the abandoned one.
    if (text_ != original_) {
      text_ = original_;
      caret_ = anchor_ = Clamp(caret_);
      Changed(true);
    }
    Deactivate();
  } else if (keyboard[Key::Enter].pressedThisFrame || keyboard[Key::NumpadEnter].pressedThisFrame) {
    Deactivate();
  }
}

void TextInput::OnPointerDown(PointerEvent& event) {
  // Noted before the base call, because being selected by the press would focus the field and hide
  // that it was unfocused until then.
  focusedAtPress_ = focused_;
  Focusable::OnPointerDown(event);
}

void TextInput::OnPointerClick(PointerEvent& event) {
  if (event.button != PointerButton::Left) return;
  Activate();
  // The click that focuses the field keeps its select-all; a click in a
  // field that already had the focus puts the caret at the nearest edge.
  if (!focused_ || !focusedAtPress_) return;
  Label* label = label_.Get();
  if (label == nullptr) return;
  const Vec2 local = label->Node().ScreenToLocal(event.position);
  const TextInfo& info = label->GetTextInfo();
  int position = static_cast<int>(info.CharacterCount());
  for (std::size_t i = 0; i < info.CharacterCount(); ++i) {
    const CharacterInfo& c = info.characters[i];
    // The first character whose middle lies right of the pointer takes the caret before it. For
    // one spanning 10 to 20, a click at 14 lands before it and one at 16 goes past it; beyond the
    // last middle the caret goes to the end.
    if (local.x < (c.bottomLeft.x + c.topRight.x) * 0.5f) {
      position = static_cast<int>(i);
      break;
    }
  }
  SetCaretPosition(position);
}

void TextInput::OnSubmit() {
  if (focused_) {
    Deactivate();
  } else {
    Activate();
  }
}

void TextInput::OnSelected() {
  selected_.Invoke(Text());
  Activate();
}

void TextInput::OnDeselected() {
  // Editing ends first, so the end-edit event comes before the deselected one.
  Deactivate();
  deselected_.Invoke(Text());
}

void TextInput::OnEnabled() {
  Focusable::OnEnabled();
  Show();
}

void TextInput::OnDisabled() {
  // Ends the session before the base class shuts down, so a disabled field does not keep the input
  // focus.
  Deactivate();
  Focusable::OnDisabled();
}

}  // namespace engine
