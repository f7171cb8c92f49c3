// `TextInput`: a single-line text field. Its text is shown in a label
// (masked for passwords and PINs) with a placeholder while empty. Typing
// goes through the content type's filter and the character limit (counted
// in characters); the caret and selection are character positions. Selecting
// the field focuses it (selecting all of its text unless told otherwise);
// while focused it takes the editing keys (Backspace, Delete, arrows with
// Shift for selection, Home, End, Enter to finish, Escape to finish and put
// the text back as it was).
#pragma once

#include <cstdint>
#include <string>

#include "engine/input/selection.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Label;
struct KeyboardState;

enum class ContentType : std::uint8_t {
  Standard,
  Autocorrected,
  IntegerNumber,
  DecimalNumber,
  Alphanumeric,
  Name,
  EmailAddress,
  Password,
  Pin,
  Custom,
};

class TextInput : public Focusable, public PointerClickHandler, public SubmitHandler {
 public:
  TextInput() = default;
  TextInput(const TextInput& other);

  std::string Text() const;
  // Filtered and cut to the limit like typing; raises the changed event
  // when the text changes.
  void SetText(std::string_view text) { Replace(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Replace(text, false); }

  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type);
  // 0 means no limit.
  int CharacterLimit() const { return limit_; }
  void SetCharacterLimit(int limit);
  Label* TextComponent() const;
  void SetTextComponent(Label* label);
  Graphic* Placeholder() const;
  void SetPlaceholder(Graphic* placeholder);
  // The on-screen keyboard's own input line (phones) is hidden.
  bool HideMobileInput() const { return hideMobileInput_; }
  void SetHideMobileInput(bool hide) { hideMobileInput_ = hide; }
  bool FocusSelectsAll() const { return selectAllOnFocus_; }
  void SetFocusSelectsAll(bool on) { selectAllOnFocus_ = on; }

  // Caret and selection, in characters: the selection runs from the anchor
  // to the caret (the focus end).
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  int SelectionAnchor() const { return anchor_; }
  void SetSelection(int anchor, int focus);
  std::string SelectedText() const;

  bool IsFocused() const { return focused_; }
  // Focuses the field (selecting it); ignored when not interactable.
  void Activate();
  // Ends editing: raises the end-of-edit event with the text.
  void Deactivate();

  // Inserts typed text at the caret, replacing the selection, character by
  // character through the filter and the limit. Only while focused.
  void Type(std::string_view text);
  // The editing keys pressed this frame.
  void ProcessKeys(const KeyboardState& keyboard);

  ValueEvent<std::string>& OnValueChanged() { return changed_; }
  ValueEvent<std::string>& OnSelect() { return selected_; }
  ValueEvent<std::string>& OnEndEdit() { return endEdit_; }
  // Raised with the text when the field loses the selection (after the
  // end of its edit), not when enter or escape end the edit in place.
  ValueEvent<std::string>& OnDeselect() { return deselected_; }

  // Whether the content type lets `c` in at `position` of `text` (and what
  // it becomes: names capitalise their words).
  static bool Filter(ContentType type, const std::u32string& text, std::size_t position, char32_t& c);

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit() override;
  void OnSelected() override;
  void OnDeselected() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Replace(std::string_view text, bool notify);
  bool Insert(char32_t c);
  void DeleteSelection();
  void Changed(bool notify);
  void Show();
  int Clamp(int position) const;

  std::u32string text_;
  std::u32string original_;
  ContentType contentType_ = ContentType::Standard;
  int limit_ = 0;
  Ref<Label> label_;
  Ref<Graphic> placeholder_;
  bool hideMobileInput_ = false;
  bool selectAllOnFocus_ = true;
  int caret_ = 0;
  int anchor_ = 0;
  bool focused_ = false;
  bool focusedAtPress_ = false;
  ValueEvent<std::string> changed_;
  ValueEvent<std::string> selected_;
  ValueEvent<std::string> endEdit_;
  ValueEvent<std::string> deselected_;
};

}  // namespace engine
