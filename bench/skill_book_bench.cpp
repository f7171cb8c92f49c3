// The skill book of a hero whose player holds 500 of its cards, on the
// loaded menus over the local backend: one build of the book's grid
// with the level sort every opening applies, which must stay under 20 ms
// headless. Two cases: the first build of a session, which makes every
// card from the template (its cards are destroyed between iterations,
// outside the timing), and a build over an earlier one, which sets the
// earlier cards up again (every opening after the first, every rebuild
// after a card changed).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/hero_details/character_details_layout.h"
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

// Destroys the grid's cards, so that the next build makes all of them.
void DropCards(menus::PopupSkillbookHandler& book) {
  engine::Object& grid = *book.m_SkillbookContentContainer.Get();
  while (grid.ChildCount() > 0) {
    engine::Object& card = grid.Child(grid.ChildCount() - 1);
    card.SetActive(false);
    card.SetParent(nullptr);
    card.GetEngine().Destroy(card);
  }
}

void BuildAndSort(benchmark::State& state, bool firstBuild) {
  SkillBookWorld world;
  menus::PopupSkillbookHandler* book = world.OpenBook();
  if (book == nullptr) {
    state.SkipWithError("the skill book did not open");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (firstBuild) DropCards(*book);
    world.Step();
    state.ResumeTiming();
    book->CreateSkillbook();
    state.PauseTiming();
    if (book->m_SkillbookSlots.size() < static_cast<std::size_t>(kCards)) {
      state.SkipWithError("the book holds fewer cards than the player");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["cards"] = static_cast<double>(book->m_SkillbookSlots.size());
}

void BM_FirstBuildOfASkillBookOf500Cards(benchmark::State& state) { BuildAndSort(state, true); }
void BM_RebuildOfASkillBookOf500Cards(benchmark::State& state) { BuildAndSort(state, false); }

BENCHMARK(BM_FirstBuildOfASkillBookOf500Cards)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RebuildOfASkillBookOf500Cards)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
