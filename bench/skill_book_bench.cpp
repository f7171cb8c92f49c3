// The skill book of a hero whose player holds 500 of its cards, on the
// loaded menus over the local test backend: one build of the book's grid
// with the level sort every opening applies (cards instantiated from the
// template, their faces drawn, the grid ordered), which must stay under
// 20 ms headless. The cards of a build are let go between iterations,
// outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "menus/collection/character_details_layout.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/records/owned_items.h"

namespace {

constexpr int kCards = 500;
// hero_0001's skills that are no passives, each held as a base card and
// collectible copies up to the total.
constexpr const char* kSkills[] = {"skill_0001", "skill_0002", "skill_0003", "skill_0004", "skill_0102"};

// The menus as the screen tests stand them up, entered once.
class SkillBookWorld : public menus_testing::HeroDetailsFixture {
 public:
  void TestBody() override {}

  // The book of hero_0001 open with every card held; null when the menus
  // did not come up.
  menus::PopupSkillbookHandler* OpenBook() {
    StartOnMenus(WithHeroes());
    if (HasFatalFailure()) return nullptr;
    Model::PlayerData* player = GameUtils::GetPlayerData();
    if (player == nullptr) return nullptr;
    const int perSkill = kCards / static_cast<int>(std::size(kSkills));
    for (const char* skill : kSkills) {
      Model::SkillData held;
      held.m_Base = std::make_shared<Raid::SkillInstanceData>(1, 0, skill);
      for (int n = 1; n < perSkill; ++n) {
        // Levels 1 to 9 in turn, so the sort has work to do.
        auto copy = std::make_shared<Raid::SkillInstanceData>(1 + n % 9, 0, skill);
        auto collectible = std::make_shared<Raid::CollectibleData>();
        collectible->m_Id = std::string(skill) + "-" + std::to_string(n);
        copy->m_Collectible = collectible;
        held.AddCollectible(copy);
      }
      player->m_SkillData[skill] = held;
    }
    Open("hero_0001");
    if (!driver_.Tap(menus::CharacterDetailsControls::kSkillbook)) return nullptr;
    harness_.Step(2);
    return Details().GetObject().GetInChildren<menus::PopupSkillbookHandler>(true);
  }
  void Step() { harness_.Step(); }
};

void BM_BuildAndSortASkillBookOf500Cards(benchmark::State& state) {
  SkillBookWorld world;
  menus::PopupSkillbookHandler* book = world.OpenBook();
  if (book == nullptr) {
    state.SkipWithError("the skill book did not open");
    return;
  }
  for (auto _ : state) {
    book->CreateSkillbook();
    state.PauseTiming();
    if (book->m_SkillbookSlots.size() < static_cast<std::size_t>(kCards)) {
      state.SkipWithError("the book holds fewer cards than the player");
      break;
    }
    world.Step();
    state.ResumeTiming();
  }
  state.counters["cards"] = static_cast<double>(book->m_SkillbookSlots.size());
}

BENCHMARK(BM_BuildAndSortASkillBookOf500Cards)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
