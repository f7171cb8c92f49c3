// Playing cards in a fight: a prediction of the round with a dragged card
// over a new target (copies of a 3 v 3 board, five chosen skills resolved
// again, the HUD values), which must stay under 200 µs; and one drag update
// of a hand card over a character (the pointer ray, the hover, the mana
// preview, no new prediction), which must stay under 20 µs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/sample_content.h"
#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/cameras.h"
#include "core/slots/input_control.h"
#include "core/slots/manager_slots.h"
#include "core/utils/scene_checks.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/scene/targeting_points.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"

namespace {

// Offers the board's single world camera. There is no UI camera, and shake requests do nothing.
class MainCamera : public Cameras {
 public:
  // Null until `Board` creates the camera object; `Board::ScreenOf` also reads it and needs it
  // set.
  engine::Camera* camera = nullptr;
  engine::Camera* GetMainCamera() const override { return camera; }
  engine::Camera* GetUICamera() const override { return nullptr; }
  void ShakeCamera(float, float) override {}
};

// Input that is always open: requests to block it are dropped, so nothing in the fight can stop a
// drag. Only the dragging flag is kept, since it is both written and read through this interface.
class Input : public InputControl {
 public:
  bool dragging = false;
  bool CanProcessInput() const override { return true; }
  void BlockInput(bool) override {}
  void HardBlockInput(bool) override {}
  bool IsDraggingAnything() const override { return dragging; }
  void SetDraggingAnything(bool value) override { dragging = value; }
};

// A gameplay scene over the sample content: three heroes against three
// enemies, each standing on a spawn point with a targeting collider, one
// hand of cards, the skills and prediction managers.
struct Board {
  // Builds from the outside in: managers first, then the simulator they share, the camera, the
  // characters and last the cards. Each step uses pointers stored by the earlier ones, so the
  // steps cannot be reordered freely.
  Board() {
    h.SetScreen(1920, 1080);
    engine::Engine& e = h.GetEngine();
    LoadSampleContent(h);
    fight::RegisterCardTemplates(e);
    engine::Scene& scene = e.GetScenes().CreateEmpty(std::string(GameUtils::kGameplayDesktopScene));
    e.GetScenes().SetActive(scene);
    engine::Object& canvas = e.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();

    engine::Object& controller = e.CreateObject("GameManager");
    // Kept as a reference because the managers created below are wired to it: the game points to
    // the screen, and the screen to the prediction manager and the hand.
    auto& screen = controller.Add<fight::RaidUIManager>(fight::FindRaidScreenServices(e).screen);
    controller.Add<fight::GameplayTutorialManager>(fight::FindGameplayTutorialServices(controller.GetEngine()));
    game = &controller.Add<fight::GameManager>();
    game->m_RaidUIManager = &screen;
    skills = &controller.Add<fight::SkillsManager>();
    skills->m_Game = game;
    game->m_SkillsManager = skills;
    prediction = &controller.Add<fight::PredictionModeManager>(fight::FindPredictionModeServices(e));
    screen.m_PredictionModeManager = prediction;
    characters = &controller.Add<fight::CharacterManager>(fight::FindCharacterManagerServices(controller.GetEngine()));
    game->m_CharacterManager = characters;

    simulator = std::make_shared<Raid::Simulator>(database_);
    auto match = std::make_shared<Raid::MatchData>();
    Raid::SimConfig config;
    config.m_SimulationType = Raid::SimulationType::RAID_PVE;
    match->m_SimConfig = config;
    simulator->m_MatchData = match;
    auto board = std::make_shared<Raid::SimBoard>();
    board->m_Player1 = true;
    board->m_ManaPlayer1 = 12;
    board->m_Database = &simulator->Database();
    simulator->m_SimBoard = board;
    // Must be set before the characters and cards are made: `AddCharacter` fills this simulator's
    // lists, and the cards then ask the game for their casters by id.
    game->m_Simulator = simulator;

    engine::Object& cameraObject = e.CreateObject("Main Camera");
    // The camera stands 10 units in front of the plane z = 0 on which the characters are placed,
    // and `ScreenOf` projects through it.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameras.camera = &cameraObject.Add<engine::Camera>();
    SlotsOf(e).cameras.Fill(cameras);
    SlotsOf(e).input.Fill(input);

    // Ids run from "hero0" to "hero2" and from "foe0" to "foe2". The card owners below and the
    // targets in the benchmarks are built from the same names.
    for (int i = 0; i < 3; ++i) AddCharacter("hero" + std::to_string(i), true, i);
    for (int i = 0; i < 3; ++i) AddCharacter("foe" + std::to_string(i), false, i);

    engine::Object& handObject = e.CreateObject("Hand", &canvas);
    hand = &handObject.Add<fight::HandHandler>();
    screen.m_HandCharacter1 = hand;
    // The order counts: `BM_PreviewSkillOnANewTarget` chooses the first five and drags the sixth,
    // while `BM_DragUpdateOverACharacter` drags the first.
    const char* deck[] = {"skill_0001", "skill_0004", "skill_0013", "skill_0102", "skill_0022", "skill_0021"};
    for (int i = 0; i < 6; ++i) {
      const engine::Object* original = e.GetTemplates().Get(fight::CardTemplates::kHandCard);
      if (original == nullptr) std::abort();
      engine::Object& object = e.Instantiate(*original, &canvas);
      fight::SkillHandler& card = *object.Get<fight::SkillHandler>();
      // Has to stay a reference, because the card is given the definition's address below; a local
      // copy would be gone after this pass of the loop.
      const SkillDef& def = GameUtils::GameData().GetSkillById(deck[i]);
      Raid::SkillPtr skill = SkillInstance(def).ToSimSkill();
      // Cards are dealt to the heroes in turn, two each. Card 5 goes to 5 % 3 = 2, "hero2", the
      // caster that `BM_PreviewSkillOnANewTarget` names for it.
      skill->m_OwnerId = "hero" + std::to_string(i % 3);
      // The caster's list and the card share one skill object, so the skill a card hands to the
      // game is the very one its hero holds.
      game->StageCharacter(*skill->m_OwnerId)->m_Skills.push_back(skill);
      card.SetCaster(*game->StageCharacter(*skill->m_OwnerId));
      card.SetSkill(skill);
      card.SetSkillDef(&def);
      // The hand gets the cards for the fight's own code; `cards` below keeps the same ones by
      // index for the benchmarks.
      hand->m_SkillHandlers.emplace_back(&card);
      cards.push_back(&card);
    }
    h.Step();
    // Raised only after the first frame, so that nothing run in that frame can leave the flag
    // changed before the benchmarks begin.
    game->m_WaitingForPlayerInput = true;
  }

  // Adds one character to both halves of the board: the simulator's lists and the scene's view
  // with its spawn point. Needs `simulator` and `characters` to be set already.
  void AddCharacter(const std::string& id, bool isPlayer, int index) {
    engine::Engine& e = h.GetEngine();
    auto character = std::make_shared<Raid::Character>();
    character->m_Id = id;
    character->m_IsPlayer = isPlayer;
    character->m_IsAlive = true;
    character->m_Health = 500;
    // Current health equals the maximum and the base stat, so everyone starts unhurt.
    character->m_CurHP = 500;
    character->m_BaseStats = Raid::CharacterStats(500, 20, 10, 0, 0);
    // The stage list and the side's list hold the same object, so a change made through one is
    // seen through the other.
    simulator->m_StageCharacters.push_back(character);
    (isPlayer ? simulator->m_SimBoard->m_AllyCharacters : simulator->m_SimBoard->m_EnemyCharacters)
        .push_back(character);
    // Characters stand 2 apart: the heroes at x -5, -3 and -1, the enemies at 1.5, 3.5 and 5.5, so
    // the sides do not overlap.
    const engine::Vec3 place{(isPlayer ? -5.0f : 1.5f) + 2.0f * static_cast<float>(index), 1.5f, 0.0f};
    engine::Object& view = e.CreateObject("View_" + id);
    view.GetTransform().SetPosition(place);
    engine::Object& spawn = e.CreateObject("Spawn_" + id);
    // The spawn point lies `kTargetingHeight` below the view, so a target that far above it falls
    // on the view's own position, the spot `ScreenOf` aims at.
    spawn.GetTransform().SetPosition(place - engine::Vec3{0.0f, fight::kTargetingHeight, 0.0f});
    fight::SpawnPointHandler& point = fight::BuildTargetingSpawnPoint(spawn);
    point.Setup(index, isPlayer);
    fight::CharacterHandler& handler =
        view.Add<fight::CharacterHandler>(fight::FindCharacterViewServices(view.GetEngine()).m_Handler);
    handler.m_Id = id;
    handler.m_IsPlayer = isPlayer;
    handler.m_SpawnPoint = &point;
    (isPlayer ? characters->m_PlayerViews : characters->m_EnemyViews).push_back({id, isPlayer, &view, &handler});
  }

  // The screen position of an enemy, for 0 to 2. It repeats the enemy placement of `AddCharacter`,
  // 1.5 + 2 * index at height 1.5, so the two must change together: otherwise the pointer of the
  // drag benchmark misses its character.
  engine::Vec2 ScreenOf(int enemy) const {
    const engine::Vec3 s = cameras.camera->WorldToScreenPoint({1.5f + 2.0f * static_cast<float>(enemy), 1.5f, 0.0f});
    return {s.x, s.y};
  }

  // Declared first and so destroyed last: the simulator is built on it and is also held by the
  // game manager inside `h`.
  const Raid::GameDatabase database_;
  engine::Harness h;
  MainCamera cameras;
  Input input;
  std::shared_ptr<Raid::Simulator> simulator;
  // This and the pointers below refer to components owned by the engine in `h`; nothing here
  // deletes them.
  fight::GameManager* game = nullptr;
  fight::SkillsManager* skills = nullptr;
  fight::PredictionModeManager* prediction = nullptr;
  fight::CharacterManager* characters = nullptr;
  fight::HandHandler* hand = nullptr;
  std::vector<fight::SkillHandler*> cards;
};

void BM_PreviewSkillOnANewTarget(benchmark::State& state) {
  Board board;
  // Five chosen skills (four and an instant) on the first enemy.
  for (int i = 0; i < 5; ++i) {
    // A refused choice ends the run, so the loop is never timed with fewer than five chosen skills
    // to resolve.
    if (!board.game->OnSkillTargetsFound(board.game->StageCharacter("foe0"),
                                         board.cards[static_cast<std::size_t>(i)]->m_Skill))
      std::abort();
  }
  // Comes after the five choices, so that the base the previews start from is taken with them
  // made.
  board.prediction->SetBaseBoard();
  const Raid::SkillPtr dragged = board.cards[5]->m_Skill;
  int target = 0;
  for (auto _ : state) {
    // Goes 1, 2, 0 and round again, so the target always differs from the last one and no pass can
    // reuse the previous prediction.
    target = (target + 1) % 3;
    board.prediction->PreviewSkill(dragged, "hero2", "foe" + std::to_string(target));
  }
  state.counters["chosen"] = static_cast<double>(board.simulator->m_PlayerAttemptedActions.size());
}
BENCHMARK(BM_PreviewSkillOnANewTarget)->Unit(benchmark::kMicrosecond);

void BM_DragUpdateOverACharacter(benchmark::State& state) {
  Board board;
  fight::SkillHandler& card = *board.cards[0];
  engine::PointerEvent event;
  event.pointerId = 0;
  event.position = board.ScreenOf(1);
  // The drag has to be accepted first; without it the updates below would be timed on a card that
  // is not being dragged.
  if (!card.OnSpellSelected(event)) std::abort();
  card.OnSpellTargeting(event);  // the first update chooses the skill
  float wobble = 0.0f;
  for (auto _ : state) {
    // The pointer moves right in half-pixel steps, 0.5 to 2.5, then returns to 0: each update gets
    // a new position but stays within a few pixels of the same enemy.
    wobble = wobble > 2.0f ? 0.0f : wobble + 0.5f;
    // The enemy's position is projected anew for both coordinates, so two projections are part of
    // each measured pass.
    event.position = {board.ScreenOf(1).x + wobble, board.ScreenOf(1).y};
    card.OnSpellTargeting(event);
  }
  // 1 means that the game was still selecting a target when the loop ended, so the updates ran
  // within a live drag.
  state.counters["selecting"] = board.game->m_SelectingTarget ? 1.0 : 0.0;
}
BENCHMARK(BM_DragUpdateOverACharacter)->Unit(benchmark::kMicrosecond);

}  // namespace
