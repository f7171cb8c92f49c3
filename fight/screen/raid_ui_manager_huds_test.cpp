/*
 * These tests check how LinkCharacterHUDs pairs the views of the battle with the HUDs of the fight
 * screen. Each case builds a screen, lines up views and stage characters with Add, adjusts the
 * stage or the controller if it needs to, and only then links. The outcome is read back from each
 * view's m_HUD and from the HUD itself. The views live in the character manager and the characters
 * in the simulator, so a case can break either half of a pair on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/screen_fixture.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"

namespace {

using engine::testing::The;
using Type = Raid::SimulationType;

// The fight screen over the shipped content with a character manager whose
// views the test lines up; a view's character is on the stage unless the
// case says otherwise.
struct LinkHudsTest : fight_testing::ScreenFixture, ::testing::Test {
  // Must run before Add, which uses the built game and the character manager. The manager is hung
  // on the controller here because linking finds the views through it.
  void Build(Type type) {
    LoadShippedContent();
    Raid::SimConfig config;
    config.m_SimulationType = type;
    config.m_RaidDefId = "raid_0001";
    config.m_MaxRounds = 10;
    built = fight_testing::BuildRaidScreen(e, config);
    characters = &built.game->GetObject().Add<fight::CharacterManager>(
        fight::FindCharacterManagerServices(built.game->GetObject().GetEngine()));
    built.game->m_CharacterManager = characters;
    h.Step();
  }

  // The cases fill this by position, so the field order matters: a fifth value of false keeps the
  // character off the stage, and a sixth of false leaves the view without a handler.
  struct Spec {
    std::string id;
    bool player = true;
    bool hero = true;
    std::string def;  // a hero variant or an enemy definition
    bool onStage = true;
    bool withHandler = true;
  };

  // The order of the calls sets both the order of the views and the order of the stage. Returns
  // null for a spec without a handler, though its view is still listed.
  fight::CharacterHandler* Add(const Spec& spec) {
    engine::Object& object = e.CreateObject("View_" + spec.id);
    fight::CharacterHandler* handler =
        spec.withHandler
            ? &object.Add<fight::CharacterHandler>(fight::FindCharacterViewServices(object.GetEngine()).m_Handler)
            : nullptr;
    if (handler != nullptr) handler->m_Id = spec.id;
    (spec.player ? characters->m_PlayerViews : characters->m_EnemyViews).push_back({spec.id, spec.player, &object});
    if (spec.onStage) {
      auto character = std::make_shared<Raid::Character>();
      character->m_Id = spec.id;
      character->m_IsPlayer = spec.player;
      character->m_IsHero = spec.hero;
      character->m_IsAlive = true;
      character->m_CurHP = 40;
      (spec.hero ? character->m_VariantDefId : character->m_DefId) = spec.def;
      // Appended to the list that Stage() returns, so right after a call the new character is that
      // list's back().
      built.game->m_Simulator->m_StageCharacters.push_back(character);
    }
    return handler;
  }

  // A missing HUD or label gives "(none)", while a label that was never filled gives an empty
  // string, so the cases can tell the two apart.
  static std::string NameOn(const fight::CharacterHUDHandler* hud) {
    if (hud == nullptr) return "(none)";
    const engine::Label* name = hud->m_Name.Get();
    if (name == nullptr) return "(none)";
    return name->Text();
  }

  const Raid::CharacterList& Stage() { return built.game->m_Simulator->m_StageCharacters; }
  fight::GameplayHUDManager& Hud() { return The(The(built.screen).m_GameplayHUDManager); }

  fight_testing::RaidScreen built;
  fight::CharacterManager* characters = nullptr;
};

// The stage holds p1, bare, p2 and e1. p1 takes player slot 0, bare matches by id but is skipped
// for want of a handler, and p2 takes slot 1. No stage character carries the id "gone", so that
// view is never matched.
TEST_F(LinkHudsTest, EachViewTakesTheHudOfItsPlaceAmongTheLinkableViewsOfItsSide) {
  Build(Type::PVP);
  fight::CharacterHandler* first = Add({"p1", true, true, "hero_0001_variant_01"});
  fight::CharacterHandler* absent = Add({"gone", true, true, "hero_0001_variant_02", false});
  Add({"bare", true, true, "hero_0002_variant_01", true, false});
  fight::CharacterHandler* second = Add({"p2", true, true, "hero_0002_variant_01"});
  fight::CharacterHandler* foe = Add({"e1", false, true, "hero_0003_variant_01"});

  The(built.screen).LinkCharacterHUDs(Stage());

  const struct {
    const char* name;
    fight::CharacterHandler* view;
    const fight::CharacterHUDHandler* hud;
  } cases[] = {
      {"the first player view", first, Hud().m_PlayerHUDs[0].Get()},
      // The view off the stage and the one without a handler take no slot.
      {"the next linkable player view", second, Hud().m_PlayerHUDs[1].Get()},
      {"the opponent's hero", foe, Hud().m_EnemyHUDs[0].Get()},
  };
  for (const auto& c : cases) {
    // Stops the case here, since the next checks dereference the view.
    ASSERT_NE(c.view, nullptr) << c.name;
    EXPECT_EQ(c.view->m_HUD.Get(), c.hud) << c.name;
    EXPECT_NE(NameOn(c.view->m_HUD.Get()), "") << c.name << ": the HUD shows the character's name";
    EXPECT_NE(NameOn(c.view->m_HUD.Get()), "(none)") << c.name;
  }
  EXPECT_EQ(absent->m_HUD.Get(), nullptr) << "a view whose character left the stage keeps no HUD";
  EXPECT_NE(NameOn(first->m_HUD.Get()), NameOn(second->m_HUD.Get())) << "each HUD names its own hero";
}

TEST_F(LinkHudsTest, TheStagesOrderDecidesTheSlotsAndEnemyViewsTakeTheirHealth) {
  Build(Type::PVP);
  fight::CharacterHandler* a = Add({"a", true, true, "hero_0001_variant_01"});
  fight::CharacterHandler* b = Add({"b", true, true, "hero_0002_variant_01"});
  fight::CharacterHandler* foe = Add({"e1", false, true, "hero_0003_variant_01"});
  Raid::CharacterList& stage = built.game->m_Simulator->m_StageCharacters;
  // Only the stage is swapped; the manager still lists a before b. b landing in slot 0 shows that
  // the stage drives the order, not the list of views.
  std::swap(stage[0], stage[1]);
  // Two different values, so a mix-up of maximum and current health would show: 90 must arrive in
  // m_MaxHealth and 55 in m_CurrentHp.
  stage[2]->m_Health = 90;
  stage[2]->m_CurHP = 55;

  The(built.screen).LinkCharacterHUDs(stage);

  EXPECT_EQ(b->m_HUD.Get(), Hud().m_PlayerHUDs[0].Get());
  EXPECT_EQ(a->m_HUD.Get(), Hud().m_PlayerHUDs[1].Get());
  EXPECT_EQ(foe->m_MaxHealth, 90);
  EXPECT_EQ(foe->m_CurrentHp, 55);
  EXPECT_EQ(a->m_MaxHealth, 0) << "the local side's views keep what they show";
}

TEST_F(LinkHudsTest, ALinkedHudFeedsThisScreensSummaryTabAndFollowsThePlaybacksSpeed) {
  Build(Type::PVP);
  fight::VisualizationManager& playback = built.game->GetObject().Add<fight::VisualizationManager>(
      fight::FindVisualizationServices(built.game->GetObject().GetEngine()));
  // Set before linking, because the link copies the playback into each HUD at that moment.
  built.game->m_VisualizationManager = &playback;
  fight::CharacterHandler* ally = Add({"p1", true, true, "hero_0001_variant_01"});
  fight::CharacterHandler* foe = Add({"e1", false, true, "hero_0003_variant_01"});
  The(built.screen).LinkCharacterHUDs(Stage());
  for (const fight::CharacterHandler* view : {ally, foe}) {
    const fight::CharacterHUDHandler& hud = The(view->m_HUD, "the linked HUD");
    EXPECT_EQ(hud.m_TabSummaryHandler.Get(), The(built.screen).m_TabSummaryHandler.Get()) << view->m_Id;
    // Without this check, two missing summary tabs would compare equal above and pass.
    EXPECT_NE(hud.m_TabSummaryHandler.Get(), nullptr) << view->m_Id;
    EXPECT_EQ(hud.m_VisualizationManager.Get(), &playback) << view->m_Id;
  }
}

TEST_F(LinkHudsTest, ASingleBossOfARaidTakesTheBossHud) {
  Build(Type::RAID_PVE);
  Add({"p1", true, true, "hero_0001_variant_01"});
  fight::CharacterHandler* boss = Add({"boss", false, false, "enemy_0001"});
  // The boss was added last, so back() is its character. The boss name has to be in place before
  // the HUDs are set up.
  built.game->m_Simulator->m_StageCharacters.back()->m_BossIdName = Raid::BossIdName::BOSS_SPAWN_VULCANUS;

  The(built.screen).LinkCharacterHUDs(Stage());

  EXPECT_EQ(boss->m_HUD.Get(), Hud().m_BossHUD.Get());
  EXPECT_NE(NameOn(boss->m_HUD.Get()), "");
}

// The view has its handler and its character on the stage, so the missing manager alone makes the
// link return before any HUD is handed out.
TEST_F(LinkHudsTest, WithoutACharacterManagerNothingIsBound) {
  Build(Type::PVP);
  fight::CharacterHandler* view = Add({"p1", true, true, "hero_0001_variant_01"});
  built.game->m_CharacterManager = nullptr;
  The(built.screen).LinkCharacterHUDs(Stage());
  EXPECT_EQ(view->m_HUD.Get(), nullptr);
}

}  // namespace
