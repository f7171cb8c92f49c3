// The skill visualiser's two costs: one frame of a skill whose three
// projectiles and area effect are in flight over a board of six views, and
// a whole round of a seeded sample match applied at once with visuals off.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/sample_content.h"
#include "content/convert/client_game_database.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine_random.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "fight/controller/game_manager.h"
#include "fight/local_server/local_match_server.h"
#include "fight/playback/aoe_through_enemies.h"
#include "fight/playback/projectile_handler.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "sim/combat/character.h"
#include "sim/testing/match_driver.h"

namespace {

// "p0", "e1" ...: built so as not to trip g++'s restrict warning.
std::string Id(char side, int index) {
  std::string id(1, side);
  id += std::to_string(index);
  return id;
}

// A desktop fight scene with the controller, its character manager, the
// playback and the visualiser.
struct Board {
  // The content is loaded only on request: the frame benchmark passes false and does without it,
  // the round benchmark passes true because it looks up a raid and the game database. A load that
  // fails ends the process.
  explicit Board(bool withContent) {
    // The content first, as the client has it before any fight scene.
    if (withContent) LoadSampleContent(h);
    scene = &h->GetScenes().CreateEmpty(std::string(GameUtils::kGameplayDesktopScene));
    h->GetScenes().SetActive(*scene);
    engine::Object& controller = scene->CreateRoot("GameManager");
    // All four components sit on one controller object. The playback, the characters and the
    // visualiser are added first, so that their addresses can be handed to the game manager below.
    // The board keeps plain pointers to them and owns none.
    playback = &controller.Add<fight::VisualizationManager>(fight::FindVisualizationServices(controller.GetEngine()));
    characters = &controller.Add<fight::CharacterManager>(fight::FindCharacterManagerServices(controller.GetEngine()));
    skills = &controller.Add<fight::SkillVisualizerManager>(fight::FindSkillVisualizerServices(controller.GetEngine()));
    fight::GameManager& game = controller.Add<fight::GameManager>();
    game.m_VisualizationManager = playback;
    game.m_CharacterManager = characters;
    game.m_SkillVisualizerManager = skills;
  }

  fight::CharacterHandler& AddView(const std::string& id, bool isPlayer, engine::Vec3 at) {
    engine::Object& root = scene->CreateRoot(id);
    // The root stays inactive while its parts are built and its id, side, health and position are
    // set, so the view is not active with default values. Line up any new field before the
    // activation at the end.
    root.SetActive(false);
    fight::BuildCharacterView(root, fight::FindCharacterViewServices(root.GetEngine()));
    fight::CharacterHandler* made = root.Get<fight::CharacterHandler>();
    // Takes the handler that building the view may already have put on the root and adds one only
    // when there is none, so the root does not end up with two.
    fight::CharacterHandler& view =
        made != nullptr
            ? *made
            : root.Add<fight::CharacterHandler>(fight::FindCharacterViewServices(root.GetEngine()).m_Handler);
    view.m_Id = id;
    view.m_IsPlayer = isPlayer;
    view.m_IsHero = true;
    // Every view gets the same health of 100 out of 100, also in the round benchmark, where it is
    // not read from the match.
    view.m_CurrentHp = 100;
    view.m_MaxHealth = 100;
    root.GetTransform().SetPosition(at);
    root.SetActive(true);
    (isPlayer ? characters->m_PlayerViews : characters->m_EnemyViews)
        .emplace_back(id, isPlayer, engine::Ref<engine::Object>(&root), engine::Ref<fight::CharacterHandler>(&view));
    return view;
  }

  engine::Harness h;
  engine::Scene* scene = nullptr;
  fight::VisualizationManager* playback = nullptr;
  fight::CharacterManager* characters = nullptr;
  fight::SkillVisualizerManager* skills = nullptr;
};

void BM_FrameWithThreeProjectilesAndAnAreaEffect(benchmark::State& state) {
  Board board(false);
  std::vector<engine::Object*> enemies;
  // Two facing rows: players at z 0 and enemies at z 12, both at x 0, 2 and 4. The enemy objects
  // are kept as the targets of every later launch.
  for (int i = 0; i < 3; ++i) {
    board.AddView(Id('p', i), true, {static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
    enemies.push_back(&board.AddView(Id('e', i), false, {static_cast<float>(i) * 2.0f, 0.0f, 12.0f}).GetObject());
  }
  board.h.Step();
  // Long flights: the effects stay under way while the frames are measured;
  // a set that has landed is made again.
  std::vector<engine::Ref<engine::Object>> flying;
  // Adds one set of four effects: a projectile for each of the three enemies and one wave. The
  // wave is sent along +z, from the player row towards the enemy row, and is given all three
  // enemies.
  auto launch = [&] {
    for (engine::Object* enemy : enemies) {
      engine::Object& projectile = board.scene->CreateRoot("projectile");
      projectile.Add<fight::ProjectileHandler>().Setup(board.skills, enemy, {}, 30.0f, 0.5f, 0, "", "", false, nullptr);
      flying.emplace_back(&projectile);
    }
    engine::Object& wave = board.scene->CreateRoot("wave");
    wave.Add<fight::AOEThroughEnemies>().Setup(board.skills, enemies.front(), {0.0f, 0.0f, 1.0f}, 30.0f, 0.5f, enemies,
                                               nullptr);
    flying.emplace_back(&wave);
  };
  launch();
  board.h.Step();
  // Sum of the effects still alive after each frame, divided by the iterations at the end. Frames
  // with 4, 4 and 1 alive would report 3.
  std::size_t inFlight = 0;
  for (auto _ : state) {
    board.h.Step();
    // Emptied after every frame so that entries do not pile up over the run; here the clearing is
    // part of the measured time.
    board.h.GetJournal().Clear();
    // A reference reads null once its effect's object is gone, which is how a landed effect is
    // noticed. A new set starts only when the whole last one has gone, so frames with one to three
    // effects are measured too, and the launch itself falls inside the timing.
    std::erase_if(flying, [](const engine::Ref<engine::Object>& effect) { return effect.Get() == nullptr; });
    inFlight += flying.size();
    if (flying.empty()) launch();
  }
  // Shows that the frames measured had the effects under way (4 at most).
  state.counters["effects_in_flight"] =
      static_cast<double>(inFlight) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}
BENCHMARK(BM_FrameWithThreeProjectilesAndAnAreaEffect)->Unit(benchmark::kMicrosecond);

void BM_RoundAppliedAtOnceWithoutVisuals(benchmark::State& state) {
  Board board(true);
  // Set before any snapshot is applied, so that the whole run goes without visuals.
  board.playback->m_DebugNoVisuals = true;
  engine::EngineRandom random(5);
  const RaidDef& raid = GameUtils::GameData().GetRaidById("raid_0016");
  Raid::MatchData match =
      fight::LocalMatchServer::CreateMatchData(fight::LocalMatchServer::TutorialLineUp("raid_0016", true), raid,
                                               Raid::PlayerInfo(), Raid::PlayerInfo(), false, random, nullptr);
  Raid::Testing::MatchDriver driver(GameDatabaseOf(board.h.GetEngine()), match, true, 9);
  driver.PlayBothSides(3);
  // Round 2's combat snapshots, every state of the round.
  std::vector<const Raid::SimulatorStateSnapshot*> round;
  // Keeps pointers into the driver's snapshots instead of copies, so the driver must outlive the
  // measured loop and must not play on after this. States without combat snapshots are left out,
  // as they would give the visualiser nothing to apply.
  for (const Raid::SimulatorStateSnapshot& snapshot : driver.Snapshots()) {
    if (snapshot.m_CurrentRound == 2 && snapshot.m_CombatStateSnapshots.has_value() &&
        !snapshot.m_CombatStateSnapshots->empty()) {
      round.push_back(&snapshot);
    }
  }
  // Goes through every state of the round and not just the first, so a character that appears
  // midway has a view as well. The lookup by id keeps one that is present in many states from
  // getting a second view.
  for (const Raid::SimulatorStateSnapshot* snapshot : round) {
    for (const Raid::CharacterPtr& character : snapshot->m_StageCharacters) {
      if (character != nullptr && board.characters->GetCharacterHandlerById(character->m_Id) == nullptr) {
        board.AddView(character->m_Id, character->m_IsPlayer, {});
      }
    }
  }
  board.h.Step();
  // The playback gets its own copy of the round's last state, apart from the driver's.
  board.playback->m_CurrentSnapshot = std::make_shared<Raid::SimulatorStateSnapshot>(*round.back());
  std::size_t applied = 0;
  for (auto _ : state) {
    for (const Raid::SimulatorStateSnapshot* snapshot : round) {
      // Each state's combat snapshots are handed over and then applied in full before the next
      // state's replace them. Every iteration applies the same round again to the same views,
      // which are not reset in between.
      board.skills->SetCombatStateSnapshots(*snapshot->m_CombatStateSnapshots);
      board.skills->InstantlyVisualizeAllRemainingCombatStateSnapshots();
      // Two states with 3 and 5 combat snapshots add 8 per iteration, and the counter then reports
      // 8.
      applied += snapshot->m_CombatStateSnapshots->size();
    }
    state.PauseTiming();
    board.h.GetJournal().Clear();
    state.ResumeTiming();
  }
  state.counters["snapshots_per_round"] =
      static_cast<double>(applied) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}
BENCHMARK(BM_RoundAppliedAtOnceWithoutVisuals)->Unit(benchmark::kMicrosecond);

}  // namespace
