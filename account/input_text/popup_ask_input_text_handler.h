// `PopupAskInputTextHandler` (kind INPUT_ASKER): a modal popup that asks
// for one or more lines of text, one input field per placeholder. The popup
// insists only that no field is empty; every further rule is the caller's
// exit condition, which answers through a reply callback (at once or after
// a request) while the whole interface stays blocked. A refusal shows in
// the error line and the player may correct the texts and confirm again.
// The fields are made once and reused: each showing makes or destroys only
// the difference, at the end of the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui/kit/palette.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/input_asker_types.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_slots.h"

class InputControl;

namespace account {

// What the popup uses of the rest of the game, handed in by its
// registration (the accounts layer's `RegisterManagers`).
struct PopupAskInputTextServices : ui::kit::Services<PopupAskInputTextServices> {
  // The input, blocked while the answer is checked.
  Slot<InputControl>* m_Input = nullptr;
};

// The handles of `PopupAskInputTextHandler` its layout binds, in one value the
// compiler copies.
struct PopupAskInputTextRefs : ui::kit::Refs<PopupAskInputTextRefs> {
  engine::Ref<engine::Object> m_InputContainer;
  engine::Ref<engine::Label> m_ErrorText;
  engine::Ref<engine::Object> m_InputFieldTemplate;
  engine::Ref<engine::Label> m_Message;
  engine::Ref<engine::Object> m_Title;
  engine::Ref<engine::Label> m_TitleText;
  engine::Ref<engine::Button> m_ConfirmButton;
  engine::Ref<engine::Button> m_CancelButton;
};

class PopupAskInputTextHandler : public ui::PopupHandler,
                                 public ui::InputAskerSlot,
                                 public PopupAskInputTextRefs,
                                 public PopupAskInputTextServices {
 public:
  // The container's children that precede the fields.
  static constexpr int kLeadingChildren = 2;
  static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kLightRed = ui::kit::palette::kErrorText;

  // What one showing asks for.
  struct Settings {
    std::vector<std::string> placeholders;
    ui::InputContentTypes types;
    ui::InputLengthRestrictions lengthRestrictions;
    ui::InputFontStyles fontStyles;
  };

  std::vector<engine::Ref<engine::TextInput>> m_InputFields;
  ui::InputTextsCallback m_OnSuccess;
  ui::InputExitCondition m_ExitCondition;

  explicit PopupAskInputTextHandler(const PopupAskInputTextServices& services = {});

  void Setup(ui::InputRequest request);
  void OnConfirmButtonClicked();
  // The persistent UI layer's submit key.
  void ClickConfirm() override { OnConfirmButtonClicked(); }
  void OnExitCondition(const std::string& error);
  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;

 private:
  engine::Task AddInputFieldsRoutine(int count, Settings settings);
  engine::Task RemoveInputFieldsRoutine(int count, Settings settings);
  void ApplyFieldSettings(const Settings& settings);
  engine::TextInput* Field(int index) const;
  std::vector<std::string> CollectTexts() const;
  void ShowErrorLine(const std::string& text, engine::Color color);
  void BlockInput(bool block) const;

  // Counts showings and closes: a reply bound to an earlier one is stale.
  int showing_ = 0;
};

}  // namespace account
