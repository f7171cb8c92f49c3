/*
 * Translates play modes to and from their names and starts a match of a mode through the match
 * manager. One table feeds all three name lookups, so the names in the journal and those read back
 * cannot drift apart. Launching goes through a separate switch, which must know the same modes as
 * the table.
 */
#include "fight/matchmaking/match_launch.h"

#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "fight/matchmaking/match_manager.h"

namespace fight {

namespace {

// One mode with its two names: for FRIENDLY, "friendly" is the name that is read and
// "FRIENDLY_PVP" the simulation type it plays.
struct ModeName {
  PlayMode mode;
  std::string_view name;
  std::string_view type;
};

// A new mode needs a row here and a case in LaunchMatch. Without the row its name comes out empty
// and its type as "UNDEFINED".
constexpr ModeName kModes[] = {
    {PlayMode::PVP, "pvp", "PVP"},
    {PlayMode::FRIENDLY, "friendly", "FRIENDLY_PVP"},
    {PlayMode::TOURNAMENT, "tournament", "TOURNAMENT"},
    {PlayMode::RAID, "raid", "RAID_PVE"},
    {PlayMode::ENDLESS, "endless", "ENDLESS_PVE"},
    {PlayMode::SANDBOX, "sandbox", "SANDBOX"},
    {PlayMode::TRAINING, "training", "TRAINING"},
};

}  // namespace

// The comparison is exact and case-sensitive: "pvp" gives PVP, "PVP" gives none.
std::optional<PlayMode> PlayModeOf(std::string_view name) {
  for (const ModeName& entry : kModes) {
    if (entry.name == name) return entry.mode;
  }
  return std::nullopt;
}

std::string_view PlayModeName(PlayMode mode) {
  for (const ModeName& entry : kModes) {
    if (entry.mode == mode) return entry.name;
  }
  return "";
}

std::string_view PlayModeTypeName(PlayMode mode) {
  for (const ModeName& entry : kModes) {
    if (entry.mode == mode) return entry.type;
  }
  return "UNDEFINED";
}

void JournalTeam(engine::Engine& engine, PlayMode mode, const std::vector<std::string>& team) {
  std::string heroes;
  for (const std::string& id : team) heroes += (heroes.empty() ? "" : ",") + id;
  engine.GetJournal().Info("fight", "team", {{"mode", std::string(PlayModeTypeName(mode))}, {"heroes", heroes}});
}

// True means that the request was passed on, not that a match has begun: the manager may still
// refuse it later. The raid is used only for TRAINING and the code only for FRIENDLY.
bool LaunchMatch(MatchManager* match, PlayMode mode, const RaidDef* raid,
                 const std::optional<std::string>& friendlyCode) {
  if (match == nullptr) {
    GameUtils::GameLog::LogError("[MatchLaunch] No match manager to launch a match", true);
    return false;
  }
  using Raid::SimulationType;
  switch (mode) {
    case PlayMode::PVP:
      match->FindMatchHelper(SimulationType::PVP);
      break;
    case PlayMode::TOURNAMENT:
      match->FindMatchHelper(SimulationType::TOURNAMENT);
      break;
    case PlayMode::FRIENDLY:
      if (friendlyCode) {
        // The task is started on the manager and goes on after this function has returned.
        engine::StartTask(*match, match->FriendlyPVP(*friendlyCode));
      } else {
        match->FindMatchHelper(SimulationType::FRIENDLY_PVP);
      }
      break;
    case PlayMode::RAID:
      match->WeeklyRaid();
      break;
    case PlayMode::ENDLESS:
      engine::StartTask(*match, match->EndlessRaid());
      break;
    case PlayMode::SANDBOX:
      match->StartMatchUsingLocalServer(SimulationType::SANDBOX);
      break;
    case PlayMode::TRAINING:
      match->StartTrainingGroundMatch(raid);
      break;
  }
  return true;
}

}  // namespace fight
