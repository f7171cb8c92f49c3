/*
 * Walks loaded definitions and tables and writes down the addresses they name, each with its
 * owner, field and kind, without looking any of them up. DefinitionAddresses makes the first pass
 * over the database. The dialogue, effect, item effects and character effects functions each take
 * one record that is already loaded and list what it names in turn, so a caller can follow an
 * address to further ones. Everything goes through a Lister, which drops empty addresses. Repeats
 * are kept: an address named by two fields gives two entries.
 */
#include "tools/content_check/named_addresses.h"

#include <cstddef>
#include <utility>

#include "content/database/addressable_manager.h"
#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/cost_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/edition_def.h"
#include "content/defs/element_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/map_def.h"
#include "content/defs/mastery_def.h"
#include "content/defs/mission_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_vfx.h"
#include "content/defs/status_effect_def.h"
#include "content/presentation/guild_icons_data.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/presentation/powers_vfx_configuration.h"
#include "content/presentation/tracking_data_configuration.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/tips_system.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/scene/vfx_visualizer_controller.h"

namespace tools {

namespace {

// Indices are zero-based, so At("m_Songs", 1) gives "m_Songs[1]", the second song. Callers append
// ".member" to reach into the entry.
std::string At(std::string_view list, std::size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

// Lists the addresses of one owner.
class Lister {
 public:
  // The owner text is taken over by the lister, while the list stays the caller's.
  Lister(std::vector<NamedAddress>& out, std::string owner) : out_(out), owner_(std::move(owner)) {}

  // An empty address means the field names nothing, so it gives no entry and cannot count as
  // missing. `optional` marks an address that may have no asset behind it; it is stored with the
  // entry for whoever does the lookup.
  void operator()(std::string field, AddressKind kind, const std::string& address, bool optional = false) {
    if (!address.empty()) out_.push_back({owner_, std::move(field), kind, address, optional});
  }
  // The index is the place in the content's own list, with empty entries counted: "a", "", "b"
  // gives entries [0] and [2], so the field text still points at the right element.
  void Each(std::string_view list, AddressKind kind, const std::vector<std::string>& addresses) {
    for (std::size_t i = 0; i < addresses.size(); ++i) (*this)(At(list, i), kind, addresses[i]);
  }

 private:
  // A reference, so entries land directly in the caller's vector, which must outlive the lister.
  // Several listers may append to the same vector one after another.
  std::vector<NamedAddress>& out_;
  std::string owner_;
};

// Name and id together, as in "Enemy Wolf (enemy_0002)", since two definitions may share a name.
std::string Owner(std::string_view kind, const Def& def) {
  return std::string(kind) + " " + def.Name + " (" + def.m_Id + ")";
}

// The picture every definition may name; a definition's own fields after.
template <class T>
void EachDefinition(std::vector<NamedAddress>& out, std::string_view kind, const std::vector<const T*>& defs,
                    void (*own)(Lister&, const T&) = nullptr) {
  for (const T* def : defs) {
    // A null entry is skipped here, so the `own` functions can take a reference and need no check
    // themselves.
    if (def == nullptr) continue;
    Lister list(out, Owner(kind, *def));
    list("m_ImageRef", AddressKind::Picture, def->m_ImageRef);
    // `own` stays null for a kind that has no addresses beyond the shared picture.
    if (own != nullptr) own(list, *def);
  }
}

// The effects a character's animation events play, looked up by the
// character's id.
void CharacterEffects(Lister& list, const Def& def) {
  // The address is built from the id and not read from a field, hence the label in brackets and
  // the optional flag: a character without such a table is no fault.
  list("(character effects)", AddressKind::CharacterEffects, fight::CharacterVFXAddress(def.m_Id), true);
}

// Heroes get no character effects entry here; only variants and enemies call CharacterEffects.
void HeroFields(Lister& list, const HeroDef& hero) {
  list("m_PrefabReference", AddressKind::Object, hero.m_PrefabReference);
  list("m_VersusScreenImageRef", AddressKind::Picture, hero.m_VersusScreenImageRef);
  list("m_UnlockTimelineRef", AddressKind::Timeline, hero.m_UnlockTimelineRef);
  list("m_CollectionTimelineRef", AddressKind::Timeline, hero.m_CollectionTimelineRef);
  for (std::size_t i = 0; i < hero.m_VoicelineRefsDictionary.size(); ++i) {
    // Two indices end up in the text: "m_VoicelineRefsDictionary[0].m_VoicelinesRefArray[1]" is
    // the second line of the first entry. The first index is the entry's position, not its key.
    list.Each(At("m_VoicelineRefsDictionary", i) + ".m_VoicelinesRefArray", AddressKind::Sound,
              hero.m_VoicelineRefsDictionary[i].m_VoicelinesRefArray);
  }
}

void VariantFields(Lister& list, const HeroVariantDef& variant) {
  list("m_PrefabReference", AddressKind::Object, variant.m_PrefabReference);
  list("m_Cosmetics.m_ImageRound", AddressKind::Picture, variant.m_Cosmetics.m_ImageRound);
  list("m_Cosmetics.m_ImageHeroBackground", AddressKind::Picture, variant.m_Cosmetics.m_ImageHeroBackground);
  list("m_RewardTrackSpriteRef", AddressKind::Picture, variant.m_RewardTrackSpriteRef);
  list("m_UltimatePlayedSprite", AddressKind::Picture, variant.m_UltimatePlayedSprite);
  CharacterEffects(list, variant);
}

void EnemyFields(Lister& list, const EnemyDef& enemy) {
  list("m_PrefabReference", AddressKind::Object, enemy.m_PrefabReference);
  list("m_Stats_Sprite", AddressKind::Picture, enemy.m_Stats_Sprite);
  const std::vector<MovesetData>& movesets = enemy.m_CombatData.m_Movesets;
  for (std::size_t i = 0; i < movesets.size(); ++i) {
    // Only the dialogue's own address is listed. The pictures and sounds of its steps come from
    // DialogueAddresses once the record is loaded.
    list(At("m_CombatData.m_Movesets", i) + ".m_Dialogue", AddressKind::Dialogue, movesets[i].m_Dialogue);
  }
  CharacterEffects(list, enemy);
}

// A template because the skill's two event lists are passed through the same code; an element only
// has to offer m_VFXRef and m_SFXRef. `events` is the path of the list, to which the index is
// added.
template <class Events>
void EventFields(Lister& list, std::string_view events, const Events& configs) {
  for (std::size_t i = 0; i < configs.size(); ++i) {
    list(At(events, i) + ".m_VFXRef", AddressKind::Effect, configs[i].m_VFXRef);
    list(At(events, i) + ".m_SFXRef", AddressKind::Sound, configs[i].m_SFXRef);
  }
}

void SkillFields(Lister& list, const SkillDef& skill) {
  list("m_SquaredImage", AddressKind::Picture, skill.m_SquaredImage);
  list("m_RoundedImage", AddressKind::Picture, skill.m_RoundedImage);
  list("m_MaskSprite", AddressKind::Picture, skill.m_MaskSprite);
  // The animation and the effects without animation are tested separately: a skill may have
  // either, both or neither, and an unset one must not be dereferenced.
  if (skill.m_SkillAnimation) {
    list("m_SkillAnimation.m_AnimationClip", AddressKind::Clip, skill.m_SkillAnimation->m_AnimationClip);
    EventFields(list, "m_SkillAnimation.m_EventsConfiguration", skill.m_SkillAnimation->m_EventsConfiguration);
  }
  if (skill.m_SkillVFXNoAnimation) {
    EventFields(list, "m_SkillVFXNoAnimation.m_EffectsConfiguration",
                skill.m_SkillVFXNoAnimation->m_EffectsConfiguration);
  }
}

void StatusEffectFields(Lister& list, const StatusEffectDef& status) {
  list("m_MobileHUDImage", AddressKind::Picture, status.m_MobileHUDImage);
  list("m_VfxOnAppliedRef", AddressKind::Effect, status.m_VfxOnAppliedRef);
  list("m_VfxWhileAppliedRef", AddressKind::Effect, status.m_VfxWhileAppliedRef);
  list("m_VfxOnLostRef", AddressKind::Effect, status.m_VfxOnLostRef);
  list("m_SfxOnAppliedBigRef", AddressKind::Sound, status.m_SfxOnAppliedBigRef);
  list("m_SfxOnAppliedSmallRef", AddressKind::Sound, status.m_SfxOnAppliedSmallRef);
  list("m_SfxOnLostBigRef", AddressKind::Sound, status.m_SfxOnLostBigRef);
  list("m_SfxOnLostSmallRef", AddressKind::Sound, status.m_SfxOnLostSmallRef);
}

void RarityFields(Lister& list, const RarityDef& rarity) {
  list("m_PowerFrame", AddressKind::Picture, rarity.m_PowerFrame);
  list("m_SkillSlotMarker", AddressKind::Picture, rarity.m_SkillSlotMarker);
  list("m_PerkSlot", AddressKind::Picture, rarity.m_PerkSlot);
  list("m_PerkRarity", AddressKind::Picture, rarity.m_PerkRarity);
}

void ElementFields(Lister& list, const ElementDef& element) {
  list("m_TimelineFrame", AddressKind::Picture, element.m_TimelineFrame);
  list("m_TimelineFrameMastered", AddressKind::Picture, element.m_TimelineFrameMastered);
  list("m_TimelineFrameUltimate", AddressKind::Picture, element.m_TimelineFrameUltimate);
  for (std::size_t i = 0; i < element.m_VisualProgression.size(); ++i) {
    const SkillVisuals& visuals = element.m_VisualProgression[i];
    const std::string at = At("m_VisualProgression", i);
    list(at + ".m_Frame", AddressKind::Picture, visuals.m_Frame);
    list(at + ".m_FrameMastered", AddressKind::Picture, visuals.m_FrameMastered);
    list(at + ".m_FrameUltimate", AddressKind::Picture, visuals.m_FrameUltimate);
    // Trails have a kind of their own and are not listed as effects, so a missing one is reported
    // as a card trail.
    list(at + ".m_TrailVFX_Collection", AddressKind::CardTrail, visuals.m_TrailVFX_Collection);
    list(at + ".m_TrailVFX_Gameplay", AddressKind::CardTrail, visuals.m_TrailVFX_Gameplay);
  }
}

void ChestFields(Lister& list, const ChestDef& chest) {
  list("m_SmallImageRef", AddressKind::Picture, chest.m_SmallImageRef);
  // The fight flies a dropped chest to the kill counter as its object.
  list("m_PrefabReference", AddressKind::Object, chest.m_PrefabReference);
}

void MapFields(Lister& list, const MapDef& map) {
  list.Each("m_Songs", AddressKind::Sound, map.m_Songs);
  list.Each("m_AmbientSounds", AddressKind::Sound, map.m_AmbientSounds);
  list.Each("m_BossSongs", AddressKind::Sound, map.m_BossSongs);
}

void RaidFields(Lister& list, const RaidDef& raid) {
  list("m_BossIcon", AddressKind::Picture, raid.m_BossIcon);
  for (std::size_t i = 0; i < raid.m_DialogueConfig.size(); ++i) {
    list(At("m_DialogueConfig", i) + ".m_DialogueData", AddressKind::Dialogue, raid.m_DialogueConfig[i].m_DialogueData);
  }
}

void PowerFields(Lister& list, const PowerDef& power) {
  list("m_RoundSprite", AddressKind::Picture, power.m_RoundSprite);
  list("m_SquareSprite", AddressKind::Picture, power.m_SquareSprite);
}

void RuneFields(Lister& list, const RuneDef& rune) { list("m_RuneImage", AddressKind::Picture, rune.m_RuneImage); }

// The field text stops at the handler and leaves out m_AssetRef. The kind is what counts for the
// lookup: m_AnimationHandler is listed as a picture, whatever its name suggests.
void EmoteFields(Lister& list, const EmoteDef& emote) {
  list("m_AnimationHandler", AddressKind::Picture, emote.m_AnimationHandler.m_AssetRef);
  list("m_SoundHandler", AddressKind::Sound, emote.m_SoundHandler.m_AssetRef);
}

void EditionFields(Lister& list, const EditionDef& edition) {
  list("m_ImageHandler", AddressKind::Picture, edition.m_ImageHandler.m_AssetRef);
}

void CustomImageFields(Lister& list, const CustomImageDef& image) {
  list("m_Primary", AddressKind::Picture, image.m_Primary.m_AssetRef);
  list("m_Secondary", AddressKind::Picture, image.m_Secondary.m_AssetRef);
}

// Each table is a single object and not a definition with an id, so its owner is a fixed text. A
// getter that returns null just means that table adds nothing; the others are still listed.
void TableAddresses(const AddressableManager& database, std::vector<NamedAddress>& out) {
  if (const LeagueAssetsConfigurator* leagues = database.GetLeagueAssetsConfig()) {
    Lister list(out, "League pictures");
    // The loop runs over key and value pairs, so the position is counted by hand. It follows the
    // container's iteration order, and the league key itself does not appear in the text.
    std::size_t i = 0;
    for (const auto& [league, sprites] : leagues->m_LeagueSprites) {
      const std::string at = At("m_LeagueSprites", i++);
      list(at + ".m_Sprite_0", AddressKind::Picture, sprites.m_Sprite_0);
      list(at + ".m_Sprite_1", AddressKind::Picture, sprites.m_Sprite_1);
      list(at + ".m_Sprite_2", AddressKind::Picture, sprites.m_Sprite_2);
      list(at + ".m_Sprite_Center", AddressKind::Picture, sprites.m_Sprite_Center);
      list(at + ".m_CupSprite", AddressKind::Picture, sprites.m_CupSprite);
      list(at + ".m_RingSprite", AddressKind::Picture, sprites.m_RingSprite);
    }
    // Starts again for the second list; without this, after three leagues the first division would
    // be named m_DivisionSprites[3].
    i = 0;
    for (const auto& [division, sprite] : leagues->m_DivisionSprites) {
      list(At("m_DivisionSprites", i++), AddressKind::Picture, sprite);
    }
  }
  if (const TrackingDataConfiguration* tracking = database.GetTrackingDataConfig()) {
    Lister list(out, "Tracking visuals");
    std::size_t i = 0;
    for (const auto& [stat, visual] : tracking->m_TrackingVisuals) {
      list(At("m_TrackingVisuals", i++) + ".m_Image", AddressKind::Picture, visual.m_Image);
    }
  }
  if (const GuildIconsData* icons = database.GetGuildIconsData()) {
    Lister list(out, "Guild icons");
    list.Each("m_FrameSprites", AddressKind::Picture, icons->m_FrameSprites);
    list.Each("m_ArtSprites", AddressKind::Picture, icons->m_ArtSprites);
  }
  if (const ProgressionRewardsDataSDef* road = database.GetProgressionRewardsData()) {
    Lister list(out, "Arenas");
    // Arenas are walked by index, so the number in the text is the arena's place in m_Arenas.
    for (std::size_t i = 0; i < road->m_Arenas.size(); ++i) {
      const Arena& arena = road->m_Arenas[i];
      list(At("m_Arenas", i) + ".m_BackgroundRef", AddressKind::Picture, arena.m_BackgroundRef);
      list(At("m_Arenas", i) + ".m_CoverRef", AddressKind::Picture, arena.m_CoverRef);
      list(At("m_Arenas", i) + ".m_DioramaRef", AddressKind::Picture, arena.m_DioramaRef);
    }
  }
}

// These are listed as objects, unlike the m_VFXRef fields in EventFields, which are effects: an
// event names an effect record, and that record names the objects.
void EffectConfigs(Lister& list, std::string_view field, const std::vector<VisualEffectConfig>& configs) {
  for (std::size_t i = 0; i < configs.size(); ++i) list(At(field, i) + ".m_Vfx", AddressKind::Object, configs[i].m_Vfx);
}

}  // namespace

// The views point at string literals, so they stay valid however long a caller keeps them. A new
// kind needs a case here, or it is named by the fallback at the end.
std::string_view KindName(AddressKind kind) {
  switch (kind) {
    case AddressKind::Picture:
      return "picture";
    case AddressKind::Sound:
      return "sound";
    case AddressKind::Effect:
      return "effect";
    case AddressKind::Dialogue:
      return "dialogue";
    case AddressKind::Object:
      return "object";
    case AddressKind::CardTrail:
      return "card trail";
    case AddressKind::Timeline:
      return "timeline";
    case AddressKind::Clip:
      return "animation clip";
    case AddressKind::CharacterEffects:
      return "character effects table";
    case AddressKind::PowerEffects:
      return "item effects table";
  }
  // Reached only by a value that has no case above.
  return "asset";
}

// The result is ordered by kind, then by the database's order within a kind, with the tables and
// the fight's item effects last. Perks, masteries, missions, quests, avatars and costs pass no
// function of their own, so only their m_ImageRef is listed.
std::vector<NamedAddress> DefinitionAddresses(const AddressableManager& database) {
  std::vector<NamedAddress> out;
  EachDefinition<HeroDef>(out, "Hero", database.GetAllHeroes(), &HeroFields);
  EachDefinition<HeroVariantDef>(out, "Hero variant", database.GetAllHeroVariants(), &VariantFields);
  EachDefinition<EnemyDef>(out, "Enemy", database.GetAllEnemies(), &EnemyFields);
  EachDefinition<SkillDef>(out, "Skill", database.GetAllSkills(), &SkillFields);
  EachDefinition<StatusEffectDef>(out, "Status effect", database.GetAllStatusEffects(), &StatusEffectFields);
  EachDefinition<PowerDef>(out, "Power", database.GetAllPowers(), &PowerFields);
  EachDefinition<PerkDef>(out, "Perk", database.GetAllPerks());
  EachDefinition<RuneDef>(out, "Rune", database.GetAllRunes(), &RuneFields);
  EachDefinition<MasteryDef>(out, "Mastery", database.GetAllMasteries());
  EachDefinition<RarityDef>(out, "Rarity", database.GetAllRarities(), &RarityFields);
  EachDefinition<ElementDef>(out, "Element", database.GetAllElements(), &ElementFields);
  EachDefinition<ChestDef>(out, "Chest", database.GetAllChests(), &ChestFields);
  EachDefinition<MapDef>(out, "Map", database.GetAllMaps(), &MapFields);
  EachDefinition<RaidDef>(out, "Raid", database.GetAllRaids(), &RaidFields);
  EachDefinition<MissionDef>(out, "Mission", database.GetAllMissions());
  EachDefinition<QuestDef>(out, "Quest", database.GetAllQuests());
  EachDefinition<EmoteDef>(out, "Emote", database.GetAllEmotes(), &EmoteFields);
  EachDefinition<AvatarDef>(out, "Avatar", database.GetAllAvatars());
  EachDefinition<EditionDef>(out, "Edition", database.GetAllEditions(), &EditionFields);
  EachDefinition<CustomImageDef>(out, "Custom image", database.GetAllCustomImages(), &CustomImageFields);
  EachDefinition<CostDef>(out, "Cost", database.GetAllCosts());
  TableAddresses(database, out);
  // The fight's playback looks the item effects up under a fixed address.
  Lister fight(out, "The fight");
  // Added whatever the database holds, and optional, since a folder may do without the table. The
  // local variable does not hide the namespace of the same name: before `::`, the language looks
  // only for namespaces, types and templates.
  fight("(item effects)", AddressKind::PowerEffects, fight::SkillVisualizerManager::kPowersVFXConfigAddress, true);
  return out;
}

// A dialogue record is known by its address, so the address takes the place of name and id in the
// owner text: "Dialogue dialogue_ok". Steps without a picture or sound add nothing for it.
std::vector<NamedAddress> DialogueAddresses(const std::string& address, const DialogueData& dialogue) {
  std::vector<NamedAddress> out;
  Lister list(out, "Dialogue " + address);
  for (std::size_t i = 0; i < dialogue.m_Dialogue.size(); ++i) {
    const DialogueData::DialogueStep& step = dialogue.m_Dialogue[i];
    list(At("m_Dialogue", i) + ".m_ImageLeft", AddressKind::Picture, step.m_ImageLeft);
    list(At("m_Dialogue", i) + ".m_ImageRight", AddressKind::Picture, step.m_ImageRight);
    list(At("m_Dialogue", i) + ".m_AudioClip", AddressKind::Sound, step.m_AudioClip);
  }
  return out;
}

// Everything an effect names is an object, so listing an effect never leads to another effect or
// dialogue to follow.
std::vector<NamedAddress> EffectAddresses(const std::string& address, const SkillVFX& effect) {
  std::vector<NamedAddress> out;
  Lister list(out, "Effect " + address);
  EffectConfigs(list, "m_VisualEffectsCaster", effect.m_VisualEffectsCaster);
  EffectConfigs(list, "m_VisualEffectsTarget", effect.m_VisualEffectsTarget);
  list("m_ProjectileFX", AddressKind::Object, effect.m_ProjectileFX);
  list("m_FlashFX", AddressKind::Object, effect.m_FlashFX);
  list("m_HitFX", AddressKind::Object, effect.m_HitFX);
  return out;
}

// The tiers name effects and sounds. The effects are records again, whose objects EffectAddresses
// can list after they are loaded.
std::vector<NamedAddress> PowerEffectsAddresses(const std::string& address, const PowersVFXConfiguration& table) {
  std::vector<NamedAddress> out;
  Lister list(out, "Item effects " + address);
  for (std::size_t i = 0; i < table.m_ConfigByAmount.size(); ++i) {
    const PowersVFXConfiguration::ItemTier& tier = table.m_ConfigByAmount[i];
    const std::string at = At("m_ConfigByAmount", i);
    list(at + ".m_VfxOnApplied", AddressKind::Effect, tier.m_VfxOnApplied);
    list(at + ".m_VfxWhileApplied", AddressKind::Effect, tier.m_VfxWhileApplied);
    list(at + ".m_VfxOnLost", AddressKind::Effect, tier.m_VfxOnLost);
    list(at + ".m_SfxOnApplied", AddressKind::Sound, tier.m_SfxOnApplied);
  }
  return out;
}

// Each pair holds a key and the address of an object. The key replaces an index in the field text,
// as in "roar.m_VFXPrefab", so two pairs with the same key would give entries with the same field
// text.
std::vector<NamedAddress> CharacterEffectsAddresses(const std::string& address,
                                                    const std::vector<std::pair<std::string, std::string>>& effects) {
  std::vector<NamedAddress> out;
  Lister list(out, "Character effects " + address);
  for (const auto& [key, object] : effects) list(key + ".m_VFXPrefab", AddressKind::Object, object);
  return out;
}

}  // namespace tools
