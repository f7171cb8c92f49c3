/*
 * Lays out a small fight that a test can play: one hero, three enemies, a hand of three cards and,
 * on request, a timeline of four. A test deals skills onto the hand's cards, aims at the points
 * ScreenOf and AreaPoint give or calls Play, and then reads Chosen and TakePlays. ResetRound
 * clears the round's state so that the same scene serves the next case. PlaceOf gives the places
 * of views and spawn points as well as ScreenOf's answers, so these agree as long as nothing
 * moves.
 */
#include "fight/testing/hand_fixture.h"

#include <memory>
#include <string>

#include "content/defs/skill_def.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/scene/targeting_points.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace fight_testing {

using engine::testing::The;

namespace {

// The board's places: the hero on the left, the enemies to the right.
engine::Vec3 PlaceOf(bool isPlayer, int index) {
  // Places stand 2 apart: the hero at index 0 gets x = -5, the three enemies 1.5, 3.5 and 5.5.
  const float x = isPlayer ? -5.0f + 2.0f * static_cast<float>(index) : 1.5f + 2.0f * static_cast<float>(index);
  return {x, 1.5f, 0.0f};
}

}  // namespace

void HandFixture::SetUp() {
  CardsFixture::SetUp();
  scene = BuildGameplayScene(e, Raid::SimulationType::RAID_PVE);
  game = scene.game;
  engine::Object& controller = game->GetObject();
  skills = &controller.Add<fight::SkillsManager>();
  skills->m_Game = game;
  game->m_SkillsManager = skills;
  prediction = &controller.Add<fight::PredictionModeManager>(fight::FindPredictionModeServices(e));
  scene.raidUi->m_PredictionModeManager = prediction;
  characters = &controller.Add<fight::CharacterManager>(fight::FindCharacterManagerServices(controller.GetEngine()));
  game->m_CharacterManager = characters;
  // The playback, which marks the targets of a skill being aimed.
  game->m_VisualizationManager =
      &controller.Add<fight::VisualizationManager>(fight::FindVisualizationServices(controller.GetEngine()));
  // The summary tab is open only when asked for.
  scene.summaryTab->GetObject().SetActive(false);

  // AddCharacter writes into this board and into the character manager's views, so both have to
  // exist before the first character.
  auto board = std::make_shared<Raid::SimBoard>();
  board->m_Player1 = true;
  board->m_ManaPlayer1 = 6;
  board->m_Database = &game->m_Simulator->Database();
  game->m_Simulator->m_SimBoard = board;

  engine::Object& cameraObject = e.CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  camera = &cameraObject.Add<engine::Camera>();
  slots.cameras.main = camera;

  // The two area zones behind the characters.
  for (const bool allies : {true, false}) {
    engine::Object& zone = e.CreateObject(allies ? "AlliesArea" : "EnemiesArea");
    // Depth 5 is farther from the camera at -10 than the characters' 0, so a ray through a
    // character meets that character before the zone.
    zone.GetTransform().SetPosition({allies ? -4.5f : 4.5f, 1.5f, 5.0f});
    fight::BuildTargetingArea(zone, allies, {8.5f, 6.0f, 1.0f});
  }

  hero = AddCharacter("hero", true);
  for (const char* foe : {"foe1", "foe2", "foe3"}) AddCharacter(foe, false);

  engine::Object& handObject = e.CreateObject("Hand1", canvasObject);
  handObject.Add<engine::RectNode>();
  hand = &handObject.Add<fight::HandHandler>();
  hand->m_Hand = handObject.Get<engine::RectNode>();
  scene.raidUi->m_HandCharacter1 = hand;
  for (int slot = 0; slot < 3; ++slot) {
    fight::SkillHandler& card = MakeCard<fight::SkillHandler>(fight::CardTemplates::kHandCard,
                                                              {-300.0f + 300.0f * static_cast<float>(slot), -350.0f});
    card.SetBaseCanvasSortingOrder(slot + 1);
    hand->m_SkillHandlers.emplace_back(&card);
    if (auto* rect = card.GetObject().Get<engine::RectNode>()) hand->m_Skills.emplace_back(rect);
    cards.push_back(&card);
    // Kept for ResetRound, which puts the card of the same index back here.
    slotPlaces_.push_back(card.GetObject().GetTransform().Position());
  }
  h.Step();
  // Set after the step, as the controller's first frame clears its flags and would take this one
  // with them.
  game->m_WaitingForPlayerInput = true;
  driver.Mark();
  // Sounds made during the set-up are left out of the first TakePlays.
  soundsTaken_ = slots.audio.calls.size();
}

fight::CharacterHandler& HandFixture::AddSpawnPoint(engine::Object& view, const std::string& id, bool isPlayer,
                                                    int index) {
  engine::Object& spawn = e.CreateObject("Spawn_" + id);
  // The point's collider stands where the view is.
  spawn.GetTransform().SetPosition(PlaceOf(isPlayer, index) - engine::Vec3{0.0f, fight::kTargetingHeight, 0.0f});
  fight::SpawnPointHandler& point = fight::BuildTargetingSpawnPoint(spawn);
  point.Setup(index, isPlayer);
  fight::CharacterHandler& handler =
      view.Add<fight::CharacterHandler>(fight::FindCharacterViewServices(view.GetEngine()).m_Handler);
  handler.m_Id = id;
  handler.m_DefId = id;
  handler.m_IsPlayer = isPlayer;
  handler.m_SpawnPoint = &point;
  return handler;
}

// Enters a character in three lists: the stage, its side of the board and its side's views. The
// number of views before the new entry is its index, so the third enemy gets index 2 and x = 5.5;
// ScreenOf counts on that order.
Raid::CharacterPtr HandFixture::AddCharacter(const std::string& id, bool isPlayer) {
  auto character = std::make_shared<Raid::Character>();
  character->m_Id = id;
  character->m_DefId = id;
  character->m_IsPlayer = isPlayer;
  character->m_IsAlive = true;
  game->m_Simulator->m_StageCharacters.push_back(character);
  auto& side =
      isPlayer ? game->m_Simulator->m_SimBoard->m_AllyCharacters : game->m_Simulator->m_SimBoard->m_EnemyCharacters;
  side.push_back(character);
  auto& views = isPlayer ? characters->m_PlayerViews : characters->m_EnemyViews;
  engine::Object& view = e.CreateObject("View_" + id);
  view.GetTransform().SetPosition(PlaceOf(isPlayer, static_cast<int>(views.size())));
  fight::CharacterHandler& handler = AddSpawnPoint(view, id, isPlayer, static_cast<int>(views.size()));
  views.push_back({id, isPlayer, &view, &handler});
  return character;
}

// The owner has to be on the stage already, or the test aborts; a slot outside the hand throws
// from `at`. The skill is tied to its owner both ways, by the owner id and in the character's
// list, before the card receives it.
fight::SkillHandler& HandFixture::Deal(int slot, const std::string& skillId, const std::string& owner) {
  Raid::SkillPtr skill = Skill(skillId);
  skill->m_OwnerId = owner;
  if (Raid::CharacterPtr character = game->StageCharacter(owner)) {
    character->m_Skills.push_back(skill);
    fight::SkillHandler& card = *cards.at(static_cast<std::size_t>(slot));
    card.SetCaster(*character);
    card.SetSkill(skill);
    card.SetSkillDef(&Def(skillId));
    card.UpdateManaCost();
    card.RefreshVisualIndicators(true, true);
    return card;
  }
  std::abort();
}

// Works from the index in the views list and not from the view's transform, so a view that has
// moved is still reported at its first place. An unknown id gives Nowhere().
engine::Vec2 HandFixture::ScreenOf(const std::string& id) const {
  for (const bool isPlayer : {true, false}) {
    const auto& views = isPlayer ? characters->m_PlayerViews : characters->m_EnemyViews;
    for (std::size_t i = 0; i < views.size(); ++i) {
      if (views[i].id != id) continue;
      const engine::Vec3 s = camera->WorldToScreenPoint(PlaceOf(isPlayer, static_cast<int>(i)));
      return {s.x, s.y};
    }
  }
  return Nowhere();
}

engine::Vec2 HandFixture::AreaPoint(bool allies) const {
  // The zone's own x and depth, but at y = -0.8, under the characters' 1.5, to keep the point on
  // the area and off the characters.
  const engine::Vec3 s = camera->WorldToScreenPoint({allies ? -4.5f : 4.5f, -0.8f, 5.0f});
  return {s.x, s.y};
}

void HandFixture::BuildTimeline() {
  engine::Object& panel = e.CreateObject("Timeline", canvasObject);
  auto& rect = panel.Add<engine::RectNode>();
  rect.SetSizeDelta({220.0f, 760.0f});
  rect.SetAnchoredPosition({760.0f, 0.0f});
  engine::Image& background = panel.Add<engine::Image>();
  background.SetColor({0.12f, 0.12f, 0.16f, 1.0f});
  panel.SetLayer(fight::SkillChosenHandler::kBackgroundSkillsLayer);
  // As on the fight screen: the background takes the pointer only while a
  // played card is dragged.
  background.SetRaycastTarget(false);
  scene.raidUi->m_ChosenCardsPanelBackground = &background;
  timelineBackground = &panel;
  // Make puts the copy under the canvas, so the card is moved first and placed last: its anchored
  // position counts from its new parent.
  const auto make = [&](engine::Object& parent, const std::string& name,
                        engine::Vec2 at) -> fight::SkillChosenHandler& {
    engine::Object& object = Make(fight::CardTemplates::kTimelineCard);
    object.SetName(name);
    object.SetParent(&parent, false);
    The(object.Get<engine::RectNode>()).SetAnchoredPosition(at);
    return The(object.Get<fight::SkillChosenHandler>());
  };
  // Slots go down from y = 270 in steps of 170: 270, 100, -70 and -240. Slot 0 is the instant one,
  // and the last slot has no ghost.
  for (int i = 0; i < 4; ++i) {
    const bool instant = i == 0;
    const engine::Vec2 at{0.0f, 270.0f - 170.0f * static_cast<float>(i)};
    engine::Object* parent = &panel;
    if (instant) {
      // The wrapper takes the slot's place in the panel, so the instant card and its ghost both
      // sit at {} inside it.
      engine::Object& wrapper = e.CreateObject("InstantSlot", &panel);
      wrapper.Add<engine::RectNode>();
      parent = &wrapper;
    }
    fight::SkillChosenHandler& card = make(*parent, "Chosen" + std::to_string(i), instant ? engine::Vec2{} : at);
    if (instant) The(parent->Get<engine::RectNode>()).SetAnchoredPosition(at);
    card.m_IsInstantSlot = instant;
    if (i < 3) {
      fight::SkillChosenHandler& ghost = make(*parent, "Ghost" + std::to_string(i), instant ? engine::Vec2{} : at);
      ghost.m_IsGhost = true;
      ghost.m_IsInstantSlot = instant;
      ghost.GetObject().SetActive(false);
      card.m_GhostCard = &ghost;
    }
    card.Delete();
    scene.raidUi->m_ChosenCards.emplace_back(&card);
    timeline.push_back(&card);
  }
  h.Step();
}

// Skips the pointer and hands the card's skill straight to the controller; an empty target means
// none. A refused play marks the test as failed but does not stop it.
void HandFixture::Play(fight::SkillHandler& card, const std::string& target) {
  const Raid::CharacterPtr targetCharacter = target.empty() ? nullptr : game->StageCharacter(target);
  if (!game->OnSkillTargetsFound(targetCharacter, card.m_Skill)) ADD_FAILURE() << "not played: " << target;
  // The played card shows once its arrival (the delay, then its slot's
  // growth) is over.
  const fight::RaidUIManager& screen = *scene.raidUi;
  h.StepFor(screen.m_TimelineDelay + screen.m_AnimationTime + 0.1f);
}

// Puts back by hand what a played round changes: the chosen actions, the drag and aiming flags,
// the tutorial's action and the hand. The cards end up without a skill, so a test has to deal
// again afterwards.
void HandFixture::ResetRound() {
  game->m_Simulator->m_PlayerAttemptedActions.clear();
  game->m_HeroesWithChosenSkill.clear();
  game->m_DraggingSkill = false;
  game->m_DraggingSkillId.clear();
  game->m_SelectingTarget = false;
  game->m_HighlightingSkill = false;
  game->m_WaitingForPlayerInput = true;
  game->m_PlayerIsChoosingPower = false;
  game->HideAllHoveredIndicators();
  game->HideAllTargetSelectors();
  skills->ClearSelectedSkills();
  slots.input.dragging = false;
  scene.tutorial->m_CurrentAction.reset();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetSkill(nullptr);
    cards[i]->m_Clicked = false;
    // A new round's hand shows the cards played in the last one again.
    cards[i]->GetObject().SetActive(true);
    cards[i]->GetObject().GetTransform().SetPosition(slotPlaces_[i]);
    cards[i]->SetBaseCanvasSortingOrder(static_cast<int>(i) + 1);
  }
  h.Step();
  driver.Mark();
}

// Lists the attempted actions in their stored order: a skill `s1` aimed at foe2 reads "s1@foe2",
// and without a target "s1@-".
std::vector<std::string> HandFixture::Chosen() const {
  std::vector<std::string> chosen;
  for (const Raid::CharacterAction& action : game->m_Simulator->m_PlayerAttemptedActions) {
    chosen.push_back(action.m_Skill->m_SkillDefId.value_or("") + "@" +
                     (action.m_Target != nullptr ? action.m_Target->m_Id : std::string("-")));
  }
  return chosen;
}

// Counts from where the last call stopped, then moves to the end, past the sounds of other ids
// too: asking for a second id right after the first gives 0. The whole text is compared, so id 1
// does not match "PlaySound 12".
int HandFixture::TakePlays(SoundId id) {
  const std::string call = "PlaySound " + std::to_string(static_cast<int>(id));
  int plays = 0;
  for (std::size_t i = soundsTaken_; i < slots.audio.calls.size(); ++i) plays += slots.audio.calls[i] == call ? 1 : 0;
  soundsTaken_ = slots.audio.calls.size();
  return plays;
}

}  // namespace fight_testing
