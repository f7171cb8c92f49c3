/*
 * Checks the log's entries in a built gameplay scene, through simulated pointer moves and taps
 * instead of direct handler calls. The fixture lays the log out, sets a desktop device and
 * installs a screen that records calls; Fill then picks phone or desktop and adds a round, a skill
 * and a custom entry. Hover, Leave and Click drive the input and step the engine, and Card reads
 * back what the shared display shows. Tests change the snapshot before Fill, or the aiming state
 * after it, to reach the other branches.
 */
#include <gtest/gtest.h>

#include "core/text/translation.h"
#include "engine/core/device_profile.h"
#include "engine/render/particle.h"
#include "engine/testing/the.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/combat_log_entries.h"
#include "fight/hud/side_colours.h"
#include "fight/testing/detail_popups.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/hud_fixture.h"
#include "fight/widgets/combat_log_layout.h"
#include "fight/widgets/combat_log_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight {

namespace {

using engine::testing::The;

// Records only the switching of the power offer, which is how the log's hover shows from outside:
// a start gives "powers off", a stop gives "powers on".
class LogScreen : public CombatLogScreen {
 public:
  std::vector<std::string> calls;
  Raid::SimulationType MatchType() const override { return Raid::SimulationType::PVP; }
  bool IsPlayerChoosingPower() const override { return true; }
  void ShowPowersUI(bool show) override { calls.push_back(show ? "powers on" : "powers off"); }
  void SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>&, const Raid::SimulatorStateSnapshot&, bool,
                                bool) override {}
  void SetupLastCardPlayedCustom(CustomLogKind, const Raid::SimulatorStateSnapshot&) override {}
  void IncreaseLastCardPlayed() override {}
};

class CombatLogEntriesTest : public fight_testing::HudFixture {
 protected:
  // Members are initialised in the order they are declared, so the scene stands before the log is
  // built on it. The screen and the snapshot come after the log and are therefore touched only in
  // the body.
  CombatLogEntriesTest()
      : scene(fight_testing::BuildGameplayScene(e)),
        log(fight::BuildCombatLogLayout(*canvasObject, fight::FindCombatLogServices(canvasObject->GetEngine()))) {
    engine::DeviceProfile desktop;
    desktop.platform = "WindowsPlayer";
    desktop.touch = false;
    h.SetDevice(desktop);
    // Entries ask the fight screen for their log, so the scene's UI has to hold this one.
    scene.raidUi->m_CombatLogManager = &log;
    log.m_Screen.Fill(screen);
    // The caster is not on the player's side, which the frame colour check relies on.
    auto caster = Character("hero_a", 100, true, false);
    caster->m_DefId = "hero_0001_variant_01";
    caster->m_BaseStats = heroStats;
    snapshot.SetActiveCharacter(caster);
    snapshot.m_StageCharacters = {caster};
    snapshot.m_SkillToPlayValidation = Raid::SkillToPlayValidation::VALID;
  }

  // Sets the log up (phone or desktop, small log or not) with a round, a
  // skill entry and a custom entry, the list shown.
  void Fill(bool mobile, bool smallLog = false) {
    // Both switches are set before log.Setup, so that the log is set up in the chosen form.
    slots.orientation.mobile = mobile;
    settings.values[SettingId::SMALL_COMBAT_LOG] = smallLog;
    log.Setup();
    log.AddRoundToLog(0);
    log.AddSkillToLog(Skill("skill_0001"), snapshot, false);
    log.AddCustomLogEntry(CustomLogKind::BOMB, snapshot, false);
    // The list has to be active and settled before At reads an entry's rectangle to aim the
    // pointer.
    The(log.m_ContainerCombatLog).SetActive(true);
    Settle();
  }
  // Counts within the latest round: after Fill, 0 is the round line, 1 the skill and 2 the custom
  // entry, and later additions start at 3.
  engine::Object& Entry(std::size_t k) { return The(log.m_RoundEntries.back().at(k)); }
  engine::Vec2 At(const engine::Object& entry) { return The(entry.Get<engine::RectNode>()).ScreenRect().Center(); }
  void Hover(std::size_t k) {
    h.PointerMove(0, At(Entry(k)));
    h.Step();
  }
  void Leave() {
    // A point near the corner, which the tests count on lying outside the entries.
    h.PointerMove(0, {5.0f, 5.0f});
    h.Step();
  }
  void Click(std::size_t k) {
    h.Tap(Entry(k));
    h.Step();
  }
  // What the card display shows: "hidden", a skill's id or a custom title.
  std::string Card() {
    const CardPlayedHandler& card = The(log.m_CombatLogCardPlayed);
    if (!card.GetObject().ActiveSelf()) return "hidden";
    const SkillVisualsHandler& face = The(card.m_SkillVisualsHandler);
    // A face without a skill reads as "custom" whatever its kind, so this does not tell one custom
    // entry from another.
    return face.m_Skill() != nullptr ? face.m_Skill()->m_SkillDefId.value_or("") : "custom";
  }

  fight_testing::GameplayScene scene;
  CombatLogManager& log;
  LogScreen screen;
  Raid::SimulatorStateSnapshot snapshot;
};

TEST_F(CombatLogEntriesTest, EntriesShowTheirActionAsSetUp) {
  // Has to come before Fill, because the cancelled picture is decided when the entry is filled and
  // not when it is hovered.
  snapshot.m_SkillToPlayValidation = Raid::SkillToPlayValidation::UNDEFINED;
  Fill(false);
  EXPECT_EQ(The(The(Entry(0).Get<RoundLogHandler>()).m_RoundText).Text(),
            GameUtils::GetTranslation("GAMEPLAY/TID_ROUND_LOG") + " 0");
  const SkillLogEntryHandler& skill = The(Entry(1).Get<SkillLogEntryHandler>());
  EXPECT_EQ(Hex(The(skill.m_ImageFrame).GetColor()), Hex(fight::SideColour(false))) << "an enemy's frame";
  EXPECT_TRUE(The(skill.m_ImageCancelled).GetObject().ActiveSelf()) << "UNDEFINED counts as cancelled";
  const CustomLogHandler& custom = The(Entry(2).Get<CustomLogHandler>());
  EXPECT_EQ(The(custom.m_ImageLogEntry).GetSprite(), custom.m_CustomLogSprites.at(CustomLogKind::BOMB));
}

TEST_F(CombatLogEntriesTest, ASkillOrPassiveEntrySparksOnceAsItComesIntoTheLog) {
  // The log's sparks that have played so far.
  const auto sparks = [&] {
    std::size_t plays = 0;
    // Matches the effect's object name, so other particles played in the scene are not counted.
    for (const auto& line : h.GetJournal().Find("particles", "Play"))
      if (line.Field("object") == CombatLogControls::kEntryEffect) ++plays;
    return plays;
  };
  Fill(false);
  // Lets the sparks of Fill's own entries run out; the count taken next is the base for the two
  // added below.
  h.StepFor(1.0f);
  const std::size_t before = sparks();
  Raid::SkillPtr passive = Skill("skill_0002");
  passive->m_IsPassive = true;
  log.AddSkillToLog(Skill("skill_0003"), snapshot, false);
  log.AddSkillToLog(passive, snapshot, false);
  const auto spark = [&](std::size_t k) -> const engine::ParticleSystem& {
    return The(The(Entry(k).Get<SkillLogEntryHandler>()).m_VFX);
  };
  const engine::ParticleSystem& skillSpark = spark(3);
  const engine::ParticleSystem& passiveSpark = spark(4);
  EXPECT_TRUE(skillSpark.IsPlaying());
  EXPECT_TRUE(passiveSpark.IsPlaying());
  EXPECT_EQ(sparks(), before + 2) << "each new entry's own spark, and neither a template's nor an older entry's";
  EXPECT_NE(Hex(skillSpark.startColor), Hex(passiveSpark.startColor)) << "a passive sparks in its own colour";
  h.StepFor(1.0f);
  EXPECT_FALSE(skillSpark.IsPlaying()) << "a spark plays once";
  EXPECT_FALSE(passiveSpark.IsPlaying());
  // An unchanged count shows that no spark was started again during the second that passed.
  EXPECT_EQ(sparks(), before + 2);
}

TEST_F(CombatLogEntriesTest, OnAPhoneATapShowsTheCardUntilAnotherTap) {
  Fill(true);
  Hover(1);
  EXPECT_EQ(Card(), "hidden") << "hovering does nothing on a phone";
  Click(1);
  EXPECT_EQ(Card(), "skill_0001");
  Leave();
  EXPECT_EQ(Card(), "skill_0001") << "the card stays after the finger lifts";
  Click(2);
  EXPECT_EQ(Card(), "custom");
  // The tap never set m_IsHovered, so it is the holder's OnDisabled, not the entry's, that closes
  // the card here.
  The(log.m_ContainerCombatLog).SetActive(false);
  EXPECT_EQ(Card(), "hidden") << "hiding the log's holder closes the card";
}

TEST_F(CombatLogEntriesTest, OnDesktopHoveringShowsTheCardUnlessAimingOrDragging) {
  fight_testing::DetailPopups popups(h);
  // The small log makes UseDesktopLog true, so hovering reaches the recorded power calls.
  Fill(false, true);
  The(log.m_ContainerCombatLogSmall).SetActive(true);
  scene.game->m_SelectingTarget = true;
  Hover(1);
  EXPECT_EQ(Card(), "hidden");
  EXPECT_FALSE(The(Entry(1).Get<SkillLogEntryHandler>()).m_IsHovered);
  Leave();
  EXPECT_EQ(screen.calls, std::vector<std::string>{"powers on"}) << "leaving still ends the log's hover";
  scene.game->m_SelectingTarget = false;
  // Drops the stop that had no start, so the list checked at the end begins with the next hover.
  screen.calls.clear();

  Hover(1);
  EXPECT_EQ(Card(), "skill_0001");
  Click(2);
  EXPECT_TRUE(popups.Take().empty()) << "a custom entry's click does nothing";
  Click(1);
  // The end of the line mirrors the call in OnPointerClick: nullptr gives instance=none, and
  // false, false, true give flags=0,0,1.
  EXPECT_EQ(popups.Take(),
            std::vector<std::string>{"skill skill_0001 caster=12/10 changes=0/0 instance=none flags=0,0,1"});
  Leave();
  EXPECT_EQ(Card(), "hidden");
  // Each entry entered starts the log's hover, each left ends it: the
  // skill, then the custom entry, the skill again, and away.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"powers off", "powers on", "powers off", "powers on", "powers off",
                                                    "powers on"}));
}

TEST_F(CombatLogEntriesTest, WithoutTheDesktopLogHoveringMakesNoLogCalls) {
  // Only the start and stop calls depend on the small log; the card itself still follows the
  // pointer.
  Fill(false, false);
  Hover(2);
  EXPECT_EQ(Card(), "custom");
  Leave();
  EXPECT_EQ(Card(), "hidden");
  EXPECT_TRUE(screen.calls.empty());
}

TEST_F(CombatLogEntriesTest, DisablingOnlyTheHoveredEntryHidesTheCard) {
  Fill(false);
  Hover(1);
  // Entry 2 has m_IsHovered false, so its OnDisabled returns without touching the card that entry
  // 1 put up.
  Entry(2).SetActive(false);
  EXPECT_EQ(Card(), "skill_0001") << "an entry not hovered";
  // No step follows, so the card has to be hidden within SetActive itself.
  Entry(1).SetActive(false);
  EXPECT_EQ(Card(), "hidden");
}

}  // namespace

}  // namespace fight
