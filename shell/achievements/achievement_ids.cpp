/*
 * Translates achievement ids and achievement stats to their text names and back. Two constant
 * tables hold the names, and an enumerator's numeric value is its position in the matching table.
 * Going from value to name is a bounds-checked index; going from name to value is a search through
 * the same table, so the two directions cannot drift apart. The enumerators, however, have to be
 * kept in step with the tables by hand. There is no mutable state and no required order of calls.
 */
#include "shell/achievements/achievement_ids.h"

#include <array>
#include <cstddef>

namespace shell {

namespace {

// Position is meaning here: entry 0 is "NONE", entry 2 is "LEVEL_4" and the last, entry 100, is
// "ARENA_WIN_SD_BOMB". Inserting or moving a name shifts the value of those after it, so the
// enumerators must change in the same way. The stated size catches only half of the mistakes: one
// name too many fails to compile, but one too few compiles and leaves an empty view at the end,
// which would then be returned as a name and would match an empty search.
constexpr std::array<std::string_view, 101> kIds = {"NONE",
                                                    "TUTORIAL_COMPLETED",
                                                    "LEVEL_4",
                                                    "LEVEL_7",
                                                    "LEVEL_10",
                                                    "PVP_MATCHES_10",
                                                    "PVP_MATCHES_100",
                                                    "PVP_MATCHES_1000",
                                                    "PVP_MATCHES_5000",
                                                    "PVP_WINS_10",
                                                    "PVP_WINS_100",
                                                    "PVP_WINS_1000",
                                                    "PVP_WINS_5000",
                                                    "SD_WINS_1",
                                                    "SD_WINS_10",
                                                    "SD_WINS_100",
                                                    "RS_OBTAINED_50K",
                                                    "RS_OBTAINED_250K",
                                                    "RS_OBTAINED_500K",
                                                    "RS_OBTAINED_1M",
                                                    "UPGRADE_SKILLS_1",
                                                    "UPGRADE_SKILLS_20",
                                                    "UPGRADE_SKILLS_100",
                                                    "UPGRADE_SKILLS_500",
                                                    "LEVEL_SKILL_10",
                                                    "DEVEDE_KILLS_10",
                                                    "DEVEDE_KILLS_100",
                                                    "RAN_KILLS_10",
                                                    "RAN_KILLS_100",
                                                    "ZAZU_KILLS_10",
                                                    "ZAZU_KILLS_100",
                                                    "GIO_KILLS_10",
                                                    "GIO_KILLS_100",
                                                    "FREYANA_KILLS_10",
                                                    "FREYANA_KILLS_100",
                                                    "REEF_KILLS_10",
                                                    "REEF_KILLS_100",
                                                    "SERVIUS_KILLS_10",
                                                    "SERVIUS_KILLS_100",
                                                    "RIVARI_KILLS_10",
                                                    "RIVARI_KILLS_100",
                                                    "TAKEDA_KILLS_10",
                                                    "TAKEDA_KILLS_100",
                                                    "RAN_SKILLS_15",
                                                    "ZAZU_SKILLS_15",
                                                    "DEVEDE_SKILLS_15",
                                                    "GIO_SKILLS_15",
                                                    "FREYANA_SKILLS_15",
                                                    "REEF_SKILLS_15",
                                                    "SERVIUS_SKILLS_15",
                                                    "RIVARI_SKILLS_15",
                                                    "TAKEDA_SKILLS_15",
                                                    "OPEN_CHESTS_10",
                                                    "OPEN_CHESTS_100",
                                                    "OPEN_CHESTS_1000",
                                                    "BUY_SHOP_OFFER",
                                                    "OBTAIN_SKIN",
                                                    "PLAY_FRIENDLY_MATCH",
                                                    "EARN_EPIC_SKILLS_1",
                                                    "EARN_EPIC_SKILLS_10",
                                                    "EARN_LEGENDARY_SKILLS_1",
                                                    "EARN_LEGENDARY_SKILLS_10",
                                                    "LEVEL_LEGENDARY_SKILL_10",
                                                    "COMBOS_10",
                                                    "COMBOS_100",
                                                    "COMBOS_1000",
                                                    "CRITS_10",
                                                    "CRITS_100",
                                                    "CRITS_1000",
                                                    "HIT_DAMAGE_250",
                                                    "HIT_DAMAGE_500",
                                                    "HIT_DAMAGE_1000",
                                                    "HEAL_200",
                                                    "HEAL_300",
                                                    "HEAL_500",
                                                    "SHIELD_200",
                                                    "SHIELD_400",
                                                    "SHIELD_600",
                                                    "TOTAL_DAMAGE_10K",
                                                    "TOTAL_DAMAGE_100K",
                                                    "TOTAL_DAMAGE_1M",
                                                    "TOTAL_HEAL_10K",
                                                    "TOTAL_HEAL_100K",
                                                    "TOTAL_SHIELD_10K",
                                                    "TOTAL_SHIELD_100K",
                                                    "ARENA_ONESHOT_HERO",
                                                    "ARENA_SAME_ELEMENT",
                                                    "ARENA_CRIT_R1",
                                                    "ARENA_THREE_KILLS_BEFORE_R6",
                                                    "ARENA_WIN_DOMINATION",
                                                    "ARENA_WIN_TURTLE",
                                                    "ARENA_KILL_R1",
                                                    "ARENA_KILL_REFLECT",
                                                    "ARENA_WIN_UNDERLEVEL",
                                                    "ARENA_TRIPLE_KILL",
                                                    "ARENA_WIN_LESS_DAMAGE",
                                                    "ARENA_STUN_COMBO",
                                                    "ARENA_WIN_UNDER_10_HP",
                                                    "ARENA_WIN_ALL_GIRLS",
                                                    "ARENA_END_EQUAL_DMG_HEAL_SHIELD",
                                                    "ARENA_WIN_SD_BOMB"};
// Indexed like the table above, but by AchievementStat, with 35 as the last position. The
// spellings are not those of the ids with their threshold cut off: the stat is "CHESTS_OPENED"
// where the ids begin with "OPEN_CHESTS", and "UPGRADED_SKILLS" where they begin with
// "UPGRADE_SKILLS". The order within groups varies as well. "RAN_KILLS" is 8 and "RAN_COLLECTION"
// is 16, but "DEVEDE_KILLS" is 7 and "DEVEDE_COLLECTION" is 18, so no fixed offset leads from one
// group to the other.
constexpr std::array<std::string_view, 36> kStats = {"NONE",
                                                     "LEVEL",
                                                     "PVP_MATCHES",
                                                     "PVP_WINS",
                                                     "SD_WINS",
                                                     "RS_OBTAINED",
                                                     "UPGRADED_SKILLS",
                                                     "DEVEDE_KILLS",
                                                     "RAN_KILLS",
                                                     "ZAZU_KILLS",
                                                     "GIO_KILLS",
                                                     "FREYANA_KILLS",
                                                     "REEF_KILLS",
                                                     "SERVIUS_KILLS",
                                                     "RIVARI_KILLS",
                                                     "TAKEDA_KILLS",
                                                     "RAN_COLLECTION",
                                                     "ZAZU_COLLECTION",
                                                     "DEVEDE_COLLECTION",
                                                     "GIO_COLLECTION",
                                                     "FREYANA_COLLECTION",
                                                     "REEF_COLLECTION",
                                                     "SERVIUS_COLLECTION",
                                                     "RIVARI_COLLECTION",
                                                     "TAKEDA_COLLECTION",
                                                     "CHESTS_OPENED",
                                                     "EPIC_SKILLS",
                                                     "LEGENDARY_SKILLS",
                                                     "COMBOS",
                                                     "CRITS",
                                                     "HIGHEST_DAMAGE_HIT",
                                                     "HIGHEST_HEAL",
                                                     "HIGHEST_SHIELD",
                                                     "TOTAL_DAMAGE",
                                                     "TOTAL_HEAL",
                                                     "TOTAL_SHIELD"};

}  // namespace

// The returned view refers to a string literal, so it stays valid for the whole run and the caller
// has nothing to keep alive.
std::string_view AchievementIdName(AchievementId id) {
  // Converting to an unsigned type lets one comparison cover both ends: a negative value would
  // turn into a huge index and fail the same test as one that is too large.
  const auto index = static_cast<std::size_t>(id);
  // Value 4 gives "LEVEL_10", while 101 is the first value past the table and gives "UNKNOWN".
  // That word is not in the table, so passing it to AchievementIdNamed yields no value rather than
  // the original number.
  return index < kIds.size() ? kIds[index] : std::string_view("UNKNOWN");
}

std::string_view AchievementStatName(AchievementStat stat) {
  const auto index = static_cast<std::size_t>(stat);
  // Value 3 gives "PVP_WINS"; from 36 on the answer is "UNKNOWN". The bound comes from this
  // table's own size, so the two functions accept different ranges.
  return index < kStats.size() ? kStats[index] : std::string_view("UNKNOWN");
}

namespace {

// The caller names the enum, and N is deduced from the table. Nothing ties the two together, so
// pairing an enum with the wrong table would compile and return wrong values; the two wrappers
// below fix the right pairs.
template <class E, std::size_t N>
std::optional<E> Named(const std::array<std::string_view, N>& names, std::string_view name) {
  // A plain scan from the front, which compares up to 101 short strings for an id. The names
  // within a table are distinct, so the first match is the only one.
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The comparison is exact, including case: "level_4" finds nothing. The cast is the reverse of
    // the indexing above and holds only while the enumerators follow the table's order from 0.
    if (names[i] == name) return static_cast<E>(i);
  }
  // An unknown name ends here, and so does an empty one, as both tables are completely filled.
  // "NONE" does not: it is found at position 0 and comes back as a present value, so a caller that
  // tests only for presence will accept it.
  return std::nullopt;
}

}  // namespace

// "PVP_WINS_10" gives the id with value 9, whereas "PVP_WINS" gives nothing, because the ids carry
// their threshold in the name.
std::optional<AchievementId> AchievementIdNamed(std::string_view name) { return Named<AchievementId>(kIds, name); }

// The counterpart for stats, where "PVP_WINS" is found at 3 and "PVP_WINS_10" is not found. "NONE"
// is the one name that both lookups accept, so a name has to be sent to the lookup of its own
// kind.
std::optional<AchievementStat> AchievementStatNamed(std::string_view name) {
  return Named<AchievementStat>(kStats, name);
}

}  // namespace shell
