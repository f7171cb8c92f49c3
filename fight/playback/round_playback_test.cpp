// The rounds on the client's own fight scene: the revival pause of a new
// round, the start-of-round effects with and without quick combat, the
// expirations' combat-log entries and their pace, the wait for an
// ultimate drawn, the skull summary, the opponent's chosen power, the wait
// for the last enemy's death and a stage's dialogue.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/tables/tips_system.h"
#include "core/utils/animation_wait.h"
#include "engine/assets/assets.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/testing/playback_scene.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "fight/widgets/mana_ball_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace fight {

namespace {

using fight_testing::FirstOf;
using fight_testing::PlaybackScene;
using fight_testing::TriggeredEffect;
using Raid::CombatEffectType;
using Raid::SimulationType;
using Raid::SimulatorState;

// RunTimed adds this much for each step, so a scene must be given the same frame time or the
// measured seconds are wrong.
constexpr float kFrame = 0.01f;
// The expiration tests pair this id with DAMAGE for a BOMB entry and the next one with HEAL for a
// STEELSKIN entry.
constexpr const char* kBomb = "status_effect_0022";
constexpr const char* kSteelskin = "status_effect_0026";

// When each line of interest first came, from the task's start, and when
// the task ended (-1: it never did).
struct Timed {
  // Kinds and line texts share this one map, and a key that came several times keeps every time in
  // order.
  std::map<std::string, std::vector<float>> at;
  float endedAt = -1.0f;
};

// Runs `task`, noting the time of every "fight.log" custom entry (by kind)
// and of the "fight.playback" lines named in `texts`.
Timed RunTimed(PlaybackScene& s, engine::Task task, const std::vector<std::string>& texts = {}) {
  // Steps the scene until the task ends, giving up after 30 seconds with endedAt left at -1. A
  // task that is already over when StartTask returns ends at 0.
  Timed timed;
  engine::TaskHandle handle = engine::StartTask(*s.playback, std::move(task));
  // Starts from the beginning of the journal, so matching lines written before the task are noted
  // too, at time 0. Afterwards it is the index of the first unread entry, which keeps a line from
  // being noted twice.
  std::size_t seen = 0;
  float elapsed = 0.0f;
  const auto note = [&] {
    const std::vector<engine::JournalEntry> entries = s.h.GetJournal().Entries();
    for (; seen < entries.size(); ++seen) {
      const engine::JournalEntry& entry = entries[seen];
      if (entry.channel == "fight.log" && entry.text == "custom") {
        timed.at[std::string(entry.Field("kind"))].push_back(elapsed);
      }
      for (const std::string& text : texts) {
        if (entry.channel == "fight.playback" && entry.text == text) timed.at[text].push_back(elapsed);
      }
    }
  };
  // Catches what is in the journal before the first step, so that it counts as time 0 and not as
  // one frame.
  note();
  while (handle.IsRunning() && elapsed < 30.0f) {
    s.h.Step();
    elapsed += kFrame;
    note();
  }
  if (!handle.IsRunning()) timed.endedAt = elapsed;
  return timed;
}

// How many card-played panels the screen has shown since `from`.
int PanelsSince(const PlaybackScene& s, int from) {
  const int views = static_cast<int>(s.screen->m_LastCardPlayed.size());
  // The index runs round a ring of panels, and the added `views` keeps the result from going
  // negative. With 4 panels, from 3 to 1 gives -2 % 4 = -2, then -2 + 4 = 2. A full round of 4
  // would read as 0, so the count holds only for fewer panels than the ring has.
  return views == 0 ? 0 : ((s.screen->m_CardPlayedIndex - from) % views + views) % views;
}

// A combat snapshot a status effect of the shown stage triggers on `target`.
// A card of the hero's, wherever it lies.
const Raid::Skill& ACardOf(const Raid::Character& hero) {
  // The hand is searched first and the skill list last; empty entries and cards without a
  // definition id are passed over. The reference belongs to the hero and lives no longer than the
  // card does there.
  for (const Raid::SkillList* cards : {&hero.m_Hand, &hero.m_Deck, &hero.m_Discard, &hero.m_Skills}) {
    for (const Raid::SkillPtr& card : *cards) {
      if (card != nullptr && card->m_SkillDefId) return *card;
    }
  }
  // Throwing fails the test that asked, instead of letting it go on with a card that does not
  // exist.
  throw std::logic_error("the hero holds no card");
}

// The banner marks the end of the revival pause, so its time is the length of that pause: 0.75 s
// in PVP, twice that in a training, and none when nobody is dead.
TEST(RoundPlayback, ANewRoundPausesForRevivedHeroesOnly) {
  const struct {
    const char* name;
    const char* raid;
    SimulationType type;
    bool deadHero;
    float bannerAt;
  } cases[] = {
      {"a dead hero", "raid_0004", SimulationType::PVP, true, 0.75f},
      {"nobody dead", "raid_0004", SimulationType::PVP, false, 0.0f},
      {"a dead hero in a training", "raid_0001", SimulationType::TRAINING, true, 1.5f},
      {"nobody dead in a training", "raid_0001", SimulationType::TRAINING, false, 0.0f},
  };
  for (const auto& c : cases) {
    PlaybackScene s(c.raid, c.type);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    // A later round: the first round of a training waits for its welcome.
    s.Show(SimulatorState::NEXT_ROUND).m_CurrentRound = 2;
    // A turn without a dialogue of its own.
    s.playback->m_CurrentTurnInThisStage = 40;
    CharacterHandler* hero = s.Views(true).front();
    // The pause is driven by the view's flag here; the snapshot's character is left as it was.
    hero->m_IsDead = c.deadHero;
    const Timed timed = RunTimed(
        s, c.type == SimulationType::TRAINING ? s.playback->NextRoundTutorial() : s.playback->NextRound(), {"banner"});
    // Checked with ASSERT because the next line reads the entry with at(), which throws when the
    // banner never came.
    ASSERT_EQ(timed.at.count("banner"), 1u) << c.name;
    EXPECT_NEAR(timed.at.at("banner").front(), c.bannerAt, 0.025f) << c.name;
    EXPECT_GT(timed.endedAt, 0.0f) << c.name;
  }
}

// The raid's dialogue of the stage's first round plays its steps from the
// asset at its address, and leaves that asset as it found it: the
// playback keeps no reference past the dialogue and takes none it never
// held.
TEST(RoundPlayback, AStagesFirstRoundPlaysItsDialogueAndLeavesItsAssetWhole) {
  PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
  ASSERT_TRUE(s.loaded);
  s.h.SetFrameTime(kFrame);
  const std::optional<std::string> address = s.playback->GetStageDialogue(0, 1);
  ASSERT_TRUE(address.has_value()) << "raid_0001 opens its first stage with a dialogue";
  // The test holds its own handle across the dialogue, so the asset stays loaded and its owners
  // can be counted before and after.
  engine::Handle<DialogueData> kept = s.h->Facility<engine::Assets>().Load<DialogueData>(*address);
  s.h.Step(2);
  ASSERT_NE(kept.Shared(), nullptr);
  // Counted before the round starts. A reference kept by the playback would raise the count at the
  // end, and one released too often would lower it.
  const long owners = kept.Shared().use_count();

  s.Show(SimulatorState::NEXT_ROUND).m_CurrentRound = 1;
  s.playback->m_CurrentTurnInThisStage = 0;
  EXPECT_GT(s.SecondsToEnd(s.playback->NextRound(), 30.0f, true), 0.0f);
  // Each step of the asset's dialogue writes one line, so equal numbers mean that none was skipped
  // or repeated.
  EXPECT_EQ(s.Lines("fight.playback", "dialogue"), kept.Shared()->m_Dialogue.size());
  EXPECT_EQ(kept.Shared().use_count(), owners);
}

TEST(RoundPlayback, TheManaBarRefillsFromTheSecondRoundWithVisuals) {
  const struct {
    const char* name;
    int round;
    bool visuals;
    bool refilled;
  } cases[] = {
      {"round 1", 1, true, false},
      {"round 2", 2, true, true},
      {"round 2 without visuals", 2, false, false},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0004", SimulationType::PVP);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.playback->m_DebugNoVisuals = !c.visuals;
    Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::NEXT_ROUND);
    shown.m_CurrentRound = c.round;
    // A value of 4 lets the checks at the end tell the snapshot's mana from an empty ball.
    shown.m_ManaPlayer1 = 4;
    s.playback->m_CurrentTurnInThisStage = 40;
    ManaBarHandler& bar = PlaybackScene::Required(s.screen->ManaBar());
    // Only the refill's animation moves the bar's last maximum on.
    bar.m_PreviousMaxMana = 99;
    ASSERT_GE(RunTimed(s, s.playback->NextRound()).endedAt, 0.0f) << c.name;
    // The refill may still be running when the round's task has ended, so it is given two more
    // seconds.
    s.h.StepFor(2.0f);
    EXPECT_EQ(bar.m_PreviousMaxMana != 99, c.refilled) << c.name;
    // The ball must show 4 of 4 in all three cases, so the amounts do not depend on the refill
    // animation.
    const ManaBallHandler& ball = PlaybackScene::Required(s.screen->m_ManaBallHandler.Get());
    EXPECT_EQ(ball.m_ManaAmount, 4) << c.name;
    EXPECT_EQ(ball.m_MaxManaAmount, 4) << c.name;
  }
}

// Runs the same single effect twice, changing only the quick combat setting. The log entry must
// come both times; the panel and the pauses must not.
TEST(RoundPlayback, QuickCombatAppliesTheStartOfRoundAtOnceWithItsEntry) {
  for (const bool quick : {false, true}) {
    PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
    ASSERT_TRUE(s.loaded) << quick;
    s.h.SetFrameTime(kFrame);
    s.settings.values[SettingId::QUICK_COMBAT] = quick;
    Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::START_ROUND);
    shown.m_CombatStateSnapshots = std::vector<Raid::CombatStateSnapshot>{
        TriggeredEffect(CombatEffectType::DAMAGE, "status_effect_0030", FirstOf(shown, false))};
    const int panelsBefore = s.screen->m_CardPlayedIndex;
    const Timed timed = RunTimed(s, s.playback->StartRound());
    ASSERT_EQ(timed.at.count("START_OF_ROUND"), 1u) << quick;
    // Quick combat adds the entry without its card-played panel.
    EXPECT_EQ(PanelsSince(s, panelsBefore), quick ? 0 : 1) << quick;
    if (quick) {
      // The tolerance lies between one frame and two, so the task may take a single step at most.
      EXPECT_NEAR(timed.endedAt, 0.0f, 0.015f);
    } else {
      // The entry's card, then the effects and a second's look.
      EXPECT_GE(timed.endedAt, 1.5f);
    }
  }
}

// Separates three things an expiration may produce: the log entry, the card panel and the pause.
// Quick combat drops the first two and shortens the third.
TEST(RoundPlayback, ExpirationsLogTheirBombsAndSteelskinsAtTheirPace) {
  const struct {
    const char* name;
    bool quick;
    bool bomb;
    bool steelskin;
    std::vector<std::string> entries;
    int panels;
  } cases[] = {
      {"a bomb", false, true, false, {"BOMB"}, 1},
      {"a bomb and a steelskin", false, true, true, {"BOMB", "STEELSKIN"}, 2},
      {"a steelskin", false, false, true, {"STEELSKIN"}, 1},
      {"a bomb in quick combat", true, true, false, {}, 0},
      {"a bomb and a steelskin in quick combat", true, true, true, {}, 0},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.settings.values[SettingId::QUICK_COMBAT] = c.quick;
    Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::EXPIRE_END_OF_ROUND_STATUS_EFFECTS);
    std::vector<Raid::CombatStateSnapshot> effects;
    // The bomb is aimed at an enemy and the steelskin at a hero, and the bomb always comes first
    // in the snapshot.
    if (c.bomb) effects.push_back(TriggeredEffect(CombatEffectType::DAMAGE, kBomb, FirstOf(shown, false)));
    if (c.steelskin) effects.push_back(TriggeredEffect(CombatEffectType::HEAL, kSteelskin, FirstOf(shown, true)));
    shown.m_CombatStateSnapshots = effects;
    // Up to 2 panels are expected, and PanelsSince can tell 2 from 0 only when the ring has more
    // than 2.
    ASSERT_GT(s.screen->m_LastCardPlayed.size(), 2u);
    const int panelsBefore = s.screen->m_CardPlayedIndex;
    const Timed timed = RunTimed(s, s.playback->ExpireEndOfRoundStatusEffects());
    ASSERT_GT(timed.endedAt, 0.0f) << c.name;
    EXPECT_EQ(PanelsSince(s, panelsBefore), c.panels) << c.name;
    std::vector<std::string> entries;
    // Collects the kinds in this fixed order, so the comparison proves which entries came, not
    // which came first.
    for (const char* kind : {"BOMB", "STEELSKIN"}) {
      if (timed.at.count(kind) != 0) entries.emplace_back(kind);
    }
    EXPECT_EQ(entries, c.entries) << c.name;
    if (c.quick) {
      // Two pauses of 0.1 s an effect, and no second's look after the last.
      EXPECT_NEAR(timed.endedAt, 0.2f * static_cast<float>(effects.size()), 0.025f) << c.name;
    } else if (c.bomb && c.steelskin) {
      // The bomb's card plays every effect; the steelskin's only stays.
      EXPECT_NEAR(timed.endedAt - timed.at.at("STEELSKIN").front(), 0.25f, 0.025f) << c.name;
      EXPECT_NEAR(timed.at.at("BOMB").front(), 0.5f, 0.025f) << c.name;
    } else {
      // With one effect the map holds a single kind, so its first element is that entry; at least
      // a second must pass after it.
      EXPECT_GE(timed.endedAt - timed.at.begin()->second.front(), 1.0f) << c.name;
    }
  }
}

// The counterpart of the quick combat cases above: expiring shields still writes the entry there,
// though without a panel.
TEST(RoundPlayback, AShieldsSteelskinIsLoggedEvenInQuickCombat) {
  PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
  ASSERT_TRUE(s.loaded);
  s.h.SetFrameTime(kFrame);
  s.settings.values[SettingId::QUICK_COMBAT] = true;
  Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::EXPIRE_SHIELDS);
  Raid::CombatStateSnapshot heal = TriggeredEffect(CombatEffectType::HEAL, kSteelskin, FirstOf(shown, true));
  // The heal is given an undefined context, and the entry must still be recognised as a steelskin.
  heal.m_StatusEffectContext = Raid::StatusEffectContext::UNDEFINED;
  shown.m_CombatStateSnapshots = std::vector<Raid::CombatStateSnapshot>{heal};
  const int panelsBefore = s.screen->m_CardPlayedIndex;
  const Timed timed = RunTimed(s, s.playback->ExpireShields());
  EXPECT_EQ(timed.at.count("STEELSKIN"), 1u);
  EXPECT_EQ(PanelsSince(s, panelsBefore), 0);
  // Accepts an end after 0, 1 or 2 frames, which leaves no room for the 0.2 s an effect takes in
  // the other expirations.
  EXPECT_NEAR(timed.endedAt, 0.01f, 0.015f);
}

// The ultimate's draw is put first in the snapshot, so seeing it last proves that the playback
// reorders the groups. The end times add up the pauses: 0.2 + 0.5 + 0.2 + 2 + 0.5 = 3.4 s with
// both groups, and 0.2 + 2 + 0.5 = 2.7 s with the ultimate alone.
TEST(RoundPlayback, UltimateDrawsComeAfterTheOtherDrawsAndHoldTheBarsTwoSeconds) {
  const struct {
    const char* name;
    bool visuals;
    bool otherDraw;
    std::vector<std::string> shown;  // the draws' targets in the order shown
    float endedAt;
  } cases[] = {
      // The other group (0.2 s), half a second, the ultimate (0.2 s), two
      // seconds for it and half a second before the bars.
      {"an ultimate and another card", true, true, {"second", "first"}, 3.4f},
      // With one group only there is no half second between groups.
      {"only an ultimate", true, false, {"first"}, 2.7f},
      // Without visuals the draws come one after another at once, in the
      // same order.
      {"an ultimate and another card, visuals off", false, true, {"second", "first"}, 0.0f},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0004", SimulationType::PVP);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.playback->m_DebugNoVisuals = !c.visuals;
    UltimateVisualizationHandler& ultimate = PlaybackScene::Required(s.playback->m_UltimateVisualizationHandler.Get());
    // END_OF_ROUND would otherwise add the skull summary and its time to the measured end.
    Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::END_OF_ROUND);
    // No skull summary: a side already has three.
    shown.m_KillCountPlayer1 = 3;
    std::vector<const Raid::Character*> heroes;
    for (const Raid::CharacterPtr& character : shown.m_StageCharacters) {
      if (character->m_IsPlayer) heroes.push_back(character.get());
    }
    // Two heroes are needed, since the draws are told apart by their target alone.
    ASSERT_GE(heroes.size(), 2u);
    // Builds the least a draw needs: its type, who draws and which card. The card id "ultimate" is
    // what sets the ultimate's draw apart from the other.
    const auto draw = [](const Raid::Character& hero, std::string card) {
      Raid::CombatStateSnapshot snapshot;
      snapshot.m_EffectType = CombatEffectType::DRAW;
      snapshot.m_TargetId = hero.m_Id;
      snapshot.m_CardId = std::move(card);
      return snapshot;
    };
    std::vector<Raid::CombatStateSnapshot> draws = {draw(*heroes[0], "ultimate")};
    if (c.otherDraw) draws.push_back(draw(*heroes[1], *ACardOf(*heroes[1]).m_SkillDefId));
    shown.m_CombatStateSnapshots = draws;
    const std::map<std::string, std::string> names = {{heroes[0]->m_Id, "first"}, {heroes[1]->m_Id, "second"}};
    const Timed timed = RunTimed(s, s.playback->EndOfRound());
    std::vector<std::string> order;
    // Journal lines come back in the order written, so this list is the order in which the draws
    // were shown. A target other than the two heroes makes at() throw.
    for (const engine::JournalEntry& line : s.h.GetJournal().Find("fight.skill", "show")) {
      order.push_back(names.at(std::string(line.Field("target"))));
    }
    EXPECT_EQ(order, c.shown) << c.name;
    EXPECT_NEAR(timed.endedAt, c.endedAt, 0.03f) << c.name;
    // The flag must be down again at the end in all cases, also when nothing was animated.
    EXPECT_FALSE(ultimate.m_DrawingUlti) << c.name;
  }
}

TEST(RoundPlayback, ASkippedTurnAppliesItsEffectsAtOnceAfterAPause) {
  PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
  ASSERT_TRUE(s.loaded);
  s.h.SetFrameTime(kFrame);
  const UltimateVisualizationHandler& ultimate =
      PlaybackScene::Required(s.playback->m_UltimateVisualizationHandler.Get());
  Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::PLAY_SKILL);
  const Raid::Character& hero = FirstOf(shown, true);
  const Raid::Character& enemy = FirstOf(shown, false);
  // An ultimate whose turn is skipped shows no banner.
  Raid::SkillPtr skill = ACardOf(hero).ClonePtr();
  skill->m_IsUltimate = true;
  shown.m_SkillToPlay = skill;
  shown.SetActiveCharacter(shown.m_StageCharacters.front());
  shown.m_TurnIsSkipped = true;
  // Gold and the two lives counts all differ, so a value shown in the wrong counter would be
  // noticed.
  shown.m_Gold = 7;
  shown.m_LivesPlayer1 = 2;
  shown.m_LivesPlayer2 = 9;
  const int panelsBefore = s.screen->m_CardPlayedIndex;
  Raid::CombatStateSnapshot hit = TriggeredEffect(CombatEffectType::DAMAGE, "status_effect_0030", enemy);
  hit.m_SourceStatusEffectId.reset();
  shown.m_CombatStateSnapshots = std::vector<Raid::CombatStateSnapshot>{hit};
  const Timed timed = RunTimed(s, s.playback->PlaySkill());
  // The whole turn is one pause of 1.5 s; the effect itself adds no time.
  EXPECT_NEAR(timed.endedAt, 1.5f, 0.025f);
  EXPECT_EQ(s.Lines("fight.skill", "show"), 1u);
  // The view must end on the final health the snapshot carries, which shows that the hit was
  // applied although the turn was skipped.
  EXPECT_EQ(PlaybackScene::Required(s.characters->GetCharacterHandlerById(enemy.m_Id)).m_CurrentHp, hit.m_HealthFinal);
  EXPECT_EQ(s.LastField("fight.raid", "score", "gold"), "7");
  EXPECT_FALSE(ultimate.m_Animating);
  EXPECT_EQ(s.Lines("fight.playback", "banner"), 0u);
  // The lives counters follow, and the turn's card goes.
  const GameplayHUDManager& hud = PlaybackScene::Required(s.screen->m_GameplayHUDManager.Get());
  EXPECT_EQ(PlaybackScene::Required(hud.m_LivesCountPlayer.Get()).Text(), "2");
  EXPECT_EQ(PlaybackScene::Required(hud.m_LivesCountEnemy.Get()).Text(), "9");
  // Exactly one panel was used, and the index noted before the turn is the slot it took, so that
  // slot is the one that must be vanishing.
  ASSERT_EQ(PanelsSince(s, panelsBefore), 1);
  EXPECT_TRUE(
      PlaybackScene::Required(s.screen->m_LastCardPlayed[static_cast<std::size_t>(panelsBefore)].Get()).m_Vanishing);
}

// Two conditions decide: neither side may have 3 kills, and either the round comes before the last
// regular one or the kills are level. So 2 to 1 shows in round 3 but not in round 5, while 2 to 2
// shows even in round 7.
TEST(RoundPlayback, TheSkullSummaryComesBeforeTheLastRoundAndWhenKillsAreLevel) {
  const struct {
    const char* name;
    int round;
    int kills1;
    int kills2;
    bool summary;
  } cases[] = {
      {"2 to 1 before the last regular round", 3, 2, 1, true},
      {"2 to 1 in the last regular round", 5, 2, 1, false},
      {"level in sudden death", 7, 2, 2, true},
      {"a side at 3", 3, 3, 1, false},
      {"level, a side at 3", 7, 3, 3, false},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0004", SimulationType::PVP);
    ASSERT_TRUE(s.loaded) << c.name;
    // The summary's journal line comes without visuals too, so the cases need no animation time.
    s.playback->m_DebugNoVisuals = true;
    // Fixes the last regular round at 5, so that rounds 3, 5 and 7 in the table fall before, on
    // and after it.
    s.game->m_Simulator->m_SimBoard->m_LastRoundPVP = 5;
    Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::END_OF_ROUND);
    shown.m_CurrentRound = c.round;
    shown.m_KillCountPlayer1 = c.kills1;
    shown.m_KillCountPlayer2 = c.kills2;
    ASSERT_GE(s.SecondsToEnd(s.playback->EndOfRound(), 10.0f), 0.0f) << c.name;
    EXPECT_EQ(s.Lines("fight.playback", "skulls"), c.summary ? 1u : 0u) << c.name;
  }
}

// A live match takes the last power in the list. A replay's list already holds later choices, so
// it is read by round: round 3 gives index 3 - 2 = 1, which is power_0002 although power_0003
// follows.
TEST(RoundPlayback, APowerRoundShowsTheOpponentsPowerThenPausesUnlessQuick) {
  const struct {
    const char* name;
    bool quick;
    bool replay;
    std::vector<std::string> powers;  // the opponent's, in order
    const char* chosen;               // none: nothing shown
  } cases[] = {
      {"the last power chosen", false, false, {"power_0001", "power_0002"}, "power_0002"},
      {"a replay's power of its round", false, true, {"power_0001", "power_0002", "power_0003"}, "power_0002"},
      {"no power to show", false, false, {}, "none"},
      {"quick combat", true, false, {"power_0001"}, nullptr},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0004", SimulationType::PVP);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.settings.values[SettingId::QUICK_COMBAT] = c.quick;
    Raid::Simulator& simulator = *s.game->m_Simulator;
    simulator.m_PlayReplay = c.replay;
    simulator.m_SimBoard->m_IdsPowersPlayer2 = c.powers;
    // In a replay the power shown is the one of round - 2.
    s.Show(SimulatorState::PROCESS_CHARACTER_ACTIONS).m_CurrentRound = 3;
    const Timed timed = RunTimed(s, s.playback->EquipNewItems(), {"power"});
    ASSERT_GE(timed.endedAt, 0.0f) << c.name;
    // A null `chosen` expects no line at all, while "none" expects a line that says so, followed
    // by the same pause as a real power.
    if (c.chosen == nullptr) {
      EXPECT_EQ(timed.at.count("power"), 0u) << c.name;
      EXPECT_NEAR(timed.endedAt, 0.0f, 0.015f) << c.name;
      continue;
    }
    EXPECT_EQ(s.LastField("fight.playback", "power", "chosen"), c.chosen) << c.name;
    EXPECT_EQ(s.LastField("fight.playback", "power", "side"), "2") << c.name;
    // One frame less than half a second is accepted, because the time is counted in whole steps.
    EXPECT_GE(timed.endedAt, 0.5f - kFrame) << c.name;
  }
}

// The wait needs both visuals and a side with nobody left standing. Otherwise the turn ends at
// once, even though the view is still in its dying animation in all four cases.
TEST(RoundPlayback, TheTurnThatFellsTheLastEnemyWaitsForItsDeathAtMostFiveSeconds) {
  const struct {
    const char* name;
    bool lastEnemyFell;
    bool visuals;
    float deathEndsAt;  // -1: it never reports its end
    float endedAt;
    std::size_t timeOuts;
  } cases[] = {
      {"an enemy still stands", false, true, 0.5f, 0.0f, 0},
      {"the last enemy's death plays out", true, true, 0.5f, 0.5f, 0},
      {"a death that never ends", true, true, -1.0f, VisualizationManager::kDeathWaitLimit, 1},
      {"without visuals", true, false, -1.0f, 0.0f, 0},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.playback->m_DebugNoVisuals = !c.visuals;
    Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::END_CHARACTER_TURN);
    // The other side has fallen, but for its first enemy when it stands.
    bool first = true;
    for (const Raid::CharacterPtr& character : shown.m_StageCharacters) {
      if (character->m_IsPlayer) continue;
      // Only the first enemy can be left alive, and only in the case where one still stands; the
      // rest are down in every case.
      character->m_IsAlive = first && !c.lastEnemyFell;
      first = false;
    }
    // The first enemy's view plays its death.
    AnimationController& dying = PlaybackScene::Required(
        PlaybackScene::Required(s.characters->GetCharacterHandlerById(FirstOf(shown, false).m_Id))
            .m_AnimationController.Get());
    // The view is put in the middle of a death by hand, so the test alone decides when it
    // finishes.
    dying.m_AnimState = AnimState::DIE;
    dying.m_DyingAnimationHasFinished = false;
    // Raised beforehand so that the check after the turn proves that the turn's end lowered it.
    s.playback->m_VisualizationRunning = true;
    engine::TaskHandle end = engine::StartTask(*s.playback, s.playback->EndCharacterTurn());
    float elapsed = 0.0f;
    // The limit of 10 seconds must stay above kDeathWaitLimit, or the case of the endless death
    // would be cut off before its own timeout.
    while (end.IsRunning() && elapsed < 10.0f) {
      // Set before the step, so the waiting task can see the finished death within that same
      // frame.
      if (c.deathEndsAt >= 0.0f && elapsed >= c.deathEndsAt) dying.m_DyingAnimationHasFinished = true;
      s.h.Step();
      elapsed += kFrame;
    }
    ASSERT_FALSE(end.IsRunning()) << c.name;
    EXPECT_NEAR(elapsed, c.endedAt, 0.025f) << c.name;
    EXPECT_FALSE(s.playback->m_VisualizationRunning) << c.name;
    // Only the death that never ends may be logged as timed out; a death that finishes at 0.5 s
    // must end the wait by itself.
    EXPECT_EQ(s.Lines(GameUtils::kAnimationWaitChannel, "wait timed out"), c.timeOuts) << c.name;
  }
}

}  // namespace

}  // namespace fight
