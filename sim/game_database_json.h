// JSON form of the game database document and of the records that only it
// carries: character creation records, power tiers, power modification
// chances ("Key"/"Value" pairs), raid scaling tiers and tutorial scripts.
#pragma once

#include "sim/character_creation_data.h"
#include "sim/game_database_record.h"
#include "sim/power_tiers.h"
#include "sim/raid_scaling_tier.h"
#include "sim/tutorial_config.h"

namespace Raid {
namespace Json {
// Forward declarations are enough because the functions below take both types by reference; a
// source file that calls their members needs the full headers.
class Value;
class Writer;
}  // namespace Json

// Having both FromJson and ToJson is what makes a class satisfy JsonRecord, and so usable inside
// vectors, optionals and dictionaries by the generic Read and Write. Drop one of a pair and the
// type stops qualifying for both directions.
void FromJson(const Json::Value& json, CharacterCreationData& out);
void ToJson(Json::Writer& writer, const CharacterCreationData& in);
void FromJson(const Json::Value& json, PowerTierData& out);
void ToJson(Json::Writer& writer, const PowerTierData& in);
void FromJson(const Json::Value& json, PowerTiersByOffer& out);
void ToJson(Json::Writer& writer, const PowerTiersByOffer& in);
void FromJson(const Json::Value& json, PowerTiersByElo& out);
void ToJson(Json::Writer& writer, const PowerTiersByElo& in);
void FromJson(const Json::Value& json, PowerModificationChance& out);
void ToJson(Json::Writer& writer, const PowerModificationChance& in);
void FromJson(const Json::Value& json, RaidScalingTier& out);
void ToJson(Json::Writer& writer, const RaidScalingTier& in);
void FromJson(const Json::Value& json, TutorialHeroConfig& out);
void ToJson(Json::Writer& writer, const TutorialHeroConfig& in);
// Types nested in TutorialConfig are still found by argument-dependent lookup, since their
// enclosing namespace is searched; these overloads must therefore stay in Raid rather than move
// into Json.
void FromJson(const Json::Value& json, TutorialConfig::ActionData& out);
void ToJson(Json::Writer& writer, const TutorialConfig::ActionData& in);
void FromJson(const Json::Value& json, TutorialConfig::ItemChoiceData& out);
void ToJson(Json::Writer& writer, const TutorialConfig::ItemChoiceData& in);
void FromJson(const Json::Value& json, TutorialConfig::EnemyActions& out);
void ToJson(Json::Writer& writer, const TutorialConfig::EnemyActions& in);
void FromJson(const Json::Value& json, TutorialConfig& out);
void ToJson(Json::Writer& writer, const TutorialConfig& in);
// Json::Parse and Json::Serialize reach this pair for the whole document through Read and Write.
void FromJson(const Json::Value& json, StructGameDatabase& out);
void ToJson(Json::Writer& writer, const StructGameDatabase& in);

}  // namespace Raid
