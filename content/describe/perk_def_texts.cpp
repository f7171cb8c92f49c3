// The display name and tooltip of a perk.
#include <string>

#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/describe/description_text_builder.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/slots/player_view.h"
#include "core/text/translation.h"
#include "engine/text/format_composite.h"

// The skill's name is the single argument for the perk's name template. A perk without a skill
// passes an empty string, so the placeholder disappears instead of making formatting fail.
std::string PerkDef::GetDisplayName() const {
  const std::string name = GameUtils::GetTranslationOrTerm(m_NameTID);
  const std::string skillName = m_Skill ? GameUtils::GetTranslationOrTerm(m_Skill->m_NameTID) : std::string();
  const engine::FormatResult formatted = engine::FormatComposite(name, {skillName});
  if (!formatted.ok()) {
    // A name template of the content that cannot be formatted shows as it is.
    GameUtils::GameLog::LogError("PerkDef " + m_Id + " has a name that cannot be formatted: " + formatted.error);
    // Keywords are still resolved, though the placeholders stay visible.
    return DescriptionTextBuilder::FormatKeywords(name);
  }
  return DescriptionTextBuilder::FormatKeywords(formatted.text);
}

std::string PerkDef::GetTooltipText(bool withTitle) const {
  std::string text;
  if (withTitle) {
    const RarityDef* rarity = GetRarityDef();
    // A perk without a rarity gets a white title. The "#" is added below, so the code must come
    // without one.
    const std::string color = rarity != nullptr ? rarity->GetTextColorCode() : std::string("FFFFFF");
    text += "<color=#" + color + "><nobr><b>" + GameUtils::GetTranslationOrTerm(m_NameTID) + "</b></nobr></color>\n";
  }
  switch (m_Type) {
    case Raid::PerkType::RUNE:
      text += GameUtils::GetTranslationOrTerm(m_DescriptionTID);
      break;
    case Raid::PerkType::ITEM:
      // Without a power the error is logged and the tooltip still returns, with the title if one
      // was asked for.
      if (const PowerDef* power = m_Power.Get()) {
        const PlayerView* player = FindCurrent(&ManagerSlots::player);
        // With no current player the power is described at level 1. The same level picks the text
        // and fills in its numbers, so the two agree.
        const int32_t level = player != nullptr ? player->GetAccountLevel() : 1;
        text += DescriptionTextBuilder::FormatPowerDescription(*power, level, power->GetDescription(level));
      } else {
        GameUtils::GameLog::LogError("PerkDef " + m_Id + " is an item perk without a power");
      }
      break;
  }
  // Runs once over the whole text, so keywords in the title are resolved too.
  return DescriptionTextBuilder::FormatKeywords(text);
}
