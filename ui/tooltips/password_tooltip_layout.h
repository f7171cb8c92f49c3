// The password rule box beside a password field: a holder at `at` (beside
// the field, in the field's parent) with the box, its rule text and the two
// arrows, one of which points back at the field; the box's checker watches
// the field's text.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
class TextInput;
}  // namespace engine

namespace ui {

class PasswordTooltipChecker;

struct PasswordTooltipControls {
  static constexpr const char* kHolder = "PasswordTooltip";
  static constexpr const char* kInfoBox = "PasswordTooltip/InfoBox";
  static constexpr const char* kText = "PasswordTooltip/InfoBox/Text";
};

// `usesRightArrow`: the box stands left of the field and points right.
PasswordTooltipChecker& BuildPasswordTooltip(engine::Object& parent, engine::TextInput& field, engine::Vec2 at,
                                             bool usesRightArrow);

}  // namespace ui
