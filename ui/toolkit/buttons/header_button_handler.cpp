/*
 * Switches a header tab's icon, label colour and label text. SetDisabled writes m_IsDisabled and
 * SetState reads it, so the disabled sprite stays until SetDisabled(false).
 */
#include "ui/toolkit/buttons/header_button_handler.h"

#include <algorithm>
#include <cctype>

#include "core/text/translation.h"
#include "core/utils/hierarchy.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace ui {

void HeaderButtonHandler::SetState(bool on) {
  engine::Image* image = m_Image.Get();
  if (image != nullptr && !m_IsDisabled) image->SetSprite(on ? m_SpriteOn : m_SpriteOff);
}

void HeaderButtonHandler::SetDisabled(bool disabled) {
  m_IsDisabled = disabled;
  if (engine::Button* button = m_Button.Get()) {
    button->SetInteractable(!disabled);
  } else {
    // Only the button is reported when unset, and the label and icon are still updated.
    GetEngine().GetJournal().Error("ui", "HeaderButtonHandler: m_Button is not set",
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
  }
  if (engine::Label* label = m_Label.Get()) label->SetColor(disabled ? kDisabledLabel : kEnabledLabel);
  // Enabling shows the off sprite, so a selected tab needs SetState(true) afterwards.
  if (engine::Image* image = m_Image.Get()) image->SetSprite(disabled ? m_SpriteDisabled : m_SpriteOff);
}

void HeaderButtonHandler::SetLoading(bool loading) {
  engine::Label* label = m_Label.Get();
  if (label == nullptr) return;
  std::string text = GameUtils::GetTranslation(loading ? std::string("LOGIN/TID_TEXT_LOADING") : m_TIDLabel);
  // Taking unsigned char matters: std::toupper is undefined for negative values other than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  label->SetText(text);
}

}  // namespace ui
