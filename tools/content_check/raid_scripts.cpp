/*
 * Checks a raid's dialogue and bubble entries one by one against the match it plays and words a
 * fault for those that cannot play. The stage count is taken once from the simulator's own
 * configuration and handed to both list checks. Each check first asks whether the entry's stage
 * and turn exist at all, and only then whether its place in the list keeps it from playing, so an
 * entry gets one fault at most. The tests compare the fault texts word for word.
 */
#include "tools/content_check/raid_scripts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "content/defs/raid_def.h"
#include "sim/records/sim_config.h"

namespace tools {

namespace {

// The first turn a bubble can show at: the player's input comes after the
// round's start has counted it.
constexpr int32_t kFirstBubbleTurn = 1;

// The stages a match of the raid plays, as the simulator counts them.
int32_t StageCount(const RaidDef& raid) {
  Raid::SimConfig::RaidPVEConfig stages;
  // A negative count is taken as 0, since cast to size_t it would ask for an enormous vector.
  stages.m_Stages.resize(static_cast<std::size_t>(std::max(raid.m_Stages, 0)));
  return Raid::SimConfig(raid.m_TypeOfRaid, raid.m_Id, raid.m_MaxRounds, raid.m_Map.m_Id, std::move(stages))
      .GetStageCount();
}

// Why an entry at (stage, turn) never comes, if it does not.
std::optional<std::string> MomentFault(const RaidDef& raid, int32_t stages, int32_t stage, int32_t turn,
                                       int32_t firstTurn) {
  if (stage < 1 || stage > stages) {
    // Later lines override earlier ones: 4 gives "stages 1 to 4", 1 gives "stage 1 only", and the
    // largest int32_t stands for a raid without a last stage.
    std::string played = "stages 1 to " + std::to_string(stages);
    if (stages == std::numeric_limits<int32_t>::max()) played = "stages from 1 on";
    if (stages == 1) played = "stage 1 only";
    if (stages <= 0) played = "no stage";
    return "stage " + std::to_string(stage) + " is not a stage of the raid (it plays " + played + ")";
  }
  if (turn < firstTurn) {
    return "turn " + std::to_string(turn) + " never comes (turns count from " + std::to_string(firstTurn) + ")";
  }
  // A limit of 0 or less sets no bound. The limit itself is still playable: with 10 rounds turn 10
  // passes and turn 11 does not.
  if (raid.m_MaxRounds > 0 && turn > raid.m_MaxRounds) {
    return "turn " + std::to_string(turn) + " lies past the raid's " + std::to_string(raid.m_MaxRounds) + " rounds";
  }
  return std::nullopt;
}

std::string Where(const RaidDef& raid, const char* list, std::size_t index) {
  return "Raid " + raid.Name + " (" + raid.m_Id + "), " + list + "[" + std::to_string(index) + "]";
}

// An entry plays when the playback's look-up of its stage and turn finds
// it (RaidDef::FindDialogue, the walk the fight makes).
void DialogueFaults(const RaidDef& raid, int32_t stages, std::vector<std::string>& faults) {
  // A reference and not a copy: the found pointer is compared with entry addresses and turned into
  // an index below, which works only within the raid's own vector.
  const std::vector<RaidDialogueData>& entries = raid.m_DialogueConfig;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const RaidDialogueData& entry = entries[i];
    const std::string where = Where(raid, "m_DialogueConfig", i);
    if (const auto fault = MomentFault(raid, stages, entry.m_Stage, entry.m_TurnInStage, 0)) {
      faults.push_back(where + ": " + *fault);
      continue;
    }
    const RaidDialogueData* found = raid.FindDialogue(entry.m_Stage, entry.m_TurnInStage);
    if (found == &entry) continue;
    if (found != nullptr) {
      faults.push_back(where + ": entry " + std::to_string(found - entries.data()) +
                       " is set for the same stage and turn and plays instead");
      continue;
    }
    // The entry is in the list, yet the walk missed it, so the walk stopped before it at a later
    // stage. For {2,1}, {1,3} entry 1 is missed and entry 0 of stage 2 is named.
    const auto later = std::find_if(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(i),
                                    [&entry](const RaidDialogueData& other) { return other.m_Stage > entry.m_Stage; });
    faults.push_back(where + ": stage " + std::to_string(entry.m_Stage) + " comes after entry " +
                     std::to_string(later - entries.begin()) + " of stage " + std::to_string(later->m_Stage) +
                     "; the dialogues are looked up in stage order and this one is never reached");
  }
}

void BubbleFaults(const RaidDef& raid, int32_t stages, std::vector<std::string>& faults) {
  const std::vector<BubbleTextData>& entries = raid.m_BubbleTextsConfig;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const BubbleTextData& entry = entries[i];
    const std::string where = Where(raid, "m_BubbleTextsConfig", i);
    if (const auto fault = MomentFault(raid, stages, entry.m_Stage, entry.m_TurnInStage, kFirstBubbleTurn)) {
      faults.push_back(where + ": " + *fault);
      continue;
    }
    const auto moment = [](const BubbleTextData& bubble) { return std::pair(bubble.m_Stage, bubble.m_TurnInStage); };
    for (std::size_t j = 0; j < i; ++j) {
      // Pairs compare by stage, then turn: (1,3) > (1,2) and (2,1) > (1,5). Equal moments pass, as
      // bubbles of one moment show one after the other. Earlier entries count here even when they
      // were faulted themselves.
      if (moment(entries[j]) > moment(entry)) {
        faults.push_back(where + ": stage " + std::to_string(entry.m_Stage) + ", turn " +
                         std::to_string(entry.m_TurnInStage) + " comes after entry " + std::to_string(j) +
                         " of a later moment; the bubbles are queued in stage and turn order and this one is dropped");
        break;
      }
    }
  }
}

}  // namespace

std::vector<std::string> RaidScriptFaults(const RaidDef& raid) {
  std::vector<std::string> faults;
  const int32_t stages = StageCount(raid);
  DialogueFaults(raid, stages, faults);
  BubbleFaults(raid, stages, faults);
  return faults;
}

}  // namespace tools
