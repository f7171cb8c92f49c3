// `HeroVariantDef`: the definition of one variant (skin) of a hero, the
// form in which players own heroes. It names its hero and adds its own
// rarity (which sets its initial and maximum level and its text colour), an
// edition badge, loot criteria, pictures, an extra stat progression, the
// ultimate skill, its own level and quest perks and the status effects it
// starts fights with. Read from catalogue entries of type "HeroVariantDef"
// (label "hero_aspect"); the reward-track picture is its only run-time
// state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "content/defs/hero_counted_loads.h"
#include "content/defs/hero_def.h"
#include "content/defs/loot_criteria_data.h"
#include "content/defs/status_effect_data_def.h"
#include "engine/assets/asset_sprite.h"
#include "sim/records/character_stats.h"
#include "sim/records/owned_items.h"

class EditionDef;
class PerkDef;
class QuestDef;
class SkillDef;
class StatusEffectDef;

class HeroVariantDef : public Def {
 public:
  // The variant's pictures (addresses).
  class HeroCosmetics {
   public:
    friend bool operator==(const HeroCosmetics&, const HeroCosmetics&) = default;

    // Round portrait for hero slots, line-ups and lists.
    std::string m_ImageRound;
    // The background behind the 3D hero in the menus' hero views.
    std::string m_ImageHeroBackground;
  };

  // A perk that completing a quest unlocks; the quest's amount is the
  // target and its description text says what to do.
  class HeroPerkQuestUnlocks {
   public:
    DefLink<PerkDef> m_PerkDef;
    DefLink<QuestDef> m_QuestDef;
  };

  // How one perk of the variant unlocks, for display.
  class HeroPerkUnlockInfo {
   public:
    const PerkDef* m_PerkDef = nullptr;
    std::string m_UnlockDescription;
    bool m_IsUnlocked = false;
    // A level perk available from the start (never a quest perk).
    bool m_IsStarter = false;
    // The owned level capped at the unlock level, or the quest progress.
    int32_t m_CurrentAmount = 0;
    // The unlock level, or the quest's amount.
    int32_t m_RequiredAmount = 0;
  };

  HeroVariantDef() = default;
  // Shared and never copied: a load in flight belongs to the one instance.
  HeroVariantDef(const HeroVariantDef&) = delete;
  HeroVariantDef& operator=(const HeroVariantDef&) = delete;

  // The edition whose badge the hero details show; empty for none.
  DefLink<EditionDef> m_VisualEdition;
  // Kept out of the marketplace's list of the hero's further variants.
  bool m_DoNotShow = false;
  DefLink<HeroDef> m_ParentHero;
  // Whether m_LootCriteria applies.
  bool m_HasLootCriteria = false;
  LootCriteriaData m_LootCriteria;
  HeroCosmetics m_Cosmetics;
  // Address of the picture on reward tracks.
  std::string m_RewardTrackSpriteRef;
  // Address of the face shown when the hero plays its ultimate; empty uses
  // the default variant's.
  std::string m_UltimatePlayedSprite;
  // The loaded reward-track picture: null until LoadRewardTrackSprite has
  // completed, null again after UnloadRewardTrackSprite.
  mutable engine::SpritePtr m_RewardTrackSprite;
  // Whether fights start with m_StartingStatusEffects.
  bool m_HasStartingStatusEffects = false;
  std::vector<StatusEffectDataDef> m_StartingStatusEffects;
  DefLink<SkillDef> m_Ultimate;
  // Perks this variant alone unlocks by level, on top of its hero's.
  std::vector<HeroDef::HeroPerkLevelUnlocks> m_LevelPerks;
  std::vector<HeroPerkQuestUnlocks> m_QuestPerks;

  // The hero's stats at the level plus the first min(level, extra steps)
  // extra steps: each progression is capped by its own length.
  Raid::CharacterStats GetStatsAtLevel(int32_t level) const;
  // The hero's progression (empty without a linked hero).
  std::vector<Raid::CharacterStats> GetProgressionStats() const;
  // A copy of each extra step's stats, in order.
  std::vector<Raid::CharacterStats> GetExtraProgressionStats() const;

  // The translated name of the hero.
  std::string GetHeroName() const;
  // "<hero>, <variant>".
  std::string GetFullName() const;
  // The variant's name in its rarity's text colour at 75% size.
  std::string GetColoredName() const;
  // "<hero>, " and the coloured variant name.
  std::string GetFullColoredName() const;

  // Loads the reward-track picture, counted, unless its address is empty or
  // unknown; a second call before an unload starts a second load.
  void LoadRewardTrackSprite() const;
  // Releases a loaded reward-track picture; does nothing otherwise.
  void UnloadRewardTrackSprite() const;

  // Every perk of the variant with its unlock state for the owned variant
  // (null: not owned, every record locked at 0): the variant's level perks,
  // then the hero's, then the quest perks.
  std::vector<HeroPerkUnlockInfo> GetPerkUnlockInfos(const Raid::SkinInstanceData* owned) const;
  // The record of one perk, searched in that order by id; absent for a null
  // perk or one the variant does not list. Without an owned record the perk
  // counts as unlocked with full progress (it is equipped).
  std::optional<HeroPerkUnlockInfo> GetPerkUnlockInfo(const PerkDef* perk, const Raid::SkinInstanceData* owned) const;
  // The perks unlocked at exactly that level: the variant's, then the
  // hero's, from every entry of that level.
  std::vector<const PerkDef*> GetPerksAtLevel(int32_t level) const;

 private:
  friend void ReadFields(Raid::Json::FieldReader& read, HeroVariantDef& def);

  // The initial level of the variant's rarity; 0, with an error line, when
  // no definition of the rarity is loaded.
  int32_t InitialLevel() const;
  // The records of a level perk and of a quest perk with their unlock state
  // for the owned variant; without one, locked at 0 or unlocked in full.
  HeroPerkUnlockInfo LevelPerkInfo(const PerkDef* perk, int32_t level, int32_t initialLevel,
                                   const Raid::SkinInstanceData* owned, bool unlockedWhenNotOwned) const;
  HeroPerkUnlockInfo QuestPerkInfo(const HeroPerkQuestUnlocks& unlock, const Raid::SkinInstanceData* owned,
                                   bool unlockedWhenNotOwned) const;

  // Stat steps of this variant, on top of the hero's, in level order.
  std::vector<HeroDef::HeroStatUpgrades> m_ExtraProgression;
  mutable CountedLoads<engine::Sprite> rewardTrackLoads_;
};

CONTENT_JSON_DECLARE(HeroVariantDef::HeroCosmetics)
CONTENT_JSON_DECLARE(HeroVariantDef::HeroPerkQuestUnlocks)

void ReadFields(Raid::Json::FieldReader& read, HeroVariantDef& def);
void LinkFields(DefLinker& link, const HeroVariantDef& def);
