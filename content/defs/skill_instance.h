// `SkillInstance`: one skill card as the player owns it: its definition at
// a level and a cosmetic level, perhaps a collectible (a numbered copy with
// an id of its own) and perhaps a rune. `SkillUpgrade`: one mastery applied
// to a skill at a quality.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sim/combat/character_fwd.h"
#include "sim/records/asset_id.h"
#include "sim/records/owned_items.h"

class SkillDef;
class MasteryDef;

class SkillInstance {
 public:
  // A plain card of `def` (which must be set) at its rarity's initial
  // level (0 when no rarity definition is loaded), cosmetic level 0, no
  // rune.
  explicit SkillInstance(const SkillDef& def);
  // The card of an owned-skill record: its definition looked up by the
  // record's definition id (an unknown id throws Raid::KeyNotFoundError),
  // with the record's collectible data, level and cosmetic level.
  SkillInstance(const Raid::SkillInstanceData& data, std::optional<std::string> runeId);
  // A copy shares the collectible data.
  SkillInstance(const SkillInstance&) = default;
  SkillInstance& operator=(const SkillInstance&) = default;

  const SkillDef* m_SkillDef = nullptr;
  // Shared with the record it came from; null for a plain card.
  std::shared_ptr<const Raid::CollectibleData> m_CollectibleData;
  int32_t m_Level = 0;
  int32_t m_CosmeticLevel = 0;
  std::optional<std::string> m_RuneId;

  // The definition's id and the collectible's (none for a plain card).
  Raid::AssetId m_AssetId() const;
  bool m_IsCollectible() const { return m_CollectibleData != nullptr; }
  // The card's key on screens: the collectible's id, else the definition's.
  std::string GetId() const;

  // Whether the player can upgrade the card now: not at the rarity's
  // maximum level (an equality test: a card above it goes on to the
  // copies), and owning at least the copies the rarity's step from this
  // level asks. A level below the rarity's initial level, or one past its
  // table, is answered false with an error line; so is a card without a
  // signed-in player to count copies of.
  bool CanLevelUp() const;

  // The card as a simulator skill at its level, with its rune's and its
  // levels' masteries (the card path of the converter).
  Raid::SkillPtr ToSimSkill() const;
};

class SkillUpgrade {
 public:
  SkillUpgrade() = default;
  SkillUpgrade(const MasteryDef* mastery, int32_t quality) : m_Mastery(mastery), m_Quality(quality) {}

  const MasteryDef* m_Mastery = nullptr;
  int32_t m_Quality = 0;
};
