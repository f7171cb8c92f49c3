/*
 * Drives a real CombatLogManager, built by the combat log layout on the fixture's canvas, and
 * checks which log it uses, what entries it adds and what it tells the screen. The fixture fills
 * the manager's screen slot with a recorder, so calls to the screen come back as strings in order.
 * Tests change the fake device, setting or match type, call Setup where the log itself is needed,
 * add entries, then read the result through Entries() or the manager's m_RoundEntries. Setup has
 * to come after those changes, as it is the step that picks the list in use.
 */
#include "fight/widgets/combat_log_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "fight/testing/screen_fixture.h"
#include "fight/widgets/combat_log_layout.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight {

namespace {

using engine::testing::The;
using Type = Raid::SimulationType;

// Stands in for the fight screen: the two queries answer from plain fields a test may set, and the
// other calls append a line to `calls`. Comparing the whole vector therefore checks order and
// absence as well as content.
class RecordingLogScreen : public CombatLogScreen {
 public:
  Type type = Type::PVP;
  bool choosingPower = false;
  std::vector<std::string> calls;

  Type MatchType() const override { return type; }
  bool IsPlayerChoosingPower() const override { return choosingPower; }
  void ShowPowersUI(bool show) override { calls.push_back(std::string("ShowPowersUI ") + (show ? "on" : "off")); }
  void SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>& skill, const Raid::SimulatorStateSnapshot&,
                                bool, bool isPlayer) override {
    // The skill is dereferenced without a check, so callers must pass one. A player's
    // passive_thorns is recorded as "LastSkill passive_thorns player"; the snapshot and the first
    // flag leave no trace in the line.
    calls.push_back("LastSkill " + skill->m_SkillDefId.value_or("") + (isPlayer ? " player" : " enemy"));
  }
  void SetupLastCardPlayedCustom(CustomLogKind kind, const Raid::SimulatorStateSnapshot&) override {
    calls.push_back(std::string("LastCustom ") + CustomLogKindName(kind));
  }
  void IncreaseLastCardPlayed() override { calls.emplace_back("Increase"); }
};

// The passive flag decides which entry template the manager clones, so tests set it rather than
// relying on the id's prefix.
std::shared_ptr<const Raid::Skill> MakeSkill(const std::string& id, bool passive = false) {
  auto skill = std::make_shared<Raid::Skill>();
  skill->m_SkillDefId = id;
  skill->m_IsPassive = passive;
  return skill;
}

// ScreenFixture is the first base because the constructor's initialiser for `log` already uses its
// canvasObject and engine.
struct CombatLogTest : fight_testing::ScreenFixture, ::testing::Test {
  CombatLogTest()
      : log(fight::BuildCombatLogLayout(*canvasObject, fight::FindCombatLogServices(canvasObject->GetEngine()))) {
    log.m_Screen.Fill(screen);
    auto caster = std::make_shared<Raid::Character>();
    caster->m_IsPlayer = true;
    // Entries are logged with a player's character as the active one.
    snapshot.SetActiveCharacter(caster);
  }

  // What the entries of the list in use show, top to bottom: a round's
  // text, a skill entry's skill, a custom entry's kind.
  std::vector<std::string> Entries() {
    std::vector<std::string> texts;
    // The container is asked for on each call, since Setup may have switched between the large and
    // the small list.
    const engine::Object& list = The(log.GetSkillsLogContainer(), "the log list");
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
      const engine::Object& entry = list.Child(i);
      // Destroyed entries can stay in the child list until the engine has stepped; skipping them
      // keeps the result to what remains.
      if (entry.IsPendingDestroy()) continue;
      if (const RoundLogHandler* round = entry.Get<RoundLogHandler>()) {
        texts.push_back(The(round->m_RoundText).Text());
      } else if (const SkillLogEntryHandler* skill = entry.Get<SkillLogEntryHandler>()) {
        // An entry without a skill still adds an empty text, so it shows up as a mismatch instead
        // of vanishing.
        texts.push_back(skill->m_Skill != nullptr ? skill->m_Skill->m_SkillDefId.value_or("") : "");
      } else if (const CustomLogHandler* custom = entry.Get<CustomLogHandler>()) {
        texts.push_back(CustomLogKindName(custom->m_CustomCardType));
      }
    }
    return texts;
  }

  RecordingLogScreen screen;
  CombatLogManager& log;
  Raid::SimulatorStateSnapshot snapshot;
};

TEST_F(CombatLogTest, SetupPicksTheLogOfTheDeviceAndSetting) {
  const struct {
    const char* name;
    bool mobile;
    bool smallLog;
    Type type;
    bool desktop;
    bool button;
  } cases[] = {
      {"phone, whatever the setting", true, true, Type::PVP, false, true},
      {"desktop, small log off", false, false, Type::PVP, false, true},
      {"desktop, small log off, training", false, false, Type::TRAINING, false, false},
      {"desktop, small log off, training arena", false, false, Type::TRAINING_ARENA, false, false},
      {"desktop, small log on", false, true, Type::PVP, true, false},
  };
  // The same manager goes through Setup for every case, so a case also proves that the state left
  // by the one before is undone. The log button, for example, goes from shown to hidden between
  // the second and third cases.
  for (const auto& c : cases) {
    slots.orientation.mobile = c.mobile;
    settings.values[SettingId::SMALL_COMBAT_LOG] = c.smallLog;
    screen.type = c.type;
    log.Setup();
    EXPECT_EQ(log.UseDesktopLog(), c.desktop) << c.name;
    EXPECT_EQ(The(log.m_LogButton).GetObject().ActiveSelf(), c.button) << c.name;
    EXPECT_EQ(The(log.m_ContainerCombatLogSmall).ActiveSelf(), c.desktop) << c.name;
    EXPECT_EQ(log.GetSkillsLogContainer(),
              c.desktop ? log.m_ContainerSkillsLogSmall.Get() : log.m_ContainerSkillsLog.Get())
        << c.name;
  }
}

TEST_F(CombatLogTest, TheNinthRoundDropsEveryEntryOfTheFirst) {
  log.Setup();
  log.AddRoundToLog(1);
  log.AddSkillToLog(MakeSkill("skill_first"), snapshot, false);
  log.AddSkillToLog(MakeSkill("passive_first", true), snapshot, false);
  log.AddCustomLogEntry(CustomLogKind::BOMB, snapshot, false);
  // Rounds 2 to 8 bring the log to eight rounds, the most it keeps, so nothing has been dropped
  // yet.
  for (int round = 2; round <= 8; ++round) log.AddRoundToLog(round);
  // Four entries: the round header, the skill, the passive and the custom entry.
  ASSERT_EQ(log.m_RoundEntries.front().size(), 4u);
  // Copied, because adding round 9 removes this vector from m_RoundEntries and the references are
  // needed afterwards.
  std::vector<engine::Ref<engine::Object>> first = log.m_RoundEntries.front();

  log.AddRoundToLog(9);
  // The step lets the engine finish destroying the dropped entries, after which their references
  // read as null.
  h.Step();
  EXPECT_EQ(log.m_RoundEntries.size(), 8u);
  for (const engine::Ref<engine::Object>& entry : first) EXPECT_EQ(entry.Get(), nullptr);
  const std::vector<std::string> shown = Entries();
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown.front(), "Round 2");
  EXPECT_EQ(shown.back(), "Round 9");
}

TEST_F(CombatLogTest, EntriesUseTheirTemplatesAndMirrorTheLastCardOnlyWhenAsked) {
  log.Setup();
  log.AddRoundToLog(3);
  log.AddSkillToLog(MakeSkill("skill_strike"), snapshot, false);
  EXPECT_TRUE(screen.calls.empty());
  log.AddSkillToLog(MakeSkill("passive_thorns", true), snapshot, true);
  log.AddCustomLogEntry(CustomLogKind::STEELSKIN, snapshot, true);
  log.AddCustomLogEntry(CustomLogKind::REST, snapshot, false);

  // Two entries were added with the last flag true, and each gives a set-up call followed by
  // "Increase". The strike and the rest were added with false, so they appear in the list below
  // but not here.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"LastSkill passive_thorns player", "Increase",
                                                    "LastCustom STEELSKIN", "Increase"}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Round 3", "skill_strike", "passive_thorns", "STEELSKIN", "REST"}));
  const std::vector<engine::Ref<engine::Object>>& round = log.m_RoundEntries.back();
  ASSERT_EQ(round.size(), 5u);
  // Index 0 is the round header, so the entries start at 1; the suffix shows that each was cloned
  // from its template.
  EXPECT_EQ(The(round[1]).Name(), std::string(fight::CombatLogControls::kSkillEntry) + "(Clone)");
  EXPECT_EQ(The(round[2]).Name(), std::string(fight::CombatLogControls::kPassiveEntry) + "(Clone)");
  EXPECT_EQ(The(round[3]).Name(), std::string(fight::CombatLogControls::kCustomEntry) + "(Clone)");
  // The large log is opened so that the snapshot has it in view.
  The(log.m_ContainerCombatLog).SetActive(true);
  Snapshot();
}

TEST_F(CombatLogTest, AnEntryBeforeAnyRoundHeaderOpensTheFirstRound) {
  log.Setup();
  log.AddSkillToLog(MakeSkill("skill_early"), snapshot, false);
  // Without a header the skill would have no round to belong to, so the manager adds "Round 1"
  // itself and files both under one round.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Round 1", "skill_early"}));
  ASSERT_EQ(log.m_RoundEntries.size(), 1u);
  EXPECT_EQ(log.m_RoundEntries.front().size(), 2u);
  // Opening the round this way leaves exactly one line on the "fight" channel.
  EXPECT_EQ(h.GetJournal().Count("fight"), 1u);
}

TEST_F(CombatLogTest, HoveringTheLogHidesThePowerOfferOnlyWhileChoosing) {
  log.OnDesktopLogStartHover();
  log.OnDesktopLogStopHover();
  // While no power is being chosen, hovering must not bring up an offer that is not there.
  EXPECT_TRUE(screen.calls.empty());
  screen.choosingPower = true;
  log.OnDesktopLogStartHover();
  log.OnDesktopLogStopHover();
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"ShowPowersUI off", "ShowPowersUI on"}));
}

}  // namespace

}  // namespace fight
