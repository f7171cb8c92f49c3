// TEST SUPPORT: a small game database built in code for the simulator's
// tests: two hero variants, two enemies (one a boss), a handful of skills
// (damage, heal, shield, an ultimate, passives), a few status effects,
// masteries, runes, perks and powers, the rarity, element resistance and
// raid scaling tables. Not game content; tests that need other records
// change the record before loading it.
#pragma once

#include "sim/database/game_database_record.h"

namespace Raid {
class GameDatabase;
}

namespace Raid::Testing {

namespace FixtureIds {
inline constexpr const char* kKnight = "hero_0001_variant_01";
inline constexpr const char* kSage = "hero_0002_variant_01";
inline constexpr const char* kWolf = "enemy_a";
inline constexpr const char* kBoss = "enemy_boss";

inline constexpr const char* kStrike = "skill_0001";
inline constexpr const char* kMend = "skill_0002";
inline constexpr const char* kGuard = "skill_0003";
inline constexpr const char* kFinale = "skill_0004";
inline constexpr const char* kBite = "skill_0005";
inline constexpr const char* kThornAura = "skill_0006";
inline constexpr const char* kRally = "skill_0007";

inline constexpr const char* kPoison = "status_effect_0030";
inline constexpr const char* kInvisibility = "status_effect_0040";
inline constexpr const char* kGenericBuff = "status_effect_0169";
inline constexpr const char* kGenericDebuff = "status_effect_0170";

// Grows through quality tiers: damage +2, +4, +6.
inline constexpr const char* kSharpness = "mastery_0001";
// Adds levels: 2.5, then 3.5.
inline constexpr const char* kAscension = "mastery_0002";
// Shortens the cooldown by 1 at every quality.
inline constexpr const char* kHaste = "mastery_0003";

// No progression, one sharpness.
inline constexpr const char* kSharpRune = "rune_0001";
// No progression, ascension at quality 1 (+2 levels, 2.5 rounds to 2).
inline constexpr const char* kAscendRune = "rune_0002";

inline constexpr const char* kStrikeRunePerk = "perk_0001";
inline constexpr const char* kAmuletPerk = "perk_0002";

inline constexpr const char* kAmulet = "power_0001";
inline constexpr const char* kBanner = "power_0002";
inline constexpr const char* kCharm = "power_0003";
}  // namespace FixtureIds

// Every skill has the rarity COMMON: initial level 1, maximum level 10.
StructGameDatabase MakeFixtureDatabaseRecord();
// Loads MakeFixtureDatabaseRecord() into the database.
void LoadFixtureDatabase(GameDatabase& database);

}  // namespace Raid::Testing
