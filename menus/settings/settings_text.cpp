/*
 * Both loaders work alike: a missing control ends the load, an existing value is reported and
 * leaves the shown text alone, and no value clears it.
 */
#include "menus/settings/settings_text.h"

namespace menus {

void SettingsText::LoadValue() {
  engine::Label* label = m_Text.Get();
  if (label == nullptr) return;
  if (GetValue().has_value()) {
    ReportWrongKind();
    return;
  }
  label->SetText("");
}

void SettingsInputField::LoadValue() {
  engine::TextInput* field = m_InputField.Get();
  if (field == nullptr) return;
  if (GetValue().has_value()) {
    ReportWrongKind();
    return;
  }
  field->SetText("");
}

}  // namespace menus
