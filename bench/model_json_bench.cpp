// Speed of the player document's JSON in the backend's rules: reading and
// writing an account of 80 heroes, 300 skills and 200 quests (about 200 KB),
// the size a full player data reply reaches.
#include <benchmark/benchmark.h>

#include <string>

#include "model/json/backend_json.h"
#include "model/player/player_data.h"

namespace {

// Every value follows from the loop indices, so each call builds the same account and the byte
// count and times can be compared between runs.
Model::PlayerData LargeAccount() {
  Model::PlayerData player;
  player.m_Id = "player_0001";
  player.m_Name = "Benchmark";
  for (int i = 0; i < 80; ++i) {
    Raid::SkinInstanceData hero("variant_" + std::to_string(i), 5);
    hero.m_Id = "hero_instance_" + std::to_string(i);
    // The equipment is optional, so it is given an empty list before the six entries are added
    // through it.
    hero.m_Equipment = std::vector<Raid::AssetId>();
    // Ids go on from hero to hero without repeats: hero 0 has skill_0 to skill_5, hero 79
    // skill_474 to skill_479.
    for (int s = 0; s < 6; ++s) hero.m_Equipment->emplace_back("skill_" + std::to_string(i * 6 + s), std::nullopt);
    hero.m_Perks->m_Equipment = {"perk_a", "perk_b", ""};
    hero.m_Perks->m_Unlock = {"perk_a", "perk_b", "perk_c", "perk_d"};
    for (const char* perk : {"perk_a", "perk_b", "perk_c", "perk_d"}) hero.m_Perks->m_Progress[perk] = 3;
    for (const char* stat : {"damage", "healing", "shield", "kills", "matches", "wins", "cards", "ultimates"}) {
      hero.m_Stats[stat] = 1200 + i;
    }
    hero.m_AchievementIds = {"achievement_hero_" + std::to_string(i), "achievement_variant_" + std::to_string(i)};
    for (int e = 0; e < 8; ++e) {
      hero.m_Equipables.push_back({Raid::EquipableType::AURA, "equipable_" + std::to_string(i * 8 + e)});
    }
    player.m_Heroes.push_back(hero);
    // Reads `hero` after it went into the list, which works because `push_back` copied it.
    player.m_HeroData["hero_" + std::to_string(i)].m_Selected = Model::HeroId::FromSkinInstance(hero);
  }
  for (int i = 0; i < 300; ++i) {
    const std::string id = "skill_" + std::to_string(i);
    Model::SkillData skill(std::make_shared<Raid::SkillInstanceData>(3, 1, id));
    skill.m_Copies = i % 7;
    for (const char* stat : {"played", "damage", "kills"}) skill.m_Base->m_Stats[stat] = i;
    // Every second skill also holds a minted instance with its own collectible, 150 in all, so the
    // document mixes both shapes of entry.
    if (i % 2 == 0) {
      auto minted = std::make_shared<Raid::SkillInstanceData>(4, 0, id);
      auto collectible = std::make_shared<Raid::CollectibleData>();
      collectible->m_Id = "collectible_" + std::to_string(i);
      collectible->m_Number = i;
      minted->m_Collectible = collectible;
      skill.AddCollectible(minted);
    }
    // The map receives a copy, so the skill is stored only once its copies, stats and collectible
    // are filled in.
    player.m_SkillData[id] = skill;
    // The optional list is created on the first pass only; creating it again would drop the ids
    // added so far.
    if (!player.m_NewSkillInstances) player.m_NewSkillInstances.emplace();
    player.m_NewSkillInstances->push_back("skill_instance_" + std::to_string(i));
  }
  for (int i = 0; i < 200; ++i) {
    // A reference, so that the entry lands in the player's own list: even numbers go to
    // `m_QuestData`, odd ones to `m_WeeklyQuestData`, 100 each.
    Model::QuestData& list = i % 2 == 0 ? player.m_QuestData : player.m_WeeklyQuestData;
    list.m_Quests["quest_" + std::to_string(i)] = i % 9;
    player.m_AchievementsQuestData["achievement_" + std::to_string(i)] = i;
  }
  return player;
}

void BM_ReadPlayerDocument(benchmark::State& state) {
  // The text is written once before the loop, so only reading is timed. Each pass builds a whole
  // new player and destroys it again, and both count.
  const std::string text = Model::Json::Write(LargeAccount());
  state.counters["bytes"] = static_cast<double>(text.size());
  for (auto _ : state) {
    auto result = Model::Json::Read<Model::PlayerData>(text);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ReadPlayerDocument)->Unit(benchmark::kMillisecond);

void BM_WritePlayerDocument(benchmark::State& state) {
  const Model::PlayerData player = LargeAccount();
  for (auto _ : state) {
    // A new string every pass, so growing its buffer and freeing it belong to the measured time.
    std::string text = Model::Json::Write(player);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_WritePlayerDocument)->Unit(benchmark::kMillisecond);

}  // namespace
