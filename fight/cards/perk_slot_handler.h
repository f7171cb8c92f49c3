// `PerkSlotHandler`: a rune or perk slot. What stands here is what a card
// face drives: the rune's picture in the slot (its sprite and colour), the
// slot being shown or hidden. The skill book's perk slots complete this
// class.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {
class Image;
}

class PerkSlotHandler : public engine::Component {
 public:
  PerkSlotHandler() = default;
  PerkSlotHandler(const PerkSlotHandler&) = default;

  engine::Ref<engine::Image> m_ImageRune;
};
