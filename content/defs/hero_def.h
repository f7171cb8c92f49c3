// `HeroDef`: the definition of one playable hero, shared by all its variants
// (skins): base stats and their growth per level, the six default skill
// cards, the default variant, roles, the rating that unlocks it, the perks
// unlocked at hero levels, its voice lines, sequences, versus-screen picture
// and lore texts. Read from catalogue entries of type "HeroDef" (label
// "hero"); the fight voice lines and the versus picture are loaded around a
// fight and are the definition's only run-time state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/character_def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "content/defs/hero_counted_loads.h"
#include "core/audio/sound_id.h"
#include "engine/assets/asset_sprite.h"
#include "engine/audio/audio.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/values/ordered_dictionary.h"

class HeroVariantDef;
class PerkDef;
class SkillDef;
class SkillInstance;

class HeroDef : public CharacterDef {
 public:
  using VoiceLineType = ::VoiceLineType;

  // The clips of one kind of voice line; one is picked at random when a
  // line of the kind is played.
  class VoicelinesRefArray {
   public:
    friend bool operator==(const VoicelinesRefArray&, const VoicelinesRefArray&) = default;

    VoiceLineType m_Voiceline = VoiceLineType::NONE;
    // Addresses of the clips.
    std::vector<std::string> m_VoicelinesRefArray;
  };

  // One step of stat growth. The operations take steps by position; the
  // level is informative.
  class HeroStatUpgrades {
   public:
    friend bool operator==(const HeroStatUpgrades&, const HeroStatUpgrades&) = default;

    int32_t m_Level = 0;
    Raid::CharacterStats m_Stats;
  };

  // The perks that unlock at one hero level.
  class HeroPerkLevelUnlocks {
   public:
    int32_t m_Level = 0;
    std::vector<DefLink<PerkDef>> m_Perks;
  };

  using VoicelineRefs = Raid::OrderedDictionary<VoiceLineType, const std::vector<std::string>*>;
  using LoadedVoicelines = Raid::OrderedDictionary<VoiceLineType, std::vector<engine::AudioClipRef>>;

  HeroDef() = default;
  // Shared and never copied: the loads in flight belong to the one instance.
  HeroDef(const HeroDef&) = delete;
  HeroDef& operator=(const HeroDef&) = delete;

  // Kept in the asset; nothing reads them.
  std::string m_CurrencySprite;
  std::string m_CurrencyName;
  // The loaded versus-screen picture: null until LoadVersusScreenImage has
  // completed, null again after UnloadVersusScreenImage.
  mutable engine::SpritePtr m_VersusScreenImage;
  // Address of the versus-screen picture; may be empty.
  std::string m_VersusScreenImageRef;
  // Address of the scene that stages the hero in the menus' hero views.
  std::string m_SceneHeroDetails;
  // Kept in the asset; nothing reads it.
  std::string m_UnlockTimeline;
  // Address of the sequence played when the hero (or a variant) unlocks.
  std::string m_UnlockTimelineRef;
  // Kept in the asset; nothing reads it.
  std::string m_CollectionTimeline;
  // Address of the sequence played when the collection presents the hero.
  std::string m_CollectionTimelineRef;
  DefLink<HeroVariantDef> m_DefaultVariant;
  // The rating that unlocks the hero; 0 for none.
  int32_t m_UnlockELO = 0;
  // Nothing reads it: level caps come from the variant's rarity.
  int32_t m_MaxLevel = 10;
  // The hero's roles, matched against the role filters of powers.
  std::vector<Raid::ItemFilter> m_ItemFilters;
  DefLink<SkillDef> m_DefaultSkill1;
  DefLink<SkillDef> m_DefaultSkill2;
  DefLink<SkillDef> m_DefaultSkill3;
  DefLink<SkillDef> m_DefaultSkill4;
  DefLink<SkillDef> m_DefaultSkill5;
  DefLink<SkillDef> m_DefaultSkill6;
  // The fight kinds' clips loaded by LoadVoicelines, in completion order;
  // absent while none are loaded.
  mutable std::optional<LoadedVoicelines> m_LoadedVoicelinesDictionary;
  // The voice lines by kind as the asset stores them (a list despite the
  // name); a kind is listed at most once.
  std::vector<VoicelinesRefArray> m_VoicelineRefsDictionary;
  // Perks every variant of the hero unlocks by level, ordered by level.
  std::vector<HeroPerkLevelUnlocks> m_LevelPerks;
  // Kept in the asset; nothing reads it.
  std::string m_TitleTID;
  std::string m_QuoteTID;
  std::string m_LoreDescriptionTID;

  // Whether a kind is one the fight plays (and LoadVoicelines loads).
  static bool IsFightVoiceline(VoiceLineType kind);

  // The base stats plus the first min(level, steps) progression steps: the
  // base stats at level 0 or below, everything from the last step's level.
  Raid::CharacterStats GetStatsAtLevel(int32_t level) const;
  // A copy of each progression step's stats, in order.
  std::vector<Raid::CharacterStats> GetProgressionStats() const;
  // A new card at its rarity's initial level for each default skill, in
  // slot order 1 to 6; a slot without a loaded skill is left out with an
  // error line.
  std::vector<SkillInstance> GetDefaultSkills() const;
  // The loaded skills that belong to this hero (marked as owned by a hero
  // and naming it as their parent), in the database's order.
  std::vector<const SkillDef*> GetOwnedSkills() const;

  // The asset's lists of clip addresses by kind, built on the first call and
  // kept; the lists are the asset's own. A kind listed twice keeps its first
  // list (with one error line).
  const VoicelineRefs& GetVoicelineRefs() const;
  // Loads the clips of the fight kinds (SKILL_SELECTED, SKILL_NOT_READY,
  // the boss spawns, CANNOT_DO_THAT), each counted until it completes.
  // Lines loaded before are released first, so a second call holds each
  // clip once.
  void LoadVoicelines() const;
  // Releases the fight kinds' clips; the loaded dictionary becomes absent.
  void UnloadVoicelines() const;
  // Loads the versus-screen picture unless the reference is empty or
  // unknown or the picture is loaded already (then nothing is counted).
  void LoadVersusScreenImage() const;
  // Releases a loaded versus-screen picture; does nothing otherwise (also
  // while its load runs, which then completes and sets it).
  void UnloadVersusScreenImage() const;

 private:
  friend void ReadFields(Raid::Json::FieldReader& read, HeroDef& def);

  // Base stats.
  Raid::CharacterStats m_Stats;
  // Stat steps in level order; may be empty.
  std::vector<HeroStatUpgrades> m_Progression;

  mutable std::optional<VoicelineRefs> m_AssetRefVoicelinesDictionary;
  mutable CountedLoads<engine::AudioClip> voicelineLoads_;
  mutable CountedLoads<engine::Sprite> versusImageLoads_;
};

CONTENT_JSON_DECLARE(HeroDef::VoicelinesRefArray)
CONTENT_JSON_DECLARE(HeroDef::HeroStatUpgrades)
CONTENT_JSON_DECLARE(HeroDef::HeroPerkLevelUnlocks)

void ReadFields(Raid::Json::FieldReader& read, HeroDef& def);
// Names the hero's references to other definitions for the database's
// linking.
void LinkFields(DefLinker& link, const HeroDef& def);
// Adds the stats of the first min(level, steps) steps to `stats`; shared by
// heroes and their variants.
void AddProgressionSteps(Raid::CharacterStats& stats, const std::vector<HeroDef::HeroStatUpgrades>& steps,
                         int32_t level);
