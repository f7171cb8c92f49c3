// What the perk shop's widgets read of a perk: the hero a rune perk is
// bound to, and the rarity's name and colours on a label and an image.
#pragma once

#include <string>

#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class HeroDef;
class PerkDef;

namespace fight {

// The hero of a rune perk's skill; null for an item perk, or a rune perk
// whose skill names no hero.
const HeroDef* PerkBoundHero(const PerkDef& perk);
// The map value a perk enters the shop's assignation with: its bound
// hero's id, or empty (no target yet).
std::string PerkInitialTarget(const PerkDef& perk);
// The rarity's translated name in its texts colour; the image tinted in its
// buttons colour. Without a rarity definition both are left as they are.
void ShowPerkRarity(const PerkDef& perk, const engine::Ref<engine::Label>& name,
                    const engine::Ref<engine::Image>& background);

}  // namespace fight
