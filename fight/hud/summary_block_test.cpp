// The summary tab's character block and its parts: the character tab with
// its bars, status icons and item slots, the skill slots, the perk slots
// and the stat and player labels.
#include <gtest/gtest.h>

#include "content/defs/power_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/stats_labels.h"
#include "fight/hud/stats_summary_handler.h"
#include "fight/hud/status_effect_handler.h"
#include "fight/hud/tab_character_hud_handler.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/hud/tab_skill_handler.h"
#include "fight/testing/recording_perk_views.h"
#include "fight/testing/summary_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/perk.h"
#include "sim/records/player_info.h"
#include "sim/records/shared_constants.h"
#include "ui/tooltips/tooltip_handler.h"

namespace fight {

namespace {

using engine::testing::The;
using Kind = Raid::CharacterStatType;

// The helpers address the blocks of the tab's first side, by default its first block. Tests go
// through the whole tab with Setup or drive one block directly.
class SummaryBlock : public fight_testing::SummaryFixture {
 protected:
  StatsSummaryHandler& Block(std::size_t k = 0) { return The(tab->m_SummaryP1[k]); }
  TabCharacterHUDHandler& CharacterTab(std::size_t k = 0) { return The(Block(k).m_CharacterHUD); }
  // The skill definition in each slot ("-" for none), a "~" after a greyed one.
  std::string Skills(std::size_t k = 0) {
    std::string ids;
    for (const engine::Ref<TabSkillHandler>& ref : Block(k).m_Skills) {
      const TabSkillHandler& slot = The(ref);
      ids += slot.m_SkillDef != nullptr ? slot.m_SkillDef->m_Id : "-";
      // A slot counts as greyed when its sprite has any material at all; which material it is does
      // not matter here.
      if (The(slot.m_Sprite).Material() != nullptr) ids += "~";
      ids += " ";
    }
    return ids;
  }
  // What each perk slot was told, one slot per entry.
  std::vector<std::string> PerkCalls(std::size_t k = 0) {
    std::vector<std::string> calls;
    for (const engine::Ref<engine::Object>& holder : Block(k).m_PerkSlots) {
      const auto* slot = The(holder).GetInChildren<fight_testing::RecordingPerkSlot>(true);
      std::string joined;
      // The conditional yields a temporary vector, which the range-for keeps alive for the loop. A
      // holder without a recording slot adds an empty entry, so positions still match the slots.
      for (const std::string& call : slot != nullptr ? slot->calls : std::vector<std::string>{}) joined += call + ";";
      calls.push_back(joined);
    }
    return calls;
  }
  // A press on a control of the shown tab.
  void Press(const engine::Object& control) {
    tab->GetObject().SetActive(true);
    h.Step();
    h.Tap(control);
    h.Step();
  }
  static std::string Rarity(Raid::RarityType rarity) { return std::to_string(static_cast<int>(rarity)); }
};

TEST_F(SummaryBlock, SkillSlotsShowTheFirstSkillsAndKeepTheirMarksOverASecondSetUp) {
  CharacterHandler& hero = Ally("a1");
  // Six skills for five slots, so the last one has no place until the list gets shorter.
  Sim(hero).m_Skills = {Skill("skill_0001"), Skill("skill_0002"), Skill("skill_0003"),
                        Skill("skill_0004"), Skill("skill_0013"), Skill("skill_0071")};
  tab->Setup();
  EXPECT_EQ(Skills(), "skill_0001 skill_0002 skill_0003 skill_0004 skill_0013 ");

  // A null grey material would make a greyed slot look like a plain one to Skills(), and the marks
  // below could not be seen.
  ASSERT_NE(persistentUi.grey, nullptr);
  tab->SetSkillDiscardStatus(*Sim(hero).m_Skills[2], "a1", true);
  tab->SetSkillDiscardStatus(*Sim(hero).m_Skills[5], "a1", true);  // not shown: nothing
  // The first skill is shown, but the id belongs to no character here, so its slot must stay
  // plain.
  tab->SetSkillDiscardStatus(*Sim(hero).m_Skills[0], "another", true);
  EXPECT_EQ(Skills(), "skill_0001 skill_0002 skill_0003~ skill_0004 skill_0013 ");

  // The list now starts with skill_0002 and has five entries. The slots ignore this until a reset,
  // while the changed attack has to come through at once.
  Sim(hero).m_Skills.erase(Sim(hero).m_Skills.begin());
  hero.m_ExtraStats.m_Attack = 7;
  tab->Setup();
  EXPECT_EQ(Skills(), "skill_0001 skill_0002 skill_0003~ skill_0004 skill_0013 ") << "kept without a reset";
  EXPECT_EQ(The(The(Block().m_Stats[0]).m_number).Text(), StatHandler::Text(Kind::ATTACK, 7, 12))
      << "while the stats follow the view";

  // After the erase, index 1 is skill_0003, the skill greyed above. The slot is found by the
  // skill, not by its position in the list.
  tab->SetSkillDiscardStatus(*Sim(hero).m_Skills[1], "a1", false);
  EXPECT_EQ(Skills(), "skill_0001 skill_0002 skill_0003 skill_0004 skill_0013 ") << "restored";

  // Only now does the set-up read the shortened list, and skill_0071 gets the fifth slot.
  tab->ResetData();
  tab->Setup();
  EXPECT_EQ(Skills(), "skill_0002 skill_0003 skill_0004 skill_0013 skill_0071 ") << "rebuilt after a reset";
}

TEST_F(SummaryBlock, DiscoveringFillsTheFirstFreeSlotOnce) {
  CharacterHandler& foe = Foe("f1", "hero_0001_variant_01", true);
  StatsSummaryHandler& block = Block();
  // A block takes any character, so the opponent is put into one of the first side's blocks.
  // Without skills all five slots start empty.
  block.SetUp(foe, 1, false, false);
  EXPECT_EQ(Skills(), "- - - - - ");
  // The repeated skill_0003 takes no second slot, so four calls fill three.
  for (const char* id : {"skill_0003", "skill_0001", "skill_0003", "skill_0004"}) block.DiscoverSkill(Skill(id), foe);
  EXPECT_EQ(Skills(), "skill_0003 skill_0001 skill_0004 - - ");
  // Two slots are left: skill_0009 and skill_0010 take them and skill_0013 is dropped without
  // disturbing the others.
  for (const char* id : {"skill_0009", "skill_0010", "skill_0013"}) block.DiscoverSkill(Skill(id), foe);
  EXPECT_EQ(Skills(), "skill_0003 skill_0001 skill_0004 skill_0009 skill_0010 ") << "a sixth finds no slot";
  // A null skill is ignored.
  block.DiscoverSkill(nullptr, foe);
  EXPECT_EQ(Skills(), "skill_0003 skill_0001 skill_0004 skill_0009 skill_0010 ");
}

TEST_F(SummaryBlock, PressingASkillSlotOpensItsDetailsUnlessItIsEmpty) {
  CharacterHandler& hero = Ally("a1");
  // With a single skill the second slot is empty, which gives one slot of each kind to press.
  Sim(hero).m_Skills = {Skill("skill_0001")};
  tab->Setup();
  Press(The(Block().m_Skills[1]).GetObject());
  EXPECT_EQ(popups.Take(), std::vector<std::string>{});
  Press(The(Block().m_Skills[0]).GetObject());
  const std::vector<std::string> shown = popups.Take();
  ASSERT_EQ(shown.size(), 1u);
  // Only the start of the popup's text is compared; what follows the caster's values is left open.
  EXPECT_EQ(shown[0].rfind("skill skill_0001 caster=12/10", 0), 0u) << shown[0];
}

TEST_F(SummaryBlock, PerkSlotsFollowTheHeroesLevelAndPerks) {
  using Rarities = Raid::SharedConstants::Game;
  const auto perk = [](const char* id) {
    Raid::Perk p;
    p.m_Id = id;
    return std::optional<Raid::Perk>(p);
  };
  const auto rarity = [](int level, std::size_t slot) {
    // Levels count from 1 and rows from 0, so level 3 reads row 2.
    return Rarity(Rarities::PerkSlotRaritiesByLevel[static_cast<std::size_t>(level - 1)][slot]);
  };
  const struct {
    const char* name;
    int level;
    std::vector<std::optional<Raid::Perk>> perks;
    std::vector<std::string> calls;
    std::size_t errors;
  } cases[] = {
      {"no perk array: all locked", 9, {}, {"locked 1;", "locked 3;", "locked 8;"}, 0},
      {"level 3",
       3,
       {perk("perk_0001"), std::nullopt},
       {"setup perk_0001 " + rarity(3, 0) + ";", "empty " + rarity(3, 1) + ";", "locked 8;"},
       0},
      {"an empty id is an open slot",
       8,
       {perk(""), perk("perk_0002"), perk("perk_0003")},
       {"empty " + rarity(8, 0) + ";", "setup perk_0002 " + rarity(8, 1) + ";",
        "setup perk_0003 " + rarity(8, 2) + ";"},
       0},
      {"a level above the table shows its last row",
       14,
       {perk("perk_0001")},
       {"setup perk_0001 " + rarity(10, 0) + ";", "empty " + rarity(10, 1) + ";", "empty " + rarity(10, 2) + ";"},
       1},
  };
  for (const auto& c : cases) {
    CharacterHandler& hero = Ally(std::string("h") + std::to_string(c.level));
    Sim(hero).m_Level = c.level;
    Sim(hero).m_Perks = c.perks;
    StatsSummaryHandler& block = Block();
    // The block is reused for every hero, so what the previous one left has to go before the next
    // set-up.
    block.ResetData();
    for (const engine::Ref<engine::Object>& holder : block.m_PerkSlots) {
      // Cleared after the reset, so that the lists hold only what the set-up below tells the
      // slots.
      if (auto* slot = The(holder).GetInChildren<fight_testing::RecordingPerkSlot>(true)) slot->calls.clear();
    }
    MarkErrors();
    block.SetUp(hero, 1, true, true);
    EXPECT_EQ(PerkCalls(), c.calls) << c.name;
    EXPECT_EQ(Errors().size(), c.errors) << c.name;
    // The label shows the hero's real level, 14 in the last case, even though the rarities come
    // from row 10.
    EXPECT_EQ(The(block.m_HeroLevelText).Text(), std::to_string(c.level)) << c.name;
  }
}

TEST_F(SummaryBlock, ANonHeroHidesTheHeroPartsByItsKindOfSetUp) {
  CharacterHandler& foe = Foe("e1", "enemy_0002");
  StatsSummaryHandler& asAlly = Block(0);
  StatsSummaryHandler& asEnemy = Block(1);
  // Same character, two entry points: SetUp hides the level text and leaves its container,
  // SetUpEnemy hides the container and leaves the text. The ultimate card and the perk slots are
  // hidden by both.
  asAlly.SetUp(foe, 1, true, true);
  asEnemy.SetUpEnemy(foe);
  EXPECT_FALSE(The(asAlly.m_HeroLevelText).GetObject().ActiveSelf());
  EXPECT_TRUE(The(asAlly.m_ContainerHeroLevel).ActiveSelf());
  EXPECT_TRUE(The(asEnemy.m_HeroLevelText).GetObject().ActiveSelf());
  EXPECT_FALSE(The(asEnemy.m_ContainerHeroLevel).ActiveSelf());
  for (const StatsSummaryHandler* block : {&asAlly, &asEnemy}) {
    EXPECT_FALSE(The(block->m_UltimateContainer).GetObject().ActiveSelf());
    for (const engine::Ref<engine::Object>& slot : block->m_PerkSlots) EXPECT_FALSE(The(slot).ActiveSelf());
  }
}

TEST_F(SummaryBlock, TheHealthBarsColourAndTheShieldFollowTheView) {
  // Exactly half is still yellow and 51 of 100 is green; where red ends between 10 and 50 is not
  // fixed here. Health outside the range is clamped for display, -7 to 0 and 140 to 100, and a
  // maximum of 0 gives an empty red bar. A shield of 50 against 100 health fills 0.5 of its bar.
  const struct {
    int current, maximum, shield;
    const char* bar;
    std::string text;
    bool shieldShown;
    float shieldValue;
  } cases[] = {
      {10, 100, 0, "red", "10", false, 0.0f},     {50, 100, 50, "yellow", "50", true, 0.5f},
      {51, 100, 0, "green", "51", false, 0.0f},   {-7, 100, 0, "red", "0", false, 0.0f},
      {140, 100, 0, "green", "100", false, 0.0f}, {0, 0, 0, "red", "0", false, 0.0f},
  };
  CharacterHandler& hero = Ally("a1");
  TabCharacterHUDHandler& hud = CharacterTab();
  for (const auto& c : cases) {
    hero.m_CurrentHp = c.current;
    hero.m_MaxHealth = c.maximum;
    hero.m_CurrentShield = c.shield;
    hud.UpdateHUD(hero);
    const engine::SpritePtr& fill = The(hud.m_HealthBarImage).GetSprite();
    // The sprite on the bar is compared with the handler's own three, so the test needs no picture
    // names.
    const std::string bar = fill == hud.m_HealthBarRedSprite      ? "red"
                            : fill == hud.m_HealthBarYellowSprite ? "yellow"
                            : fill == hud.m_HealthBarGreenSprite  ? "green"
                                                                  : "other";
    EXPECT_EQ(bar, c.bar) << c.current << "/" << c.maximum;
    // The "<" that opens the following markup is part of the comparison; without it an expected
    // "10" would also accept "100".
    EXPECT_EQ(The(hud.m_HealthValue).Text().substr(0, c.text.size() + 1), c.text + "<") << c.current;
    EXPECT_EQ(The(hud.m_ContainerShield).ActiveSelf(), c.shieldShown) << c.shield;
    if (c.shieldShown) {
      EXPECT_FLOAT_EQ(The(hud.m_ShieldBar).Value(), c.shieldValue);
    }
  }
}

TEST_F(SummaryBlock, OnlyTheFirstFourStatusIconsAreCopied) {
  const char* ids[] = {"status_effect_0030", "status_effect_0016", "status_effect_0006",
                       "status_effect_0002", "status_effect_0037", "status_effect_0029"};
  std::vector<StatusEffectHandler*> icons;
  for (const char* id : ids) {
    // These icons have no image, frame or label, so setting a status on them just stores its
    // values, which is all the copying needs.
    auto& icon = e.CreateObject(id).Add<StatusEffectHandler>();
    icon.SetStatusEffect(true, &GameUtils::GameData().GetStatusEffectById(id), Raid::Expiration::NEVER, false, false,
                         1.0f, "a1", false);
    icons.push_back(&icon);
  }
  TabCharacterHUDHandler& hud = CharacterTab();
  const auto shown = [&] {
    std::vector<std::string> shownIds;
    for (const engine::Ref<StatusEffectHandler>& icon : hud.m_StatusEffects) {
      shownIds.push_back(The(icon).m_StatusEffectDef != nullptr ? The(icon).m_StatusEffectDef->m_Id : "-");
    }
    return shownIds;
  };
  hud.UpdateStatus(icons);
  EXPECT_EQ(shown(), (std::vector<std::string>{ids[0], ids[1], ids[2], ids[3]}));
  // A shorter list blanks the slots it does not reach instead of leaving the earlier statuses
  // there.
  hud.UpdateStatus({icons[4]});
  EXPECT_EQ(shown(), (std::vector<std::string>{ids[4], "-", "-", "-"}));
}

TEST_F(SummaryBlock, ItemSlotsFrameByKindAndOpenTheirDetails) {
  scene.game->m_Simulator->m_SimBoard = std::make_shared<Raid::SimBoard>();
  // Set before the tab's set-up, since the blank slots take their frame from it.
  scene.game->m_Simulator->m_SimBoard->m_PowerModificationType = Raid::ModificationType::MECH;
  Ally("a1");
  tab->Setup();
  TabCharacterHUDHandler& hud = CharacterTab();
  TabItemHandler& first = The(hud.m_ItemsPVE[0]);
  EXPECT_EQ(The(first.m_FrameImage).GetSprite(), first.m_MechFrameSprite) << "a blank slot takes the board's kind";
  EXPECT_EQ(The(first.m_ItemImage).GetSprite(), first.m_UnusedItemSprite);
  Press(first.GetObject());
  EXPECT_EQ(popups.Take(), std::vector<std::string>{}) << "an empty slot opens nothing";

  const struct {
    const char* power;
    // A pointer to member, so that each row can name the frame its power should get and the check
    // can read it from whichever slot is filled.
    engine::SpritePtr TabItemHandler::*frame;
  } kinds[] = {
      {"power_0001", &TabItemHandler::m_BaseFrameSprite},
      {"power_0002", &TabItemHandler::m_MechFrameSprite},
      {"power_0003", &TabItemHandler::m_SpiritFrameSprite},
  };
  for (std::size_t k = 0; k < std::size(kinds); ++k) {
    // Each call goes to the next free slot: the k-th power is expected in slot k.
    hud.AddItem(kinds[k].power, false);
    TabItemHandler& slot = The(hud.m_ItemsPVE[k]);
    EXPECT_EQ(The(slot.m_FrameImage).GetSprite(), slot.*kinds[k].frame) << kinds[k].power;
  }
  Press(The(hud.m_ItemsPVE[2]).GetObject());
  EXPECT_EQ(popups.Take(), std::vector<std::string>{"item power_0003 elo=0"});

  MarkErrors();
  TabItemHandler& pvp = The(hud.m_ItemPVP);
  // Given to the separate PvP slot, which is still blank, so that IsEmpty tells whether the failed
  // lookup changed anything.
  pvp.SetItem("power_9999");
  EXPECT_TRUE(pvp.IsEmpty()) << "an unknown power leaves the slot";
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(SummaryBlock, AnItemSlotsCardTooltipHoldsItsItemAndIsOffWhileTheSlotIsBlank) {
  scene.game->m_Simulator->m_SimBoard = std::make_shared<Raid::SimBoard>();
  Ally("a1");
  tab->Setup();
  TabCharacterHUDHandler& hud = CharacterTab();
  // Both kinds of slot run through the same life: blank, filled, refilled, blank again.
  for (TabItemHandler* slot : {&The(hud.m_ItemPVP), &The(hud.m_ItemsPVE[0])}) {
    const ui::TooltipHandler& tooltip = The(slot->m_ItemTooltip);
    EXPECT_FALSE(tooltip.Enabled()) << "a blank slot shows no card";
    slot->SetItem("power_0002");
    EXPECT_TRUE(tooltip.Enabled());
    ASSERT_NE(tooltip.m_PowerDef, nullptr);
    EXPECT_EQ(tooltip.m_PowerDef->m_Id, "power_0002");
    EXPECT_TRUE(tooltip.m_CanShow);
    // Set over the first item with no blanking in between.
    slot->SetItem("power_0003");
    EXPECT_EQ(tooltip.m_PowerDef->m_Id, "power_0003") << "a replaced item's card follows it";
    slot->SetBlank(Raid::ModificationType::NONE);
    EXPECT_FALSE(tooltip.Enabled()) << "an emptied slot no longer shows the item it held";
  }
}

TEST(StatLabel, ReadsTheChangeOrTheTotalByKind) {
  // Attack and healing show the change alone: 15 on a base of 12 reads 15%. The other kinds show
  // the total, 150 - 20 = 130% and 1000 + 50 = 1050, with no percent sign for health. The colour
  // follows the sign of the change, not the total, and a change of 0 leaves the text plain.
  const struct {
    Kind kind;
    int change, base;
    const char* text;
  } cases[] = {
      {Kind::ATTACK, 0, 12, "0%"},
      {Kind::ATTACK, 15, 12, "<color=#00FF00>15%</color>"},
      {Kind::HEALING, -5, 10, "<color=#FFA2A2>-5%</color>"},
      {Kind::CRIT_DAMAGE, -20, 150, "<color=#FFA2A2>130%</color>"},
      {Kind::CRIT_CHANCE, 0, 5, "5%"},
      {Kind::HEALTH, 50, 1000, "<color=#00FF00>1050</color>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatHandler::Text(c.kind, c.change, c.base), c.text) << static_cast<int>(c.kind) << " " << c.change;
  }
}

TEST_F(SummaryBlock, APlayersHeaderEndsItsTrophiesWithTheEventsSpriteInATournament) {
  Raid::PlayerInfo info;
  info.m_Id = "p1";
  info.m_Username = "Ada";
  info.m_ELO = 1234;
  info.m_Level = 17;
  StatsPlayerHandler& header = The(tab->m_Player1);
  // The same header is set up twice, so the second pass also shows that the trophies text is
  // rewritten.
  for (const bool tournament : {false, true}) {
    header.SetUp(info, tournament);
    const std::string& trophies = The(header.m_Trophies).Text();
    EXPECT_EQ(trophies.rfind("1234<sprite name=", 0), 0u) << trophies;
    EXPECT_EQ(trophies.find("event") != std::string::npos, tournament) << trophies;
    EXPECT_EQ(The(header.m_Level).Text(), "17");
    // Searched for rather than compared whole, which leaves room for other text around the name.
    EXPECT_NE(The(header.m_PlayerName).Text().find("Ada"), std::string::npos);
  }
}

}  // namespace

}  // namespace fight
