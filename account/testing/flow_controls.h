// Small reads of a log-in screen's controls for its tests: the control a
// reference names (every one a test uses is in the layout), a label's text,
// a control's background colour and the index of a dropdown's option.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/testing/the.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace account_testing {

using engine::testing::The;

inline std::string TextOf(const engine::Label* label) { return label != nullptr ? label->Text() : std::string(); }

// Clear without a background image.
inline engine::Color Background(const engine::Component& control) {
  const auto* image = control.GetObject().Get<engine::Image>();
  return image != nullptr ? image->GetColor() : engine::Color::Clear();
}

// -1 when no option shows `text`.
inline int OptionOf(const engine::Dropdown& dropdown, const std::string& text) {
  const auto& options = dropdown.Options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].text == text) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace account_testing
