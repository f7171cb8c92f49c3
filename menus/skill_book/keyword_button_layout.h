// A keyword button: its icon and the two description boxes, above and
// below it, hidden until the description shows.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

class KeywordButtonHandler;

struct KeywordButtonControls {
  static constexpr const char* kIcon = "Icon";
  static constexpr const char* kTop = "DescriptionTop";
  static constexpr const char* kBottom = "DescriptionBottom";
};

KeywordButtonHandler& BuildKeywordButton(engine::Object& parent, const std::string& id, engine::Vec2 at);

}  // namespace menus
