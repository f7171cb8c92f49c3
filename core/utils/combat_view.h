// What the fight's HUD and cards ask of the simulator's characters and the
// shared game tables.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "sim/records/enums.h"
#include "sim/records/status_effect_view.h"

namespace Raid {
class Character;
}

namespace engine {
class Object;
}

namespace GameUtils {

// The first character with that id; null when none has it.
Raid::Character* FindCharacterById(std::span<const std::shared_ptr<Raid::Character>> characters, std::string_view id);

// One view per status effect attached to the character, in attachment order:
// id, amount, the guaranteed and first-round flags, and the expiration kind
// of its definition. Until the content layer fills the status effect kinds
// slot (or when it knows no such definition) the kind is the one the
// simulator's record carries, which conversion copies from the definition.
// Empty for a null character.
std::vector<Raid::StatusEffectView> GetStatusEffectInfos(const Raid::Character* character);

// Segment i (from 0) is shown exactly when the cost reaches (i + 1) x 200.
// Nothing for a null list; null entries are skipped.
void ShowUltimateCostSegments(const std::vector<engine::Object*>* segments, int ultimateCost);

// The hero level (from 1) at which perk slot 0-2 opens; -1 when none does.
int GetPerkSlotUnlockLevel(int slot);

// Whether a target type aims at the caster's own side.
bool IsOwnSideTargetType(Raid::TargetType type);

}  // namespace GameUtils
