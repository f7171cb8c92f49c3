/*
 * Checks the fight controller from outside, in a gameplay scene built inside a test engine. Each
 * test makes its own harness, asks BuildGameplayScene for a scene and then works on the scene's
 * game and tutorial pointers. Three tests drive behaviour: the tutorial's veto on player actions
 * and the refusal of an incomplete server answer. The others check wiring, that is which slots
 * lead to the controller or its parts and which services those parts are handed. The harness is
 * declared before the scene because the scene is built in its engine.
 */
#include "fight/controller/game_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/slots/engine_slot.h"
#include "core/slots/manager_slots.h"
#include "engine/core/harness.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/links/power_offer_links.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/screen/fight_options.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "fight/widgets/combat_log_manager.h"
#include "net/slots/net_slots.h"
#include "sim/match/replay.h"

namespace {

using Action = TutorialData::RoundActions;
using Kind = Action::ActionType;

// Builds a scripted step in memory, so the tables below need no tutorial data. The defaults give a
// compulsory step with no swap partner and no forced target; to mark a step optional, a row has to
// spell out the five arguments before that flag.
Action Step(Kind kind, std::string skill, std::string swapWith = {}, bool forceTarget = false, std::string target = {},
            bool optional = false) {
  Action action;
  action.m_ActionType = kind;
  action.m_SkillDefId = std::move(skill);
  action.m_SwapSkillDefId = std::move(swapWith);
  action.m_ForceTarget = forceTarget;
  action.m_TargetDefId = std::move(target);
  action.m_Optional = optional;
  return action;
}

// Each row pairs the step the tutorial waits for with the action the player tries. An empty skill
// is refused for a removal even though the step's own skill is empty too, because the controller
// tests for emptiness before it compares. An empty second id passes for a swap or a play, since
// the partner or target may still be unchosen.
TEST(GameManager, TheTutorialAllowsOnlyTheActionItWaitsFor) {
  const struct {
    const char* name;
    // An optional play step lets even a click on another skill through, as the controller returns
    // before it compares kinds. The same flag on a click step changes nothing, so that row expects
    // a refusal.
    Action step;
    Kind asked;
    std::string skill;
    // The meaning depends on the kind asked: the other skill of a swap, or the target of a play.
    std::string second;
    bool legal;
  } cases[] = {
      {"another kind", Step(Kind::PLAY_SKILL, "a"), Kind::CLICK_SKILL, "a", "", false},
      {"click on its skill", Step(Kind::CLICK_SKILL, "a"), Kind::CLICK_SKILL, "a", "", true},
      {"click on another skill", Step(Kind::CLICK_SKILL, "a"), Kind::CLICK_SKILL, "b", "", false},
      {"remove without a skill", Step(Kind::REMOVE_SKILL, ""), Kind::REMOVE_SKILL, "", "", false},
      {"swap of the pair", Step(Kind::SWAP_SKILLS, "a", "b"), Kind::SWAP_SKILLS, "b", "a", true},
      {"swap with a stranger", Step(Kind::SWAP_SKILLS, "a", "b"), Kind::SWAP_SKILLS, "a", "c", false},
      {"swap of a stranger", Step(Kind::SWAP_SKILLS, "a", "b"), Kind::SWAP_SKILLS, "c", "", false},
      {"swap, second unknown yet", Step(Kind::SWAP_SKILLS, "a", "b"), Kind::SWAP_SKILLS, "a", "", true},
      {"play on the forced target", Step(Kind::PLAY_SKILL, "a", "", true, "hero"), Kind::PLAY_SKILL, "a", "hero", true},
      {"play on another target", Step(Kind::PLAY_SKILL, "a", "", true, "hero"), Kind::PLAY_SKILL, "a", "foe", false},
      {"play, target not chosen yet", Step(Kind::PLAY_SKILL, "a", "", true, "hero"), Kind::PLAY_SKILL, "a", "", true},
      {"play of another skill", Step(Kind::PLAY_SKILL, "a"), Kind::PLAY_SKILL, "b", "", false},
      {"optional play step", Step(Kind::PLAY_SKILL, "a", "", false, "", true), Kind::CLICK_SKILL, "b", "", true},
      {"an optional click is not optional", Step(Kind::CLICK_SKILL, "a", "", false, "", true), Kind::CLICK_SKILL, "b",
       "", false},
      {"ready", Step(Kind::READY, ""), Kind::READY, "", "", true},
  };
  for (const auto& c : cases) {
    // A harness per row keeps one row's step and scene out of the next.
    engine::Harness h;
    // The match has to be a training one, because in other matches every action is legal and the
    // rows that expect a refusal would fail.
    fight_testing::GameplayScene scene =
        fight_testing::BuildGameplayScene(h.GetEngine(), Raid::SimulationType::TRAINING);
    scene.tutorial->m_CurrentAction = c.step;
    EXPECT_EQ(scene.game->IsTutorialActionLegal(c.asked, c.skill, c.second), c.legal) << c.name;
  }
}

// Covers the two early ways out of the check: a match that is not training, and a training match
// whose tutorial has no current step.
TEST(GameManager, OutsideTrainingOrBetweenStepsEveryActionIsLegal) {
  for (const Raid::SimulationType type : {Raid::SimulationType::PVP, Raid::SimulationType::TRAINING}) {
    engine::Harness h;
    fight_testing::GameplayScene scene = fight_testing::BuildGameplayScene(h.GetEngine(), type);
    // In training this ready step would refuse the click below, as the kinds differ. Setting it in
    // the PVP match shows that the match type is looked at before the step.
    if (type == Raid::SimulationType::PVP) scene.tutorial->m_CurrentAction = Step(Kind::READY, "");
    EXPECT_TRUE(scene.game->IsTutorialActionLegal(Kind::CLICK_SKILL, "a")) << static_cast<int>(type);
  }
}

// A refused answer must leave no trace in the controller: the received flag stays false and no
// seeds are kept, even when the seeds themselves were complete.
TEST(GameManager, ARoundAnswerWithoutThreeSeedsOrActionsIsRefused) {
  const struct {
    const char* name;
    // Absent seeds and a list that is too short are separate cases, because the field is optional.
    std::optional<std::vector<std::int32_t>> seeds;
    bool actions;
  } cases[] = {
      {"two seeds", std::vector<std::int32_t>{1, 2}, true},
      {"no seeds", std::nullopt, true},
      {"no actions", std::vector<std::int32_t>{1, 2, 3}, false},
  };
  for (const auto& c : cases) {
    engine::Harness h;
    fight_testing::GameplayScene scene = fight_testing::BuildGameplayScene(h.GetEngine());
    Model::RoundActionResponse answer;
    answer.m_RandomSeeds = c.seeds;
    // Empty actions are enough here, so in the rows that have them the seeds are the sole reason
    // for the refusal.
    if (c.actions) answer.m_RoundActions = Raid::ServerRoundActions();
    scene.game->OnServerMatchResponseReceived(answer);
    EXPECT_FALSE(scene.game->m_RoundActionsReceived) << c.name;
    EXPECT_TRUE(scene.game->m_LastRandomSeeds.empty()) << c.name;
    // The same journal message is expected for missing actions as for missing seeds, and exactly
    // once per answer. A change to its wording has to be made here as well.
    EXPECT_EQ(h.GetJournal().Count("game", "A round answer without three seeds"), 1u) << c.name;
  }
}

// Other code finds the controller through these slots and not by owning it, so each one must be
// filled while it lives and empty once it is gone. A slot added to the controller belongs in both
// halves of this test.
TEST(GameManager, TheControllerFillsTheFightsSlotsWhileItLives) {
  engine::Harness h;
  fight_testing::GameplayScene scene = fight_testing::BuildGameplayScene(h.GetEngine());
  engine::Engine& engine = h.GetEngine();
  EXPECT_EQ(net::SessionSlotsOf(engine).fight.Get(), scene.game);
  EXPECT_EQ(engine.Facility<net::NetSlots>().fightClient.Get(), scene.game);
  EXPECT_EQ(ui::GameManagerSlot(engine).Get(), scene.game);
  EXPECT_EQ(SlotsOf(engine).heroVoiceLines.Get(), scene.game);
  EXPECT_EQ(shell::GameplayLogicSlot(engine).Get(), scene.game);
  // The cards, the HUD and the scene reach the controller through these.
  EXPECT_EQ(fight::FightControllerSlot(engine).Get(), scene.game);
  // From here some slots hold a part of the controller instead of the controller itself, so the
  // address of the part is compared.
  EXPECT_EQ(fight::PhaseChoiceSlot(engine).Get(), &scene.game->Choices());
  EXPECT_EQ(fight::HandPlaySlot(engine).Get(), &scene.game->Hands());
  EXPECT_EQ(EngineSlot<fight::ChosenCardsLinks>(engine).Get(), &scene.game->Timeline());
  EXPECT_EQ(EngineSlot<fight::TargetPreviewLinks>(engine).Get(), &scene.game->Targets());
  EXPECT_EQ(EngineSlot<fight::InputPhaseLinks>(engine).Get(), &scene.game->Round());
  EXPECT_EQ(EngineSlot<fight::TutorialRulesLinks>(engine).Get(), &scene.game->Hooks());
  EXPECT_EQ(fight::ScreenControllerSlot(engine).Get(), scene.game);
  EXPECT_EQ(fight::CurrentFightController(), scene.game);
  EXPECT_EQ(fight::PhaseChoiceSlot(engine).Get(), &scene.game->Choices());
  // The tutorial fills its own, and the controller hands it out from there.
  EXPECT_EQ(fight::FightTutorialSlot(engine).Get(), scene.tutorial);
  EXPECT_EQ(scene.game->FightTutorial(), scene.tutorial);
  h->Destroy(scene.game->GetObject());
  // The slots are read after one engine step, so the test pins that they are empty by then, not
  // that Destroy empties them at once.
  h.Step();
  EXPECT_EQ(net::SessionSlotsOf(engine).fight.Get(), nullptr);
  EXPECT_EQ(engine.Facility<net::NetSlots>().fightClient.Get(), nullptr);
  EXPECT_EQ(ui::GameManagerSlot(engine).Get(), nullptr);
  EXPECT_EQ(SlotsOf(engine).heroVoiceLines.Get(), nullptr);
  EXPECT_EQ(shell::GameplayLogicSlot(engine).Get(), nullptr);
  EXPECT_EQ(fight::FightControllerSlot(engine).Get(), nullptr);
  EXPECT_EQ(fight::PhaseChoiceSlot(engine).Get(), nullptr);
  EXPECT_EQ(fight::HandPlaySlot(engine).Get(), nullptr);
  EXPECT_EQ(EngineSlot<fight::ChosenCardsLinks>(engine).Get(), nullptr);
  EXPECT_EQ(EngineSlot<fight::TargetPreviewLinks>(engine).Get(), nullptr);
  EXPECT_EQ(EngineSlot<fight::InputPhaseLinks>(engine).Get(), nullptr);
  EXPECT_EQ(EngineSlot<fight::TutorialRulesLinks>(engine).Get(), nullptr);
  EXPECT_EQ(fight::ScreenControllerSlot(engine).Get(), nullptr);
  EXPECT_EQ(fight::CurrentFightController(), nullptr);
  // The tutorial's slot is expected to be empty too, although the controller's object is the one
  // that was destroyed.
  EXPECT_EQ(fight::FightTutorialSlot(engine).Get(), nullptr);
}

// The addresses of the slots are compared, not their contents. A part that keeps such a pointer
// sees whatever is seated later, and a slot of a different engine would fail the comparison.
TEST(GameManager, ItsPartsAreHandedTheSeatsOfItsOwnEngine) {
  engine::Harness h;
  fight_testing::GameplayScene scene = fight_testing::BuildGameplayScene(h.GetEngine());
  engine::Engine& engine = h.GetEngine();
  const fight::ControllerServices& services = scene.game->Services();
  EXPECT_EQ(services.m_Options, &engine.Facility<fight::FightOptions>());
  EXPECT_EQ(services.m_Playback, &fight::FightPlaybackSlot(engine));
  EXPECT_EQ(services.m_Tutorial, &fight::FightTutorialSlot(engine));
  EXPECT_EQ(services.m_PowerOffer, &fight::PowerOfferSlot(engine));
  EXPECT_EQ(services.m_TargetingEffects, &fight::TargetingEffectsSlot(engine));
  EXPECT_EQ(services.m_Input, &SlotsOf(engine).input);
  EXPECT_EQ(services.m_Prompts, &SlotsOf(engine).popups);
  EXPECT_EQ(services.m_ServerClock, &SlotsOf(engine).serverClock);
  // A manager that comes later is answered when asked, not when the
  // controller was created.
  EXPECT_EQ(ui::kit::Seated(services.m_CombatLog), nullptr);
  // The services were taken before this manager existed. The same m_CombatLog gave null a moment
  // ago and must now give the new object, without the services being fetched again.
  fight::CombatLogManager& log = engine.CreateObject("CombatLog").Add<fight::CombatLogManager>();
  EXPECT_EQ(ui::kit::Seated(services.m_CombatLog), &log);
  // These sources are tested for being set and are not asked for anything, so a scene without the
  // managers behind them is enough. The name tells which one is absent when a check fails.
  const struct {
    const char* name;
    bool set;
  } sources[] = {
      {"popups", static_cast<bool>(services.m_Popups)},
      {"persistent UI", static_cast<bool>(services.m_PersistentUi)},
      {"input manager", static_cast<bool>(services.m_InputManager)},
      {"loading screen", static_cast<bool>(services.m_LoadingScreen)},
      {"power art", static_cast<bool>(services.m_PowerArt)},
      {"root", static_cast<bool>(services.m_Root)},
      {"root match", static_cast<bool>(services.m_RootMatch)},
      {"database", static_cast<bool>(services.m_Database)},
      {"confirmations", static_cast<bool>(services.m_Confirmations)},
      {"rewards' backend", static_cast<bool>(services.m_Rewards.m_Backend)},
      {"rewards' notifications", static_cast<bool>(services.m_Rewards.m_Notifications)},
      {"rewards' persistent UI", static_cast<bool>(services.m_Rewards.m_PersistentUi)},
  };
  for (const auto& source : sources) EXPECT_TRUE(source.set) << source.name;
}

// Instance takes no engine argument, so the answer is compared with the controller of the one
// scene built here.
TEST(GameManager, TheSceneHasOneController) {
  engine::Harness h;
  fight_testing::GameplayScene scene = fight_testing::BuildGameplayScene(h.GetEngine());
  EXPECT_EQ(fight::GameManager::Instance(), scene.game);
}

}  // namespace
