// The home section's layout: the play button, the arena bar and trophy
// line on the trophy road button, the raid, chest room, loot, battle pass,
// quests, guild and daily-reward buttons, the skull bar, the diorama and
// the play-mode picker. Its control names and the calls its buttons make.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct HomeServices;

struct HomeControls {
  static constexpr const char* kPlay = "Play";
  static constexpr const char* kRaid = "Raid";
  static constexpr const char* kProgression = "Progression";
  static constexpr const char* kArenaName = "Progression/ArenaName";
  static constexpr const char* kArenaBar = "Progression/ArenaBar";
  static constexpr const char* kArenaBarText = "Progression/ArenaBar/Text";
  static constexpr const char* kCompleted = "Progression/Completed";
  static constexpr const char* kChestRoom = "ChestRoom";
  static constexpr const char* kLoot = "Loot";
  static constexpr const char* kBattlePass = "BattlePass";
  static constexpr const char* kQuests = "Quests";
  static constexpr const char* kGuilds = "Guilds";
  static constexpr const char* kDailyRewards = "DailyRewards";
  static constexpr const char* kDiorama = "Diorama";
  static constexpr const char* kSkullBar = "SkullBar";
  static constexpr const char* kSkullBarText = "SkullBar/Value";
  static constexpr const char* kPlayModes = "PlayModes";
  static constexpr const char* kArenaSlot = "PlayModes/Arena";
  static constexpr const char* kRaidsSlot = "PlayModes/Raids";
  static constexpr const char* kTrainingSlot = "PlayModes/Training";
  static constexpr const char* kEventSlot = "PlayModes/Event";
  static constexpr const char* kLocalPvpSlot = "PlayModes/LocalPvp";
  static constexpr const char* kFriendlyPvpSlot = "PlayModes/FriendlyPvp";
  static constexpr const char* kRankingArena = "RankingArena";
  static constexpr const char* kRankingRaid = "RankingRaid";
};

// The home screen on `root`, its handler handed `services`.
void BuildHomeLayout(engine::Object& root, const HomeServices& services);

}  // namespace menus
