// What a caller hands the text-input popup: the texts it asks for, the
// per-field settings (content type, character limit, font style by field
// index), the success callback and the caller's own check of the texts.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace ui {

// Receives every field's text, in field order.
using InputTextsCallback = std::function<void(const std::vector<std::string>& texts)>;
// The reply of an exit condition: empty accepts, a text is shown to the
// player as the reason the texts are refused.
using InputReply = std::function<void(const std::string& error)>;
// The caller's check: called with the reply and the texts; it must call the
// reply once, at once or later.
using InputExitCondition = std::function<void(InputReply reply, const std::vector<std::string>& texts)>;

using InputContentTypes = std::vector<std::pair<int, engine::ContentType>>;
using InputLengthRestrictions = std::vector<std::pair<int, int>>;
using InputFontStyles = std::vector<std::pair<int, engine::FontStyles>>;

// One request of the text-input popup: its texts, one field per
// placeholder, the success callback, and the per-field settings and check,
// each optional.
struct InputRequest {
  std::string message{};
  std::string title{};
  std::vector<std::string> placeholders{};
  InputTextsCallback onSuccess{};
  InputContentTypes types{};
  InputExitCondition exitCondition{};
  InputLengthRestrictions lengthRestrictions{};
  InputFontStyles fontStyles{};
};

}  // namespace ui
