/*
 * Translates an id on every call; plain or empty text returns unchanged.
 */
#include "ui/popups/popup_text.h"

#include "core/text/translation.h"

namespace ui {

std::string PopupText::Shown() const {
  if (!isId_ || value_.empty()) return value_;
  return GameUtils::GetTranslationOrTerm(value_);
}

}  // namespace ui
