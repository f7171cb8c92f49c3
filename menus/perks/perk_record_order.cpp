/*
 * Compares two perk records for sorting, key by key, where a later key counts only if all earlier
 * ones tie.
 */
#include "menus/perks/perk_record_order.h"

#include <string>

#include "content/defs/perk_def.h"
#include "core/text/translation.h"

namespace menus {

namespace {

// 3 of 5 gives 0.6. Without the zero check, 0 of 0 would be NaN, which differs from everything and
// would break the strict order.
float Ratio(const HeroVariantDef::HeroPerkUnlockInfo& record) {
  if (record.m_RequiredAmount == 0) return 0.0f;
  return static_cast<float>(record.m_CurrentAmount) / static_cast<float>(record.m_RequiredAmount);
}

std::string NameOf(const PerkDef* perk) {
  return perk != nullptr ? GameUtils::GetTranslationOrTerm(perk->m_NameTID) : std::string();
}

}  // namespace

bool PerkRecordBefore(const HeroVariantDef::HeroPerkUnlockInfo& a, const HeroVariantDef::HeroPerkUnlockInfo& b) {
  if (a.m_IsUnlocked != b.m_IsUnlocked) return a.m_IsUnlocked;
  // Both records are locked here, since differing flags have already returned.
  if (!a.m_IsUnlocked) {
    const float ra = Ratio(a);
    const float rb = Ratio(b);
    if (ra != rb) return ra > rb;
  }
  // A record without a perk ranks as STARTER, with an empty name and id.
  const Raid::RarityType rarityA = a.m_PerkDef != nullptr ? a.m_PerkDef->m_Rarity : Raid::RarityType::STARTER;
  const Raid::RarityType rarityB = b.m_PerkDef != nullptr ? b.m_PerkDef->m_Rarity : Raid::RarityType::STARTER;
  if (rarityA != rarityB) return rarityA > rarityB;
  // Names are compared as translated, so the order can change with the language.
  const std::string nameA = NameOf(a.m_PerkDef);
  const std::string nameB = NameOf(b.m_PerkDef);
  // Byte order of UTF-8 is the order of code points.
  if (nameA != nameB) return nameA < nameB;
  const std::string idA = a.m_PerkDef != nullptr ? a.m_PerkDef->m_Id : std::string();
  const std::string idB = b.m_PerkDef != nullptr ? b.m_PerkDef->m_Id : std::string();
  return idA < idB;
}

}  // namespace menus
