/*
 * Drives the summary tab through its public calls in a small fight and reads the result back from
 * the labels, sprites and blocks it shows. A case first puts characters and snapshot values into
 * the scene that the fixture supplies, then calls `Setup`, and then the call under test. The order
 * matters, because the blocks are filled from the characters present at `Setup`, and `Refresh`
 * does nothing before it. The read-back helpers turn a row of icons or slots into one short
 * string, so an expectation covers the whole row. The picture cases at the end run a frame and
 * compare screen rectangles.
 */
#include "fight/hud/tab_summary_handler.h"

#include <gtest/gtest.h>

#include "content/defs/enemy_def.h"
#include "content/defs/power_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/core/bounds.h"
#include "engine/testing/the.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/stats_labels.h"
#include "fight/hud/stats_summary_handler.h"
#include "fight/hud/tab_character_hud_handler.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/hud/tab_skill_handler.h"
#include "fight/testing/summary_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "ui/testing/screen_snapshot.h"

namespace fight {

namespace {

using engine::testing::The;
using Type = Raid::SimulationType;

// Expected lines are built from the same translations that the tab shows, so the cases hold in
// whatever language the text is loaded.
std::string R() { return GameUtils::GetTranslation("GAMEPLAY/TID_ROUND_LOG"); }
std::string S() { return GameUtils::GetTranslation("GAMEPLAY/TID_TEXT_STAGE"); }

class SummaryTab : public fight_testing::SummaryFixture {
 protected:
  // The default argument lets the test macro construct the fixture without arguments; a derived
  // fixture passes another type to start from.
  explicit SummaryTab(Type type = Type::RAID_PVE) : SummaryFixture(type) {}

  // Puts changed match data into the running simulator without telling the tab. The new type shows
  // only after the next `Setup` or `Refresh`, so a case calls one of them afterwards.
  void SetType(Type type) {
    auto match = std::make_shared<Raid::MatchData>(*scene.game->m_Simulator->m_MatchData);
    match->m_SimConfig->m_SimulationType = type;
    scene.game->m_Simulator->m_MatchData = match;
  }
  std::string RoundLine() { return The(The(tab->m_RoundAndStage).m_Rounds).Text(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& component) {
    // Reads the object's own flag, not that of its parents, so a block counts as shown even while
    // the tab around it is off. For a plain object handle the overload below is chosen, as a
    // non-template wins over an equally good template.
    return The(component).GetObject().ActiveSelf();
  }
  static bool Shown(const engine::Ref<engine::Object>& object) { return The(object).ActiveSelf(); }
  // Each life icon of a side: 'x' filled, '.' empty.
  std::string Lives(const std::vector<engine::Ref<engine::Image>>& icons) {
    // Any sprite but the filled one gives a dot, so two lives of three read "xx.".
    std::string lives;
    for (const engine::Ref<engine::Image>& icon : icons)
      lives += The(icon).GetSprite() == tab->m_FilledLive ? 'x' : '.';
    return lives;
  }
  // The item shown in each PvE slot of a block ("-" when empty), then the
  // PvP slot's.
  static std::string Items(const engine::Ref<StatsSummaryHandler>& block) {
    // Each PvE slot adds its id and a space, so three empty slots and an empty PvP slot read "- -
    // - | -".
    const TabCharacterHUDHandler& hud = The(The(block).m_CharacterHUD);
    std::string items;
    for (const engine::Ref<TabItemHandler>& slot : hud.m_ItemsPVE) items += Item(The(slot)) + " ";
    return items + "| " + Item(The(hud.m_ItemPVP));
  }
  static std::string Item(const TabItemHandler& slot) {
    return slot.GetPowerDef() != nullptr ? slot.GetPowerDef()->m_Id : "-";
  }
};

// Round 3 is shown as it is, while stage 0 is shown as 1: the snapshot counts stages from zero.
// Training is the odd one, as its set-up writes both lines and its refresh leaves only the stage.
TEST_F(SummaryTab, TheRoundLineFollowsTheShownSnapshotAndTheMatchType) {
  const struct {
    Type type;
    bool refresh;
    std::string line;
  } cases[] = {
      {Type::RAID_PVE, false, R() + " 3\n" + S() + " 1"},
      {Type::RAID_PVE, true, R() + " 3\n" + S() + " 1"},
      {Type::TRAINING, false, R() + " 3\n" + S() + " 1"},
      {Type::TRAINING, true, S() + " 1"},
      {Type::PVP, false, R() + " 3"},
      {Type::SANDBOX, true, R() + " 3"},
  };
  snapshot->m_CurrentRound = 3;
  snapshot->m_CurrentStage = 0;
  for (const auto& c : cases) {
    SetType(c.type);
    tab->Setup();
    if (c.refresh) tab->Refresh();
    EXPECT_EQ(RoundLine(), c.line) << static_cast<int>(c.type) << " refresh " << c.refresh;
  }
}

TEST_F(SummaryTab, ARefreshBeforeTheSetUpDoesNothing) {
  // A round is set so that a refresh which went ahead would have something to write.
  snapshot->m_CurrentRound = 4;
  tab->Refresh();
  EXPECT_EQ(RoundLine(), "");
}

TEST_F(SummaryTab, BlocksFollowTheSidesAndBeyondThemAreHidden) {
  Ally("a1");
  Ally("a2", "hero_0002_variant_01");
  Foe("e1", "enemy_0001");
  tab->Setup();
  EXPECT_TRUE(Shown(tab->m_SummaryP1[0]));
  EXPECT_TRUE(Shown(tab->m_SummaryP1[1]));
  EXPECT_FALSE(Shown(tab->m_SummaryP1[2]));
  EXPECT_EQ(The(tab->m_SummaryP1[1]).m_Id, "a2");
  EXPECT_TRUE(Shown(tab->m_SummaryP2[0]));
  EXPECT_FALSE(Shown(tab->m_SummaryP2[1]));
  EXPECT_FALSE(Shown(tab->m_Player2)) << "no opponent's header against the environment";
  EXPECT_TRUE(Shown(tab->m_EnemyTab));
  EXPECT_FALSE(Shown(tab->m_BossTab));
}

TEST_F(SummaryTab, BetweenStagesTheEnemyBlocksShowTheNextStage) {
  Ally("a1");
  // No enemy of the running stage is added, so the blocks can only be filled from the next stage's
  // characters, in the order they were added.
  NextStage("n1", "enemy_0002");
  NextStage("n2", "enemy_0003");
  tab->Setup();
  EXPECT_EQ(The(tab->m_SummaryP2[0]).m_Id, "n1");
  EXPECT_EQ(The(tab->m_SummaryP2[1]).m_Id, "n2");
  EXPECT_FALSE(Shown(tab->m_SummaryP2[2]));
}

TEST_F(SummaryTab, ABossReplacesTheEnemyBlocksAndTheRefreshNamesIt) {
  Ally("a1");
  // The minion is added first to separate two choices: a boss anywhere on the side switches to the
  // boss tab, while the block and the name are taken from the first enemy.
  Foe("minion", "enemy_0001");
  Foe("boss", "enemy_0010");
  tab->Setup();
  EXPECT_TRUE(Shown(tab->m_BossTab));
  EXPECT_FALSE(Shown(tab->m_EnemyTab));
  EXPECT_EQ(The(tab->m_BossStats).m_Id, "minion") << "the boss block shows the first enemy";
  tab->Refresh();
  EXPECT_TRUE(Shown(tab->m_BossTab));
  const std::string name = GameUtils::GetTranslation(GameUtils::GameData().GetEnemyById("enemy_0001").m_NameTID);
  EXPECT_EQ(The(tab->m_BossName).Text(), name);
}

TEST_F(SummaryTab, TheLivesAndKillsAreTheLocalSides) {
  const struct {
    bool player2;
    std::string ownLives, otherLives, ownKills, otherKills;
  } cases[] = {
      {false, "xx.", "...", "1", "4"},
      {true, "...", "xx.", "4", "1"},
  };
  // The four values differ, so a swap of sides or of lives and kills shows up. As player 1 the own
  // side reads 2 lives and 1 kill; as player 2 the same snapshot gives 0 lives and 4 kills.
  snapshot->m_LivesPlayer1 = 2;
  snapshot->m_LivesPlayer2 = 0;
  snapshot->m_KillCountPlayer1 = 1;
  snapshot->m_KillCountPlayer2 = 4;
  for (const auto& c : cases) {
    // The switch is not undone within the loop, so the player 2 case has to come last.
    if (c.player2) PlayAsPlayer2();
    tab->UpdatePlayerLivesAndKillCounters(*snapshot);
    EXPECT_EQ(Lives(tab->m_PlayerLives), c.ownLives) << c.player2;
    EXPECT_EQ(Lives(tab->m_EnemyLives), c.otherLives) << c.player2;
    EXPECT_EQ(The(tab->m_PlayerKills).Text(), c.ownKills) << c.player2;
    EXPECT_EQ(The(tab->m_EnemyKills).Text(), c.otherKills) << c.player2;
  }
}

TEST_F(SummaryTab, LivesShowAgainstTheEnvironmentAndKillsBetweenPlayers) {
  tab->Setup();
  tab->Refresh();
  EXPECT_TRUE(Shown(tab->m_ContainerPlayerLives));
  EXPECT_FALSE(Shown(tab->m_ContainerEnemyLives));
  EXPECT_FALSE(Shown(tab->m_ContainerPlayerKills));
  // Only a refresh follows, with no second set-up: the containers follow the match type found at
  // each refresh.
  SetType(Type::PVP);
  tab->Refresh();
  EXPECT_FALSE(Shown(tab->m_ContainerPlayerLives));
  EXPECT_TRUE(Shown(tab->m_ContainerPlayerKills));
  EXPECT_TRUE(Shown(tab->m_ContainerEnemyKills));
}

TEST_F(SummaryTab, TheSpeedTokenChangesOnAnotherPriorityOrWhenForced) {
  // The steps run on one tab and build on each other: each row starts from the priority and sprite
  // the row before it left.
  const struct {
    bool priority, force;
    const char* sprite;
  } steps[] = {
      // The first update shows the opponent's token though priority did not change.
      {false, false, "second"}, {false, true, "second"},  {true, false, "first"},
      {true, false, "first"},   {false, false, "second"},
  };
  for (const auto& step : steps) {
    tab->UpdateSpeedToken(step.priority, step.force);
    const engine::SpritePtr& shown = The(tab->m_SpeedToken).GetSprite();
    // Null is tested first, so an empty token cannot pass for one of the two sprites should either
    // of them be unset.
    const std::string name = shown == nullptr                   ? "none"
                             : shown == tab->m_SpeedTokenFirst  ? "first"
                             : shown == tab->m_SpeedTokenSecond ? "second"
                                                                : "other";
    EXPECT_EQ(name, step.sprite) << step.priority << step.force;
  }
}

TEST_F(SummaryTab, OnlyTheTrainingRaidWithoutTabSetsTheIgnoreFlag) {
  // The order of the rows matters. The second lowers the flag the first raised, so the third shows
  // that this raid's id does not raise it outside training.
  const struct {
    Type type;
    const char* raid;
    bool ignored;
  } cases[] = {
      {Type::TRAINING, RaidUIManager::kRaidWithoutTab, true},
      {Type::TRAINING, "raid_0001", false},
      {Type::RAID_PVE, RaidUIManager::kRaidWithoutTab, false},  // left as the last training set it
  };
  for (const auto& c : cases) {
    SetType(c.type);
    scene.game->m_RaidDef = &GameUtils::GameData().GetRaidById(c.raid);
    tab->Setup();
    EXPECT_EQ(scene.raidUi->m_IgnoreTab, c.ignored) << c.raid << " " << static_cast<int>(c.type);
  }
}

TEST_F(SummaryTab, APowerGoesToTheTargetedCharactersFirstEmptySlot) {
  Ally("a1");
  Ally("a2", "hero_0002_variant_01");
  tab->Setup();
  // The target is named by the hero's id, which finds the ally playing a variant of it. Powers 1
  // to 3 fill the three slots, the third even though it is called for the other side; 4 and 5 find
  // no slot left, and the last call names a hero nobody plays.
  tab->SetPower("power_0001", "hero_0002", true);
  tab->SetPower("power_0002", "hero_0002", true);
  tab->SetPower("power_0003", "hero_0002", false);
  tab->SetPower("power_0004", "hero_0002", true);
  tab->SetPower("power_0005", "hero_0002", true);
  tab->SetPower("power_0005", "hero_0009", true);
  EXPECT_EQ(Items(tab->m_SummaryP1[0]), "- - - | -");
  EXPECT_EQ(Items(tab->m_SummaryP1[1]), "power_0001 power_0002 power_0003 | -")
      << "against the environment every power is the own side's; a fourth is dropped";
}

class SummaryTabPvp : public SummaryTab {
 protected:
  SummaryTabPvp() : SummaryTab(Type::PVP) {}
};

TEST_F(SummaryTabPvp, APowerGoesToThePvpSlotOfTheNamedSide) {
  Ally("a1");
  // Both sides play the same hero, so only the side flag can decide which block gets the power.
  Foe("f1", "hero_0001_variant_01", true);
  tab->Setup();
  tab->SetPower("power_0001", "hero_0001", false);
  EXPECT_EQ(Items(tab->m_SummaryP2[0]), "- - - | power_0001");
  EXPECT_EQ(Items(tab->m_SummaryP1[0]), "- - - | -");
  tab->SetPower("power_0002", "hero_0001", true);
  EXPECT_EQ(Items(tab->m_SummaryP1[0]), "- - - | power_0002");
}

TEST_F(SummaryTabPvp, AnOpponentsSkillsShowAsTheyArePlayed) {
  Ally("a1");
  CharacterHandler& foe = Foe("f1", "hero_0001_variant_01", true);
  // The skills are given before the set-up, so the empty slots checked after it show that they are
  // held back and not merely absent.
  Sim(foe).m_Skills = {Skill("skill_0001"), Skill("skill_0002")};
  tab->Setup();
  const StatsSummaryHandler& block = The(tab->m_SummaryP2[0]);
  const auto shown = [&] {
    std::string ids;
    for (const engine::Ref<TabSkillHandler>& slot : block.m_Skills) {
      const SkillDef* def = The(slot).m_SkillDef;
      ids += (def != nullptr ? def->m_Id : "-") + " ";
    }
    return ids;
  };
  EXPECT_EQ(shown(), "- - - - - ");
  // The second of the foe's skills is played first and lands in the first slot: slots fill in the
  // order of discovery, not in the order of the foe's list.
  tab->SkillUsed(Sim(foe).m_Skills[1], "f1");
  tab->SkillUsed(Sim(foe).m_Skills[1], "f1");
  tab->SkillUsed(Sim(foe).m_Skills[0], "someone else");
  // A copy of a skill not yet revealed, differing only in the ultimate flag, so that flag alone
  // keeps it out and the foe's own skill stays unchanged.
  auto ultimate = std::make_shared<Raid::Skill>(*Sim(foe).m_Skills[0]);
  ultimate->m_IsUltimate = true;
  tab->SkillUsed(ultimate, "f1");
  EXPECT_EQ(shown(), "skill_0002 - - - - ") << "once, by the acting enemy, no ultimate";
  tab->Setup();
  EXPECT_EQ(shown(), "skill_0002 - - - - ") << "a second set-up keeps what was discovered";
}

TEST_F(SummaryTab, AgainstTheEnvironmentAPlayedSkillRevealsNothingNew) {
  Ally("a1");
  CharacterHandler& foe = Foe("e1", "enemy_0002");
  Sim(foe).m_Skills = {Skill("skill_0029")};
  tab->Setup();
  const TabSkillHandler& second = The(The(tab->m_SummaryP2[0]).m_Skills[1]);
  // The played skill is not among the enemy's own, so revealing it would need a further slot; the
  // second one must stay empty.
  tab->SkillUsed(Skill("skill_0030"), "e1");
  EXPECT_EQ(second.m_SkillDef, nullptr);
}

// The tab as a player reads it: in every shown block the portrait stands
// clear of the item slots and statuses below it and of the level beside it,
// and the item row keeps off the skills and statuses.
class SummaryTabPicture : public SummaryTab {
 protected:
  // The argument is added to the test's name for the snapshot, so a test that checks several
  // pictures can keep them apart.
  void Check(const std::string& picture) {
    constexpr float kGap = 3.0f;
    tab->Setup();
    tab->Refresh();
    tab->GetObject().SetActive(true);
    // The frame runs after the tab is filled and switched on, so the rectangles read below belong
    // to the layout as shown.
    h.Step();
    ui_testing::WriteScreenSnapshot(e, ui_testing::CurrentTestName() + picture);
    std::vector<const StatsSummaryHandler*> blocks;
    for (const auto* side : {&tab->m_SummaryP1, &tab->m_SummaryP2}) {
      for (const engine::Ref<StatsSummaryHandler>& block : *side) {
        if (The(block).GetObject().ActiveInTree()) blocks.push_back(&The(block));
      }
    }
    // Both pictures have two allies and one enemy. Stopping here on another count keeps the loop
    // below from passing with blocks unmeasured.
    ASSERT_EQ(blocks.size(), 3u);
    std::size_t itemRows = 0;
    for (const StatsSummaryHandler* block : blocks) {
      const engine::Object& root = block->GetObject();
      const engine::Rect portrait =
          The(The(root.FindChild("CharacterTab/Portrait")).Get<engine::RectNode>()).ScreenRect();
      for (const char* part :
           {"CharacterTab/ItemsPve", "CharacterTab/ItemsPvp", "HeroLevel", "CharacterTab/Status0/Icon"}) {
        const engine::Object& object = The(root.FindChild(part));
        // A part that is not shown is skipped, so the item rows actually measured are counted for
        // the check at the end.
        if (!object.ActiveInTree()) continue;
        const bool items = std::string(part).starts_with("CharacterTab/Items");
        itemRows += items;
        const engine::Rect rect = The(object.Get<engine::RectNode>()).ScreenRect();
        // Clear by a few pixels, not edge to edge.
        const engine::Rect margin{rect.x - kGap, rect.y - kGap, rect.width + 2.0f * kGap, rect.height + 2.0f * kGap};
        EXPECT_FALSE(margin.Overlaps(portrait)) << root.Name() << " " << part;
        // The item row keeps off the skills beside it and the statuses.
        if (!items) continue;
        // These are measured whether shown or not, so the item row also keeps off the room of a
        // status that is still empty.
        for (const char* other : {"Skills", "CharacterTab/Status3"}) {
          const engine::Rect next = The(The(root.FindChild(other)).Get<engine::RectNode>()).ScreenRect();
          EXPECT_FALSE(margin.Overlaps(next)) << root.Name() << " " << part << " " << other;
        }
      }
    }
    // One row for each of the two allies; without this the overlap checks could pass because every
    // row was hidden.
    EXPECT_GE(itemRows, 2u) << "the allies' item rows were looked at";
  }
};

TEST_F(SummaryTabPicture, TwoAlliesAndAnEnemyOfTheEnvironment) {
  Ally("a1");
  Ally("a2", "hero_0002_variant_01");
  Foe("e1", "enemy_0001");
  Check("");
}

class SummaryTabPicturePvp : public SummaryTabPicture {
 protected:
  // The base fixtures are complete when this body runs, so the match data can be replaced here,
  // before the test adds characters and `Check` sets the tab up.
  SummaryTabPicturePvp() { SetType(Type::PVP); }
};

TEST_F(SummaryTabPicturePvp, TwoAlliesAndAnOpposingHero) {
  Ally("a1");
  Ally("a2", "hero_0002_variant_01");
  Foe("e1", "hero_0003_variant_01", true);
  Check("");
}

}  // namespace

}  // namespace fight
