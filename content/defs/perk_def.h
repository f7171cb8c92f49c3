// `PerkDef`: the definition of one perk, a bonus a hero equips in a perk
// slot and the raid's perk shop sells between stages. An item perk grants a
// power; a rune perk names one of a hero's skills and one of its runes.
// Read from catalogue entries of type "PerkDef" (label "perk").
#pragma once

#include <cstdint>
#include <string>

#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "sim/records/enums.h"

class PowerDef;
class RuneDef;
class SkillDef;

class PerkDef : public Def {
 public:
  PerkDef() = default;

  Raid::PerkType m_Type = Raid::PerkType::ITEM;
  // The power an item perk grants.
  DefLink<PowerDef> m_Power;
  // The skill of a rune perk (an ultimate its hero owns).
  DefLink<SkillDef> m_Skill;
  // The rune of a rune perk.
  DefLink<RuneDef> m_Rune;
  // Whether a perk with a rune shows in raids (one without always does).
  bool m_ShowInRaids = false;

  // Whether a skill may be a rune perk's: an ultimate a hero owns that is
  // not a collectable card.
  static bool IsValidPerkSkill(const SkillDef& skill);
  // Whether the perk's skill lists a rune of that id.
  bool SkillHasRune(const RuneDef& rune) const;

  // Address of the perk's picture: its skill's round art for a rune perk,
  // its power's round icon for an item perk; empty when that reference is
  // empty.
  std::string GetIcon() const;

  // The translated name template with the skill's translated name for
  // "{0}", keyword-formatted.
  std::string GetDisplayName() const;
  // The rune's description, or the power's at the player's account level
  // (level 1 without a signed-in player), keyword-formatted; with the
  // coloured, bold name first when asked.
  std::string GetTooltipText(bool withTitle) const;

  // The buy price in the raid's perk shop: the perk rarity's raid cost; 0,
  // with an error line, when no definition of the rarity is loaded.
  int32_t GetRaidShopCost() const;
  // The refund when sold back: half the price, an odd price losing its half.
  int32_t GetRaidShopSellValue() const;
};

void ReadFields(Raid::Json::FieldReader& read, PerkDef& def);
void LinkFields(DefLinker& link, const PerkDef& def);
