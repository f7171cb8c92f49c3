// How the perks of a hero variant unlock: level perks (the variant's and
// its hero's) when the owned variant reaches their level, quest perks when
// their quest is completed.
#include <algorithm>
#include <string>

#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/rarity_def.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "core/text_ids/text_ids.h"
#include "engine/text/format_composite.h"

namespace {

const Raid::HeroPerks* PerksOf(const Raid::SkinInstanceData& owned) {
  // Points into the caller's record, so the result may be used only while that record lives and
  // keeps its perks.
  return owned.m_Perks ? &*owned.m_Perks : nullptr;
}

// The unlock list alone decides; progress is not looked at, so a perk whose progress has reached
// the amount stays locked until its id is listed here.
bool IsUnlockedByQuest(const Raid::SkinInstanceData& owned, const std::string& perkId) {
  const Raid::HeroPerks* perks = PerksOf(owned);
  return perks != nullptr && std::find(perks->m_Unlock.begin(), perks->m_Unlock.end(), perkId) != perks->m_Unlock.end();
}

int32_t QuestProgress(const Raid::SkinInstanceData& owned, const std::string& perkId) {
  const Raid::HeroPerks* perks = PerksOf(owned);
  // Missing perk records and a perk without a progress entry both count as 0.
  const int32_t* progress = perks != nullptr ? perks->m_Progress.Find(perkId) : nullptr;
  return progress != nullptr ? *progress : 0;
}

// Calls visit(perk, level) for each perk of the level perk lists of the
// variant, then of its hero, until it answers true; whether it did.
template <class Visit>
bool VisitLevelPerks(const HeroVariantDef& variant, Visit&& visit) {
  // The variant's list comes first, which fixes both the display order and which entry wins when a
  // perk is listed twice. Without a linked hero the second entry is null and is skipped below.
  const std::vector<HeroDef::HeroPerkLevelUnlocks>* lists[] = {
      &variant.m_LevelPerks, variant.m_ParentHero ? &variant.m_ParentHero->m_LevelPerks : nullptr};
  for (const auto* list : lists) {
    if (list == nullptr) continue;
    for (const HeroDef::HeroPerkLevelUnlocks& unlocks : *list) {
      for (const DefLink<PerkDef>& perk : unlocks.m_Perks) {
        // Leaves all three loops at once. The link is handed over even when it is unresolved, so
        // each visitor has to decide what to do with an empty one.
        if (visit(perk, unlocks.m_Level)) return true;
      }
    }
  }
  return false;
}

}  // namespace

int32_t HeroVariantDef::InitialLevel() const {
  const RarityDef* rarity = GetRarityDef();
  if (rarity != nullptr) return rarity->m_InitialLevel;
  GameUtils::GameLog::LogError("HeroVariantDef " + m_Id + " has no loaded rarity definition for its perk unlocks");
  // With 0 as the initial level, no perk at level 1 or above counts as a starter.
  return 0;
}

HeroVariantDef::HeroPerkUnlockInfo HeroVariantDef::LevelPerkInfo(const PerkDef* perk, int32_t level,
                                                                 int32_t initialLevel,
                                                                 const Raid::SkinInstanceData* owned,
                                                                 bool unlockedWhenNotOwned) const {
  HeroPerkUnlockInfo info;
  info.m_PerkDef = perk;
  info.m_RequiredAmount = level;
  // With an initial level of 1, a perk at level 1 is a starter and one at level 3 is not. This
  // depends on the rarity alone, not on the owned level.
  info.m_IsStarter = initialLevel >= level;
  if (info.m_IsStarter) {
    info.m_UnlockDescription = TextIds::Hero::TidPerkdescStarter();
  } else {
    const engine::FormatResult text =
        engine::FormatComposite(TextIds::Perks::TidPerkdescLevel(), {std::to_string(level)});
    // A formatting failure is only logged; the record is still returned, with whatever text the
    // result holds.
    if (!text.ok()) GameUtils::GameLog::LogError("PERKS/TID_PERKDESC_LEVEL cannot be formatted: " + text.error);
    info.m_UnlockDescription = text.text;
  }
  if (owned != nullptr) {
    info.m_IsUnlocked = owned->m_Level >= level;
    // Capped so that progress never exceeds the target: for a perk at level 3, an owned level of 2
    // gives 2 of 3 and an owned level of 5 gives 3 of 3.
    info.m_CurrentAmount = std::min(owned->m_Level, level);
  } else {
    info.m_IsUnlocked = unlockedWhenNotOwned;
    info.m_CurrentAmount = unlockedWhenNotOwned ? level : 0;
  }
  return info;
}

HeroVariantDef::HeroPerkUnlockInfo HeroVariantDef::QuestPerkInfo(const HeroPerkQuestUnlocks& unlock,
                                                                 const Raid::SkinInstanceData* owned,
                                                                 bool unlockedWhenNotOwned) const {
  HeroPerkUnlockInfo info;
  info.m_PerkDef = unlock.m_PerkDef.Get();
  info.m_IsStarter = false;
  // Without a loaded quest the record keeps its defaults, a required amount of 0 and an empty
  // description.
  if (const QuestDef* quest = unlock.m_QuestDef.Get()) {
    info.m_RequiredAmount = quest->m_Amount;
    info.m_UnlockDescription = GameUtils::GetTranslationOrTerm(quest->m_DescriptionTID);
  }
  // Taken from the link, not from the definition, because the owned records store perks by id.
  const std::string& perkId = unlock.m_PerkDef.m_Id;
  info.m_IsUnlocked = owned != nullptr ? IsUnlockedByQuest(*owned, perkId) : unlockedWhenNotOwned;
  if (info.m_IsUnlocked) {
    // An unlocked perk shows full progress whatever was recorded: with 3 of 4 steps stored it
    // still reads 4 of 4.
    info.m_CurrentAmount = info.m_RequiredAmount;
  } else {
    info.m_CurrentAmount = owned != nullptr ? QuestProgress(*owned, perkId) : 0;
  }
  return info;
}

std::vector<HeroVariantDef::HeroPerkUnlockInfo> HeroVariantDef::GetPerkUnlockInfos(
    const Raid::SkinInstanceData* owned) const {
  std::vector<HeroPerkUnlockInfo> infos;
  // Read once before the walk, so a missing rarity gives one error line per call and not one per
  // perk.
  const int32_t initialLevel = InitialLevel();
  VisitLevelPerks(*this, [&](const DefLink<PerkDef>& perk, int32_t level) {
    // Perks whose definition is not loaded are left out of the list. A perk that is listed twice
    // gives two records.
    if (perk) infos.push_back(LevelPerkInfo(perk.Get(), level, initialLevel, owned, false));
    return false;
  });
  for (const HeroPerkQuestUnlocks& unlock : m_QuestPerks) {
    if (unlock.m_PerkDef) infos.push_back(QuestPerkInfo(unlock, owned, false));
  }
  return infos;
}

std::optional<HeroVariantDef::HeroPerkUnlockInfo> HeroVariantDef::GetPerkUnlockInfo(
    const PerkDef* perk, const Raid::SkinInstanceData* owned) const {
  if (perk == nullptr) return std::nullopt;
  std::optional<HeroPerkUnlockInfo> found;
  VisitLevelPerks(*this, [&](const DefLink<PerkDef>& listed, int32_t level) {
    // Compares ids, not pointers, so an entry whose link is unresolved still matches.
    if (listed.m_Id != perk->m_Id) return false;
    // For an unresolved entry the caller's own definition goes into the record. The initial level
    // is read only on a match, so a missing rarity is not logged for a perk found among the quest
    // perks or not at all.
    found = LevelPerkInfo(listed ? listed.Get() : perk, level, InitialLevel(), owned, true);
    return true;
  });
  if (found) return found;
  // Reached only when no level list names the perk, so a level entry wins over a quest entry for
  // the same perk.
  for (const HeroPerkQuestUnlocks& unlock : m_QuestPerks) {
    if (unlock.m_PerkDef.m_Id == perk->m_Id) return QuestPerkInfo(unlock, owned, true);
  }
  return std::nullopt;
}

std::vector<const PerkDef*> HeroVariantDef::GetPerksAtLevel(int32_t level) const {
  std::vector<const PerkDef*> perks;
  VisitLevelPerks(*this, [&](const DefLink<PerkDef>& perk, int32_t unlockLevel) {
    // The level must match exactly: asking for level 4 does not return the perks of level 3.
    if (unlockLevel == level && perk.Get() != nullptr) perks.push_back(perk.Get());
    return false;
  });
  return perks;
}
