// The fight screen's widgets of the HUD, log and top bar in one frame: six
// character HUDs bound to their definitions, a combat log of eight full
// rounds, the round markers with a ticking timer ring, the mana ball and the
// emotes, recorded every frame while the ring and the mana change. The
// cards' share (three hands, the timeline) is measured beside it in
// card_faces_bench.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/sample_content.h"
#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"
#include "fight/widgets/combat_log_layout.h"
#include "fight/widgets/combat_log_manager.h"
#include "fight/widgets/emotes_layout.h"
#include "fight/widgets/gameplay_hud_layout.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "fight/widgets/mana_ball_handler.h"
#include "fight/widgets/mana_ball_layout.h"
#include "fight/widgets/round_tracker.h"
#include "fight/widgets/round_tracker_layout.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"

namespace {

// Answers for a running match towards both the round tracker and the HUD. The answers are fixed:
// round 3, within the PvP rounds that last until 6, in an open input phase without sudden death.
// What changes from frame to frame therefore comes from the calls in the timed loop.
struct Fight : fight::RoundTrackerFight, fight::HudFight {
  Raid::SimConfig config;
  Raid::MatchData match;
  const Raid::SimConfig& MatchConfig() const override { return config; }
  int CurrentRound() const override { return 3; }
  int LastRoundPvp() const override { return 6; }
  int CurrentStage() const override { return 0; }
  bool IsInputPhaseActive() const override { return true; }
  bool IsSuddenDeath() const override { return false; }
  bool CheckIgnoreTimer() const override { return false; }
  void ClearShowingTimer() override {}
  void RebindNotificationListener() override {}
  const Raid::MatchData& MatchData() const override { return match; }
  bool IsLocalPlayer1() const override { return true; }
  std::string RaidNameTextId() const override { return {}; }
  // Widgets that ask through this interface get no simulator state; the log below is handed an
  // empty snapshot of its own instead.
  const Raid::SimulatorStateSnapshot* CurrentSnapshot() const override { return nullptr; }
  bool IsNoVisuals() const override { return false; }
  void AddFirstKillInterruption() override {}
  bool IsHandlingInterruptions() const override { return false; }
};

// Gives a HUD the character and little else: there is no spawn point for floating texts, and the
// HUD passed to SetHUD is not remembered.
struct View : fight::HudCharacterView {
  explicit View(std::shared_ptr<Raid::Character> c) : character(std::move(c)) {}
  std::shared_ptr<Raid::Character> GetRaidCharacter() const override { return character; }
  engine::Object* GetFloatingTextSpawnPoint() const override { return nullptr; }
  void SetHUD(fight::CharacterHUDHandler*) override {}
  std::shared_ptr<Raid::Character> character;
};

// Sets just the hero flag and the variant id and leaves the other fields at their defaults. The id
// has to exist in the sample content for a HUD to be bound to a definition.
std::shared_ptr<Raid::Character> Hero(const std::string& variant) {
  auto c = std::make_shared<Raid::Character>();
  c->m_IsHero = true;
  c->m_VariantDefId = variant;
  return c;
}

// Sets up the screen in order of need: screen size and sample content first, then the canvas, then
// the widgets built on it. All of this happens in the constructor, so none of it counts towards
// the measured frames.
struct Screen {
  Screen() {
    h.SetScreen(1920, 1080);
    engine::Engine& e = h.GetEngine();
    LoadSampleContent(h);
    engine::Object& canvas = e.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    fight.config.m_SimulationType = Raid::SimulationType::PVP;
    fight.config.m_MaxRounds = 10;
    // Assigned after the type and the round limit are set, so that MatchConfig() and MatchData()
    // agree on a PvP match of at most 10 rounds.
    fight.match.m_SimConfig = fight.config;

    fight::GameplayHUDManager& hud =
        fight::BuildGameplayHudLayout(canvas, fight::FindGameplayHUDServices(canvas.GetEngine()));
    hud.m_Fight.Fill(fight);
    std::vector<View> views;
    for (const char* id : {"hero_0001_variant_01", "hero_0002_variant_01", "hero_0003_variant_01",
                           "hero_0004_variant_01", "hero_0005_variant_01", "hero_0006_variant_01"})
      views.emplace_back(Hero(id));
    hud.SetupCharacterHUDs({&views[0], &views[1], &views[2]}, {&views[3], &views[4], &views[5]});

    fight::CombatLogManager& log =
        fight::BuildCombatLogLayout(canvas, fight::FindCombatLogServices(canvas.GetEngine()));
    log.Setup();
    Raid::SimulatorStateSnapshot snapshot;
    auto skill = std::make_shared<Raid::Skill>();
    skill->m_SkillDefId = "skill_0001";
    // Eight rounds of six skills make 48 skill entries. They all use the same skill and the same
    // snapshot, as the load comes from the number of entries and not from their variety.
    for (int round = 1; round <= 8; ++round) {
      log.AddRoundToLog(round);
      for (int i = 0; i < 6; ++i) log.AddSkillToLog(skill, snapshot, false);
    }
    // The container is switched on so that the entries sit under an active panel when frames are
    // recorded.
    if (engine::Object* panel = log.m_ContainerCombatLog.Get()) panel->SetActive(true);

    tracker = &fight::BuildRoundTrackerLayout(canvas);
    // The same Fight object as the HUD's, so both widgets are told the same round.
    tracker->m_Fight.Fill(fight);
    tracker->UpdateRounds();
    ball = &fight::BuildManaBallLayout(canvas, false);
    fight::BuildEmotesLayout(canvas, fight::FindEmotesServices(canvas.GetEngine()));
    // Two frames pass before timing starts, which keeps the widgets' first frames out of the
    // figures.
    h.Step(2);
  }

  engine::Harness h;
  Fight fight;
  fight::RoundTracker* tracker = nullptr;
  fight::ManaBallHandler* ball = nullptr;
};

// Each pass changes the timer and the mana before the step, so the frame it records has new values
// to show and is not a repeat of the last one.
void BM_RecordFightHudFrame(benchmark::State& state) {
  Screen screen;
  float seconds = 40.0f;
  int mana = 0;
  for (auto _ : state) {
    // Counts down by 0.1 a pass from 40 and jumps back once it is at 20 or below, which takes
    // about 200 passes. The ring thus keeps moving however many iterations run.
    seconds = seconds > 20.0f ? seconds - 0.1f : 40.0f;
    screen.tracker->UpdateTimer(seconds, true);
    // Alternates between 1 and -1, so the discounts cancel out over two passes and do not add up
    // during a long run.
    screen.ball->DiscountMana(mana++ % 2 == 0 ? 1 : -1);
    screen.h.Step();
  }
  // Read after the loop, so it is the size of the last recorded frame alone. A sudden drop would
  // show that widgets are no longer drawn and that the timing covers less work.
  state.counters["items"] =
      static_cast<double>(screen.h.GetEngine().Facility<engine::UiScreen>().LastDrawList().items.size());
}
BENCHMARK(BM_RecordFightHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
