// The moments of a raid's dialogues and bubbles against the match it plays.
#include "tools/content_check/raid_scripts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/defs/raid_def.h"

namespace {

using Raid::SimulationType;
using Moments = std::vector<std::pair<int32_t, int32_t>>;

// One raid to check, with the fault lines expected of it; the name is only printed when the case
// fails.
struct Case {
  const char* name;
  SimulationType type;
  // Goes into m_Stages as it stands. For types whose stage count does not come from it, such as
  // PVP and ENDLESS_PVE, the cases give 0.
  int32_t stages;
  Moments dialogues;  // (stage, turn) of each entry, in order
  Moments bubbles;
  std::vector<std::string> faults;  // after "Raid Run (raid_0001), "
};

// Builds a raid with the case's type, stage count and entries. The order of the moments is kept,
// because the checks depend on it and the fault lines name entries by index.
RaidDef MakeRaid(const Case& c) {
  RaidDef raid;
  raid.Name = "Run";
  raid.m_Id = "raid_0001";
  raid.m_TypeOfRaid = c.type;
  raid.m_Stages = c.stages;
  // Fixed for every case, so turn 10 is the last that plays and turn 11 the first past the limit.
  raid.m_MaxRounds = 10;
  // All dialogues share one id; only their stage and turn matter to the checks.
  for (const auto& [stage, turn] : c.dialogues) raid.m_DialogueConfig.push_back({stage, turn, "dialogue_0001"});
  for (const auto& [stage, turn] : c.bubbles) raid.m_BubbleTextsConfig.push_back({stage, turn, 0, "RAIDS/TID_BUBBLE"});
  return raid;
}

// Runs the cases from one table and compares whole lists, so a missing, extra or reordered line
// fails as well as a wrong wording.
TEST(RaidScriptsTest, AnEntryThatNeverPlaysIsNamedWithWhy) {
  const std::string dialogue0 = "m_DialogueConfig[0]: ";
  const std::string dialogue1 = "m_DialogueConfig[1]: ";
  const std::string bubble0 = "m_BubbleTextsConfig[0]: ";
  const std::string bubble1 = "m_BubbleTextsConfig[1]: ";
  // The expected lines put dialogues before bubbles, as RaidScriptFaults does, and give one line
  // to an entry that fails in two ways. In the endless case {40,1}, {0,1} the second entry also
  // follows a later stage, but stage 0 is no stage at all and only that is reported.
  const std::vector<Case> cases = {
      {"the first and last stage, the first turn of each list and the round limit play",
       SimulationType::RAID_PVE,
       4,
       {{1, 0}, {4, 10}},
       {{1, 1}, {4, 10}},
       {}},
      {"stages count from 1",
       SimulationType::RAID_PVE,
       4,
       {{0, 1}},
       {{0, 1}},
       {dialogue0 + "stage 0 is not a stage of the raid (it plays stages 1 to 4)",
        bubble0 + "stage 0 is not a stage of the raid (it plays stages 1 to 4)"}},
      {"no stage past the raid's count",
       SimulationType::TRAINING,
       2,
       {{3, 1}},
       {},
       {dialogue0 + "stage 3 is not a stage of the raid (it plays stages 1 to 2)"}},
      {"a raid without stages plays none",
       SimulationType::RAID_PVE,
       0,
       {{1, 0}},
       {},
       {dialogue0 + "stage 1 is not a stage of the raid (it plays no stage)"}},
      {"a match between players has one stage",
       SimulationType::PVP,
       0,
       {{1, 3}, {2, 1}},
       {},
       {dialogue1 + "stage 2 is not a stage of the raid (it plays stage 1 only)"}},
      {"the endless tower has no last stage",
       SimulationType::ENDLESS_PVE,
       0,
       {{40, 1}, {0, 1}},
       {{900, 2}},
       {dialogue1 + "stage 0 is not a stage of the raid (it plays stages from 1 on)"}},
      {"a bubble shows at the input, after the round's start counted it",
       SimulationType::RAID_PVE,
       2,
       {{1, -1}},
       {{1, 0}},
       {dialogue0 + "turn -1 never comes (turns count from 0)", bubble0 + "turn 0 never comes (turns count from 1)"}},
      {"no turn past the round limit",
       SimulationType::RAID_PVE,
       2,
       {{2, 11}},
       {{1, 11}},
       {dialogue0 + "turn 11 lies past the raid's 10 rounds", bubble0 + "turn 11 lies past the raid's 10 rounds"}},
      {"the dialogue walk stops at a later stage",
       SimulationType::RAID_PVE,
       3,
       {{2, 1}, {1, 3}},
       {},
       {dialogue1 + "stage 1 comes after entry 0 of stage 2; the dialogues are looked up in stage order and this "
                    "one is never reached"}},
      {"within a stage the dialogues' turns may come in any order",
       SimulationType::RAID_PVE,
       3,
       {{1, 3}, {1, 1}},
       {},
       {}},
      {"a second dialogue at one moment never plays",
       SimulationType::RAID_PVE,
       3,
       {{1, 1}, {1, 1}},
       {},
       {dialogue1 + "entry 0 is set for the same stage and turn and plays instead"}},
      {"a bubble after a later turn is dropped",
       SimulationType::RAID_PVE,
       3,
       {},
       {{1, 3}, {1, 2}},
       {bubble1 + "stage 1, turn 2 comes after entry 0 of a later moment; the bubbles are queued in stage and "
                  "turn order and this one is dropped"}},
      {"a bubble after a later stage is dropped",
       SimulationType::RAID_PVE,
       3,
       {},
       {{2, 1}, {1, 5}},
       {bubble1 + "stage 1, turn 5 comes after entry 0 of a later moment; the bubbles are queued in stage and "
                  "turn order and this one is dropped"}},
      {"two bubbles at one moment show one after the other", SimulationType::RAID_PVE, 3, {}, {{1, 2}, {1, 2}}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    // Every line starts with the raid's name and id from MakeRaid, added here and not in the
    // table.
    for (const std::string& fault : c.faults) expected.push_back("Raid Run (raid_0001), " + fault);
    // A failure does not stop the loop, so one run shows all failing cases.
    EXPECT_EQ(tools::RaidScriptFaults(MakeRaid(c)), expected) << c.name;
  }
}

}  // namespace
