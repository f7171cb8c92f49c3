// A keyword button: its icon and the two description boxes, above and
// below it, hidden until the description shows; and the row of them a
// card face or a power card holds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace fight {

class KeywordButtonHandler;
struct KeywordButtonServices;

struct KeywordButtonControls {
  static constexpr const char* kIcon = "Icon";
  static constexpr const char* kTop = "DescriptionTop";
  static constexpr const char* kBottom = "DescriptionBottom";
};

// The buttons of a card's keyword row: as many keywords as a card's text
// names.
inline constexpr int kCardKeywordButtons = 4;

// A button under `parent`, handed `services`.
KeywordButtonHandler& BuildKeywordButton(engine::Object& parent, const std::string& id, engine::Vec2 at,
                                         const KeywordButtonServices& services);

// The buttons a card's keyword row holds: `count` of them ("Keyword0"…)
// side by side across the row's centre, each added to `buttons`; the
// description builder shows those a text needs and hides the others.
void BuildKeywordButtonRow(engine::Object& row, int count, std::vector<engine::Ref<engine::Component>>& buttons,
                           const KeywordButtonServices& services);

}  // namespace fight
