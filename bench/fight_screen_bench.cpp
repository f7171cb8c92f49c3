// One frame of the whole fight screen as the gameplay scene builds it:
// three hands of five cards and a full timeline (one instant and four
// other cards) over its layers, six character HUDs bound to their
// definitions, a combat log of eight full rounds, the round markers with a
// ticking timer ring and the mana ball, recorded every frame while the ring
// and the mana change. The whole frame should stay under 0.5 ms.
#include <benchmark/benchmark.h>

#include <cstdio>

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
#include "core/utils/scene_checks.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/raid_screen_layout.h"
#include "fight/controller/raid_ui_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"

namespace {

// A set-up step that did not give what the frame needs: the figure would be meaningless.
[[noreturn]] void Fail(int line) {
  // The printed line is the caller's own `__LINE__`, so the message tells which of the set-up
  // checks stopped the run.
  std::fprintf(stderr, "fight_screen_bench: set-up failed at line %d\n", line);
  std::abort();
}

// Gives a character HUD its combat character without a model in the scene. The HUD gets no object
// to spawn floating texts from, and the handler passed to `SetHUD` is not kept.
struct View : fight::HudCharacterView {
  explicit View(std::shared_ptr<Raid::Character> c) : character(std::move(c)) {}
  std::shared_ptr<Raid::Character> GetRaidCharacter() const override { return character; }
  engine::Object* GetFloatingTextSpawnPoint() const override { return nullptr; }
  void SetHUD(fight::CharacterHUDHandler*) override {}
  std::shared_ptr<Raid::Character> character;
};

// Only the hero flag and the variant id are set; every other field keeps its default, so what the
// HUD shows of the hero's definition has to come from the variant id.
std::shared_ptr<Raid::Character> Hero(const std::string& variant) {
  auto c = std::make_shared<Raid::Character>();
  c->m_IsHero = true;
  c->m_VariantDefId = variant;
  return c;
}

// Sim copies of all the skills that are not passive, in the catalogue's order. The result must not
// be empty, because the `card` lambda in `Screen` takes its index modulo the size.
std::vector<Raid::SkillPtr> Skills() {
  std::vector<Raid::SkillPtr> skills;
  for (const SkillDef* def : GameUtils::GameData().GetAllSkills()) {
    if (!def->m_IsPassive) skills.push_back(SkillInstance(*def).ToSimSkill());
  }
  return skills;
}

struct Screen {
  // The order matters: content and card templates come first, then the scene and its layout, then
  // the simulator, and only then the screen's own set-up, which runs with the game manager and a
  // match already in place.
  Screen() {
    h.SetScreen(1920, 1080);
    engine::Engine& e = h.GetEngine();
    LoadSampleContent(h);
    fight::RegisterCardTemplates(e);

    engine::Scene& scene = e.GetScenes().CreateEmpty(std::string(GameUtils::kGameplayDesktopScene));
    e.GetScenes().SetActive(scene);
    screen = &fight::BuildRaidScreenLayout(scene.CreateRoot("RaidUI"));
    // The layout instantiators make the mana ball's layout in their first frame.
    h.Step();
    GameManager& game = scene.CreateRoot("GameManager").Add<GameManager>();
    game.m_RaidUIManager = screen;
    auto simulator = std::make_shared<Raid::Simulator>(database_);
    auto match = std::make_shared<Raid::MatchData>();
    Raid::SimConfig config;
    config.m_SimulationType = Raid::SimulationType::PVP;
    config.m_MaxRounds = 10;
    match->m_SimConfig = config;
    simulator->m_MatchData = match;
    simulator->m_SimBoard = std::make_shared<Raid::SimBoard>();
    simulator->m_SimBoard->m_Player1 = true;
    // The match stands at round 3 of at most 10, so there are rounds on both sides of the current
    // one.
    simulator->m_SimBoard->m_LastRoundPVP = 6;
    simulator->m_SimBoard->m_CurrentRound = 3;
    game.m_Simulator = simulator;
    screen->Setup();
    screen->SetupAfterLoadingMemory();

    for (const char* id : {"hero_0001_variant_01", "hero_0002_variant_01", "hero_0003_variant_01",
                           "hero_0004_variant_01", "hero_0005_variant_01", "hero_0006_variant_01"})
      views.emplace_back(Hero(id));
    // The HUDs are given addresses inside `views`, so this comes after the last `emplace_back`: a
    // vector that grows moves its elements and would leave the earlier pointers dangling.
    screen->SetupCharacterHUDs({&views[0], &views[1], &views[2]}, {&views[3], &views[4], &views[5]});

    Raid::SimulatorStateSnapshot snapshot;
    // One skill object serves all 48 log entries, six in each of the eight rounds; only its
    // definition id is set.
    auto logged = std::make_shared<Raid::Skill>();
    logged->m_SkillDefId = "skill_0001";
    fight::CombatLogManager* logManager = screen->m_CombatLogManager.Get();
    if (logManager == nullptr) Fail(__LINE__);
    fight::CombatLogManager& log = *logManager;
    for (int round = 1; round <= 8; ++round) {
      // The round is opened before its skills are added, so that the six entries follow their own
      // round.
      log.AddRoundToLog(round);
      for (int i = 0; i < 6; ++i) log.AddSkillToLog(logged, snapshot, false);
    }
    screen->ShowCombatLog(true);

    // Three hands of five cards and a full timeline, on the hands layer.
    const std::vector<Raid::SkillPtr> skills = Skills();
    const engine::UiGroup* handsGroup = screen->m_CanvasGroupHands.Get();
    if (handsGroup == nullptr) Fail(__LINE__);
    engine::Object& hands = handsGroup->GetObject();
    const Raid::CharacterStats base{100, 12, 10, 5, 50};
    // Only the second stat differs from the base, by 2 on top of 12, so the card faces are set up
    // with a changed stat as well as unchanged ones.
    const Raid::CharacterStats changes{0, 2, 0, 0, 0};
    // Shared by all the cards and never reset: the hands take indices 0 to 14 and the timeline 15
    // to 19, starting again at 0 when there are fewer skills.
    std::size_t next = 0;
    const auto card = [&](const char* address, engine::Vec2 at) {
      engine::Object& object = e.Instantiate(*e.GetTemplates().Get(address), &hands);
      // A card without a rect node keeps its template's position, whereas a missing visuals
      // handler stops the run.
      if (engine::RectNode* node = object.Get<engine::RectNode>()) node->SetAnchoredPosition(at);
      fight::SkillVisualsHandler* face = object.Get<fight::SkillVisualsHandler>();
      if (face == nullptr) Fail(__LINE__);
      const Raid::SkillPtr& skill = skills[next++ % skills.size()];
      face->SetupVisuals(*skill);
      face->SetupGameplay(skill, base, changes, 0);
    };
    for (int hand = 0; hand < 3; ++hand) {
      // Cards lie 70 apart and hands 450 apart: hand 0 covers x from -700 to -420 and hand 1
      // starts at -250, so hands do not share positions. The last card of hand 2 is at -700 + 900
      // + 280 = 480.
      for (int slot = 0; slot < 5; ++slot)
        card(fight::CardTemplates::kHandCard,
             {-700.0f + 450.0f * static_cast<float>(hand) + 70.0f * static_cast<float>(slot), -420.0f});
    }
    // One column at x 820, going down from y 300 in steps of 150 to -300.
    for (int slot = 0; slot < 5; ++slot)
      card(fight::CardTemplates::kTimelineCard, {820.0f, 300.0f - 150.0f * static_cast<float>(slot)});

    screen->UpdateRounds();
    // These frames run before the benchmark loop, so the first layout and recording of the new
    // cards are not in the measured time.
    h.Step(3);
  }

  engine::Harness h;
  Raid::GameDatabase database_;
  // The scene in `h` owns the screen; this pointer is valid only as long as the harness.
  RaidUIManager* screen = nullptr;
  // The HUDs point into this vector, so it must not grow or be reassigned after the constructor.
  std::vector<View> views;
};

void BM_RecordFightScreenFrame(benchmark::State& state) {
  Screen screen;
  float seconds = 40.0f;
  int mana = 0;
  fight::ManaBallHandler* ball = screen.screen->m_ManaBallHandler.Get();
  if (ball == nullptr) Fail(__LINE__);
  for (auto _ : state) {
    // The ring gets a new value each frame: the first is 39.9, and after about 200 frames, once
    // the value is no longer above 20, it jumps back to 40.
    seconds = seconds > 20.0f ? seconds - 0.1f : 40.0f;
    screen.screen->UpdateTimer(seconds, true);
    // Discounts of 1 and -1 alternate, so the ball changes every frame while the total returns to
    // its start after every second one, however many iterations run.
    ball->DiscountMana(mana++ % 2 == 0 ? 1 : -1);
    screen.h.Step();
  }
  // Read once after the loop, so it counts the draw items of the last frame alone. A changed count
  // shows that a different time comes from different screen content.
  state.counters["items"] =
      static_cast<double>(screen.h.GetEngine().Facility<engine::UiScreen>().LastDrawList().items.size());
}
BENCHMARK(BM_RecordFightScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
