// The card faces' share of a fight frame: the 15 faces of three five-card
// hands redrawn (SetupVisuals and SetupGameplay, descriptions included),
// which must stay under a millisecond; and the skill tooltip's large card
// shown for 100 different skills one after another, whose pooled keyword
// cards must make no new object once the pool has grown (the case reports
// the objects made as a counter, 0 expected).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/sample_content.h"
#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "fight/cards/card_handler.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "sim/combat/skill.h"

namespace {

// The sample content's database and the card templates, on a 1920 × 1080
// screen with a canvas.
struct Bench {
  Bench() {
    h.SetScreen(1920, 1080);
    engine::Engine& e = h.GetEngine();
    LoadSampleContent(h);
    canvas = &e.CreateObject("Canvas");
    canvas->Add<engine::Canvas>();
    fight::RegisterCardTemplates(e);
  }

  template <class T>
  T& Make(const char* address) {
    engine::Engine& e = h.GetEngine();
    T* card = e.Instantiate(*e.GetTemplates().Get(address), canvas).Get<T>();
    if (card == nullptr) std::abort();
    return *card;
  }

  // Every non-passive skill of the sample content at `level`.
  static std::vector<Raid::SkillPtr> Skills(int level) {
    std::vector<Raid::SkillPtr> skills;
    for (const SkillDef* def : GameUtils::GameData().GetAllSkills()) {
      if (def->m_IsPassive) continue;
      SkillInstance card(*def);
      card.m_Level = level;
      skills.push_back(card.ToSimSkill());
    }
    return skills;
  }

  static ui::SkillDescription DescriptionOf(const Raid::Skill& skill) {
    const KeywordedDescription keyworded =
        GameUtils::GameData().GetDescriptionsHolder()->m_SkillDescriptions->GetKeywordedDescription(&skill, true);
    ui::SkillDescription description{keyworded.first, {}};
    for (const KeywordPair& keyword : keyworded.second) description.second.emplace_back(keyword.first, *keyword.second);
    return description;
  }

  static std::size_t Objects(const engine::Object& root) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) count += Objects(root.Child(i));
    return count;
  }

  engine::Harness h;
  engine::Object* canvas = nullptr;
  const Raid::CharacterStats base{100, 12, 10, 5, 50};
  const Raid::CharacterStats changes{0, 2, 0, 0, 0};
};

void BM_RedrawThreeFiveCardHands(benchmark::State& state) {
  Bench bench;
  std::vector<fight::SkillVisualsHandler*> faces;
  for (int i = 0; i < 15; ++i)
    faces.push_back(&bench.Make<fight::SkillVisualsHandler>(fight::CardTemplates::kHandCard));
  const std::vector<Raid::SkillPtr> skills = Bench::Skills(3);
  // Each face shows one skill; the pictures are in, as in a running fight.
  bench.h.Step(3);
  for (auto _ : state) {
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const Raid::SkillPtr& skill = skills[i % skills.size()];
      faces[i]->SetupVisuals(*skill);
      faces[i]->SetupGameplay(skill, bench.base, bench.changes, static_cast<int>(i % 4));
    }
    benchmark::ClobberMemory();
  }
  state.counters["faces"] = static_cast<double>(faces.size());
}
BENCHMARK(BM_RedrawThreeFiveCardHands)->Unit(benchmark::kMicrosecond);

void BM_LargeCardForHundredSkills(benchmark::State& state) {
  Bench bench;
  fight::CardHandler& card = bench.Make<fight::CardHandler>(fight::CardTemplates::kLargeCard);
  card.SetHideTooltips(false);
  std::vector<Raid::SkillPtr> skills;
  for (const int level : {1, 4, 7}) {
    for (Raid::SkillPtr& skill : Bench::Skills(level)) skills.push_back(std::move(skill));
  }
  skills.resize(100);
  std::vector<ui::SkillDescription> descriptions;
  for (const Raid::SkillPtr& skill : skills) descriptions.push_back(Bench::DescriptionOf(*skill));
  auto showAll = [&] {
    for (std::size_t i = 0; i < skills.size(); ++i) {
      card.SetAndPrompt(*skills[i], descriptions[i], bench.base, bench.changes, 2, true, false, false, true);
    }
  };
  // One pass grows the pool to the most keywords any skill explains.
  showAll();
  const std::size_t grown = Bench::Objects(card.GetObject());
  for (auto _ : state) {
    showAll();
    benchmark::ClobberMemory();
  }
  state.counters["skills"] = static_cast<double>(skills.size());
  state.counters["objects_made"] = static_cast<double>(Bench::Objects(card.GetObject()) - grown);
  state.counters["pooled_cards"] = static_cast<double>(card.m_EffectCards.size());
}
BENCHMARK(BM_LargeCardForHundredSkills)->Unit(benchmark::kMicrosecond);

}  // namespace
