// `SettingsText` and `SettingsInputField`: a setting shown as text, in a
// label or a text field. No setting holds a text, so either shows the
// empty text for an id without a value and reports any other binding as an
// error of the screen's set-up; neither stores anything.
#pragma once

#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "menus/settings/settings_value_setter.h"

namespace menus {

class SettingsText : public SettingsValueSetter {
 public:
  using SettingsValueSetter::SettingsValueSetter;
  SettingsText() = default;
  SettingsText(const SettingsText&) = default;

  engine::Ref<engine::Label> m_Text;

  void OnStart() override { LoadValue(); }
  void LoadValue() override;
  void SaveValue() override {}
};

class SettingsInputField : public SettingsValueSetter {
 public:
  using SettingsValueSetter::SettingsValueSetter;
  SettingsInputField() = default;
  SettingsInputField(const SettingsInputField&) = default;

  engine::Ref<engine::TextInput> m_InputField;

  void OnStart() override { LoadValue(); }
  void LoadValue() override;
  // Typed text is not stored.
  void SaveValue() override {}
};

}  // namespace menus
