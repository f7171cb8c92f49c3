// A text a popup shows: text as it stands, or a text id that the popup
// translates when it shows, in the language current then.
#pragma once

#include <string>
#include <utility>

#include "core/text/text_id.h"

namespace ui {

class PopupText {
 public:
  PopupText() = default;
  // Text already written for the player: shown as it is.
  PopupText(std::string text) : value_(std::move(text)) {}
  PopupText(const char* text) : value_(text) {}
  // Translated when shown; the term itself when the tables have no text.
  PopupText(GameUtils::TextId id) : value_(std::move(id.term)), isId_(true) {}

  // What the player reads: the id's translation, or the text.
  std::string Shown() const;
  // An empty text or an empty id: the popup hides the line or button.
  bool IsEmpty() const { return value_.empty(); }

 private:
  std::string value_;
  bool isId_ = false;
};

}  // namespace ui
