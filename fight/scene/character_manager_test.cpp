/*
 * Runs the character manager inside a small battle and checks where its views stand, which list
 * holds them and how they are animated. Each test builds a Battle of one simulation type, edits
 * its board before Spawn, and then reads the manager's lists, the map's points and the journal.
 * The sides differ by type: between two players the enemies are current at once, while ordinary
 * enemies of a raid first wait in the next-stage list. The end-of-match tests go through tables of
 * cases with a new Battle for each, because EndMatchSpawn moves the map's own points.
 */
#include "fight/scene/character_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/battle_map.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/testing/spawned_board.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"

namespace fight {

namespace {

using fight_testing::Battle;
using fight_testing::Enemy;
using fight_testing::Hero;

// The ally side comes from the fixture, which supplies three heroes, and only the enemies are set
// here. Both sides then go through the same checks, with the player flag choosing the list and the
// layout.
TEST(CharacterManager, BetweenTwoPlayersEveryViewStandsOnItsPointAndIsShownAtOnce) {
  Battle b(Raid::SimulationType::PVP);
  ASSERT_TRUE(b.loaded);
  b.board.m_EnemyCharacters = {Hero("e1", "hero_0004_variant_01", false), Hero("e2", "hero_0005_variant_01", false),
                               Hero("e3", "hero_0006_variant_01", false)};
  ASSERT_TRUE(b.Spawn());
  for (const bool player : {true, false}) {
    const std::vector<CharacterManager::View>& side = player ? b.characters->m_PlayerViews : b.characters->m_EnemyViews;
    ASSERT_EQ(side.size(), 3u);
    // The layout depends on the team size, so the test must ask for the one for three characters,
    // the same count that the manager passed when it spawned them.
    const engine::Object* layout = b.map->GetStageConfigTransform(3, player, false);
    ASSERT_NE(layout, nullptr);
    for (std::size_t i = 0; i < side.size(); ++i) {
      const CharacterHandler* view = side[i].handler.Get();
      ASSERT_NE(view, nullptr) << side[i].id;
      EXPECT_EQ(view->m_Id, side[i].id);
      EXPECT_TRUE(view->GetObject().ActiveSelf()) << view->m_Id;
      const engine::Object& point = layout->Child(i);
      EXPECT_NEAR(engine::Vec3::Distance(view->GetObject().GetTransform().Position(), point.GetTransform().Position()),
                  0.0f, 1e-4f);
      const SpawnPointHandler* spawn = view->m_SpawnPoint.Get();
      ASSERT_NE(spawn, nullptr);
      EXPECT_EQ(spawn->Index(), static_cast<int>(i));
      EXPECT_EQ(spawn->Ally(), player);
    }
  }
  // Three allies and three enemies make six spawn entries, one for each character and none
  // repeated.
  EXPECT_EQ(b.h.GetJournal().Count("fight.scene", "spawn"), 6u);
  EXPECT_EQ(b.characters->GetCharacterHandlerById("e2"), b.characters->m_EnemyViews[1].handler.Get());
  // The fixture's second hero is looked up by the hero's own id here, although heroes are spawned
  // under their variant id.
  EXPECT_EQ(b.characters->GetCharacterHandlerByDefId("hero_0002"), b.characters->m_PlayerViews[1].handler.Get());
}

TEST(CharacterManager, AgainstTheEnvironmentTheEnemiesWaitHiddenForTheirStage) {
  Battle b(Raid::SimulationType::RAID_PVE);
  ASSERT_TRUE(b.loaded);
  b.board.m_EnemyCharacters = {Enemy("e1", "enemy_0001"), Enemy("e2", "enemy_0002")};
  ASSERT_TRUE(b.Spawn());
  // The enemies here are not heroes, so they go to the waiting list. An enemy hero would have been
  // listed as current even in a raid.
  EXPECT_TRUE(b.characters->m_EnemyViews.empty());
  ASSERT_EQ(b.characters->m_NextStageViews.size(), 2u);
  const CharacterHandler* waiting = b.characters->m_NextStageViews[0].handler.Get();
  ASSERT_NE(waiting, nullptr);
  EXPECT_FALSE(waiting->GetObject().ActiveSelf());
  // Views of the next stage are not looked up.
  EXPECT_EQ(b.characters->GetCharacterHandlerById("e1"), nullptr);
  // The miss must be logged exactly once. The successful look-up of the same id after the
  // promotion adds no entry.
  EXPECT_EQ(b.h.GetJournal().Count("game", "Character Handler not found with id e1"), 1u);

  // A stage change without b.characters still promotes the waiting views.
  b.characters->SpawnStageEnemies({});
  ASSERT_EQ(b.characters->m_EnemyViews.size(), 2u);
  EXPECT_TRUE(b.characters->m_NextStageViews.empty());
  // Comparing with the earlier pointer shows that the promotion moves the loaded view and does not
  // load a second one.
  EXPECT_EQ(b.characters->GetCharacterHandlerById("e1"), waiting);
}

TEST(CharacterManager, AViewThatFailsToLoadLeavesItsSlotEmptyAndTheSetUpGoesOn) {
  Battle b(Raid::SimulationType::PVP);
  ASSERT_TRUE(b.loaded);
  // The definition look-up has no such hero, so the reference is empty and the load fails. The
  // fixture's three heroes come first, which puts this one at index 3.
  b.board.m_AllyCharacters.push_back(Hero("p4", "hero_9999_variant_01", true));
  ASSERT_TRUE(b.Spawn());
  // The failed load must lower the count as well, otherwise anything waiting for 0 would wait for
  // ever.
  EXPECT_EQ(b.characters->m_LoadingCharacters, 0);
  ASSERT_EQ(b.characters->m_PlayerViews.size(), 4u);
  EXPECT_EQ(b.characters->m_PlayerViews[3].handler.Get(), nullptr);
  EXPECT_EQ(b.h.GetJournal().Count("game", "Error when instantiating the character p4"), 1u);
  // The empty slot is skipped by the look-ups and the end of the match.
  EXPECT_EQ(b.characters->GetCharacterHandlerById("p3"), b.characters->m_PlayerViews[2].handler.Get());
  // These two calls have no expectation of their own. They pass if the null handler at index 3 is
  // skipped and not dereferenced.
  b.characters->ShowAllCharacterUI(false);
  b.characters->EndMatchSpawn(Raid::MatchResult::VICTORY);
}

TEST(CharacterManager, TheEndOfTheMatchPlacesBothTeamsWithTheirEndAnimations) {
  // The cases separate two rules: a raid moves the enemies away and leaves them still, training
  // moves them away but animates them, and a duel keeps them in place and animates them.
  const struct {
    const char* name;
    Raid::SimulationType type;
    Raid::MatchResult outcome;
    bool enemiesAway;
    bool enemiesAnimate;
  } cases[] = {{"raid won", Raid::SimulationType::RAID_PVE, Raid::MatchResult::VICTORY, true, false},
               {"training lost", Raid::SimulationType::TRAINING, Raid::MatchResult::DEFEAT, true, true},
               {"duel drawn", Raid::SimulationType::PVP, Raid::MatchResult::DRAW, false, true}};
  for (const auto& c : cases) {
    Battle b(c.type);
    ASSERT_TRUE(b.loaded);
    b.board.m_EnemyCharacters = {Hero("e1", "hero_0004_variant_01", false)};
    ASSERT_TRUE(b.Spawn());
    // A hero on the enemy side is current straight after the spawn, so this promotion runs only if
    // the enemy was put in the waiting list.
    if (b.characters->m_EnemyViews.empty()) b.characters->SpawnStageEnemies({});
    ASSERT_EQ(b.characters->m_EnemyViews.size(), 1u) << c.name;
    // The playback shows the views during the fight.
    for (const auto* side : {&b.characters->m_PlayerViews, &b.characters->m_EnemyViews}) {
      // In the raid and training cases the loaded views are still hidden, and EndMatchSpawn does
      // not show them, so the test does it first.
      for (const CharacterManager::View& view : *side) b.characters->SetCharacterActive(view.handler.Get(), true, true);
    }
    b.characters->EndMatchSpawn(c.outcome);
    // EndMatchSpawn starts the animations as tasks, so the engine gets a step before their states
    // are read.
    b.h.Step();
    const engine::Object* stage = b.map->m_EndMatchContainer.Get();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->ActiveSelf()) << c.name;
    const CharacterHandler* enemy = b.characters->m_EnemyViews[0].handler.Get();
    ASSERT_NE(enemy, nullptr);
    // Enemies sent away are shifted by 1000 along x, so 500 separates them clearly from those left
    // near the stage.
    EXPECT_EQ(enemy->GetObject().GetTransform().Position().x > 500.0f, c.enemiesAway) << c.name;
    const AnimState players = c.outcome == Raid::MatchResult::VICTORY ? AnimState::VICTORY : AnimState::DEFEAT;
    const CharacterHandler* hero = b.characters->m_PlayerViews[0].handler.Get();
    ASSERT_NE(hero, nullptr);
    const AnimationController* heroModel = hero->m_AnimationController.Get();
    const AnimationController* enemyModel = enemy->m_AnimationController.Get();
    ASSERT_NE(heroModel, nullptr);
    ASSERT_NE(enemyModel, nullptr);
    EXPECT_EQ(heroModel->m_AnimState, players) << c.name;
    const AnimState enemyState = enemyModel->m_AnimState;
    // For the raid this expects neither end state, which shows that no end animation was started
    // for the enemy.
    EXPECT_EQ(enemyState == AnimState::VICTORY || enemyState == AnimState::DEFEAT, c.enemiesAnimate) << c.name;
  }
}

// Some heroes stand further forward on the end-of-match stage, by how far
// depending on their place in the team.
TEST(CharacterManager, TheEndOfTheMatchMovesSomeHeroesForwardByTheirPlace) {
  // The rows for hero_0008 cover both sides of the special place: index 1 gives 3, and index 0 and
  // 2 give 2. The last row is a hero without an offset, which must stay on its point.
  const struct {
    const char* variant;
    int index;
    float forward;
  } cases[] = {{"hero_0008_variant_01", 0, 2.0f}, {"hero_0008_variant_01", 1, 3.0f}, {"hero_0008_variant_01", 2, 2.0f},
               {"hero_0001_variant_01", 0, 1.0f}, {"hero_0001_variant_01", 1, 2.0f}, {"hero_0003_variant_01", 1, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + " at " + std::to_string(c.index));
    Battle b(Raid::SimulationType::PVP);
    ASSERT_TRUE(b.loaded);
    // The three default heroes have no offset of their own, so the replaced one is the only ally
    // that should move.
    b.board.m_AllyCharacters = {Hero("p1", "hero_0004_variant_01", true), Hero("p2", "hero_0005_variant_01", true),
                                Hero("p3", "hero_0006_variant_01", true)};
    b.board.m_AllyCharacters[static_cast<std::size_t>(c.index)] = Hero("moved", c.variant, true);
    b.board.m_EnemyCharacters = {Hero("e1", "hero_0007_variant_01", false)};
    ASSERT_TRUE(b.Spawn());
    const engine::Object* points = b.map->m_EndMatchHeroesSpawnContainer.Get();
    ASSERT_NE(points, nullptr);
    // The position is copied before the call because EndMatchSpawn moves the point itself. Read
    // afterwards, the point and the view would agree and the difference would be 0 in every case.
    const engine::Vec3 before = points->Child(static_cast<std::size_t>(c.index)).GetTransform().Position();
    b.characters->EndMatchSpawn(Raid::MatchResult::VICTORY);
    const CharacterHandler* view = b.characters->GetCharacterHandlerById("moved");
    ASSERT_NE(view, nullptr);
    const engine::Vec3 at = view->GetObject().GetTransform().Position();
    EXPECT_NEAR(at.z - before.z, c.forward, 1e-4f);
    // The move is along z only, so x must still match the point.
    EXPECT_NEAR(at.x, before.x, 1e-4f);
  }
}

TEST(CharacterManager, OnlyAWonMatchGivesTheHeroesTheVictoryAndTheOpponentsTheDefeat) {
  // The last three rows expect the same result: whatever is not a victory, a draw and running out
  // of rounds included, counts as the players' defeat and the opponents' victory.
  const struct {
    Raid::MatchResult outcome;
    AnimState heroes;
    AnimState enemies;
  } cases[] = {{Raid::MatchResult::VICTORY, AnimState::VICTORY, AnimState::DEFEAT},
               {Raid::MatchResult::DEFEAT, AnimState::DEFEAT, AnimState::VICTORY},
               {Raid::MatchResult::DRAW, AnimState::DEFEAT, AnimState::VICTORY},
               {Raid::MatchResult::OUT_OF_ROUNDS, AnimState::DEFEAT, AnimState::VICTORY}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    Battle b(Raid::SimulationType::PVP);
    ASSERT_TRUE(b.loaded);
    b.board.m_EnemyCharacters = {Hero("e1", "hero_0004_variant_01", false), Hero("e2", "hero_0005_variant_01", false)};
    ASSERT_TRUE(b.Spawn());
    b.characters->EndMatchSpawn(c.outcome);
    b.h.Step();
    for (const bool player : {true, false}) {
      // Every view of both sides is checked, so a team in which only the first character is
      // animated would fail.
      for (const CharacterManager::View& view : player ? b.characters->m_PlayerViews : b.characters->m_EnemyViews) {
        const CharacterHandler* handler = view.handler.Get();
        ASSERT_NE(handler, nullptr);
        const AnimationController* model = handler->m_AnimationController.Get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->m_AnimState, player ? c.heroes : c.enemies) << view.id;
      }
    }
  }
}

}  // namespace

}  // namespace fight
