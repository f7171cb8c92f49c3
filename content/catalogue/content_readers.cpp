/*
 * Fills an engine's assets with the readers that turn catalogue entries into typed content
 * records, each registered under a type name. RegisterContentReaders is the entry point: it
 * registers the definitions itself and hands the placeholders, presentation records, descriptions
 * and tables to one function each. No record is read here; the calls only hand over readers for
 * later loads, so they have to run before loading starts.
 */
#include "content/catalogue/content_readers.h"

#include "content/catalogue/description_readers.h"
#include "content/catalogue/placeholder_readers.h"
#include "content/defs/avatar_def.h"
#include "content/defs/battlepass_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/cost_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/def_reader.h"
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
#include "content/defs/status_effect_def.h"
#include "content/presentation/guild_icons_data.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/presentation/power_tiers_configuration.h"
#include "content/presentation/powers_vfx_configuration.h"
#include "content/presentation/raid_scaling_configuration.h"
#include "content/presentation/tolk_colors.h"
#include "content/presentation/tracking_data_configuration.h"
#include "content/tables/table_readers.h"
#include "content/tutorial/tutorial_data.h"

void RegisterContentReaders(engine::Assets& assets) {
  using DefReading::RegisterDefReader;
  RegisterPlaceholderReaders(assets);
  // Each line pairs a C++ type with the name it is registered under. The compiler does not check
  // that the two agree, so renaming a class leaves its string as it was, and a mistyped string
  // still builds. A new definition type needs both its include above and a line here.
  RegisterDefReader<RarityDef>(assets, "RarityDef");
  RegisterDefReader<ElementDef>(assets, "ElementDef");
  RegisterDefReader<CostDef>(assets, "CostDef");
  RegisterDefReader<EditionDef>(assets, "EditionDef");
  RegisterDefReader<RuneDef>(assets, "RuneDef");
  RegisterDefReader<CustomImageDef>(assets, "CustomImageDef");
  RegisterDefReader<BattlepassDef>(assets, "BattlepassDef");
  RegisterDefReader<AvatarDef>(assets, "AvatarDef");
  RegisterDefReader<EmoteDef>(assets, "EmoteDef");
  RegisterDefReader<EnemyDef>(assets, "EnemyDef");
  RegisterDefReader<MapDef>(assets, "MapDef");
  RegisterDefReader<MissionDef>(assets, "MissionDef");
  // Passes ReadRecord directly, as the presentation records below do, while the other definitions
  // in this list go through RegisterDefReader.
  assets.RegisterReader<DefaultSkillsHeroDef>("DefaultSkillsHeroDef", &DefReading::ReadRecord<DefaultSkillsHeroDef>);
  RegisterDefReader<HeroDef>(assets, "HeroDef");
  RegisterDefReader<HeroVariantDef>(assets, "HeroVariantDef");
  RegisterDefReader<PowerDef>(assets, "PowerDef");
  RegisterDefReader<MasteryDef>(assets, "MasteryDef");
  RegisterDefReader<PerkDef>(assets, "PerkDef");
  RegisterDefReader<SkillDef>(assets, "SkillDef");
  RegisterDefReader<StatusEffectDef>(assets, "StatusEffectDef");
  RegisterDefReader<ChestDef>(assets, "ChestDef");
  RegisterDefReader<QuestDef>(assets, "QuestDef");
  RegisterDefReader<RaidDef>(assets, "RaidDef");
  // Already covers the presentation records, so a caller of this function should not also call
  // RegisterPresentationReaders for the same engine; that would register the same eight types
  // twice.
  RegisterPresentationReaders(assets);
  RegisterDescriptionReaders(assets);
  RegisterTableReaders(assets);
}

// Can also be called alone, for an engine that needs these records without the definitions. Each
// reader is an instance of the ReadRecord template for its type, so a new record needs its header
// included above as well as a line here.
void RegisterPresentationReaders(engine::Assets& assets) {
  using DefReading::ReadRecord;
  assets.RegisterReader<TolkColors>("TolkColors", &ReadRecord<TolkColors>);
  assets.RegisterReader<GuildIconsData>("GuildIconsData", &ReadRecord<GuildIconsData>);
  assets.RegisterReader<LeagueAssetsConfigurator>("LeagueAssetsConfigurator", &ReadRecord<LeagueAssetsConfigurator>);
  assets.RegisterReader<PowersVFXConfiguration>("PowersVFXConfiguration", &ReadRecord<PowersVFXConfiguration>);
  assets.RegisterReader<PowerTiersConfiguration>("PowerTiersConfiguration", &ReadRecord<PowerTiersConfiguration>);
  assets.RegisterReader<RaidScalingConfiguration>("RaidScalingConfiguration", &ReadRecord<RaidScalingConfiguration>);
  assets.RegisterReader<TrackingDataConfiguration>("TrackingDataConfiguration", &ReadRecord<TrackingDataConfiguration>);
  assets.RegisterReader<TutorialData>("TutorialData", &ReadRecord<TutorialData>);
}
