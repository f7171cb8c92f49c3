/*
 * Builds line-ups and match data from the game's definitions, then turns a simulator's attempted
 * actions into a round answer. Everything is static, and the last answer is the only state kept
 * between calls. Random values come from the caller's generator, so the number and order of draws
 * here affect whatever else uses it. A tutorial line-up falls back on default hero configurations
 * when the raid has no script.
 */
#include "fight/local_server/local_match_server.h"

#include <array>
#include <optional>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/log/game_log.h"
#include "engine/core/engine_random.h"
#include "sim/combat/character.h"
#include "sim/match/replay.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

Model::RoundActionResponse LocalMatchServer::m_LastResponse;

namespace {

// One side's modifier power of the league, drawn from the first entry of
// that league; none when that entry has no power.
std::optional<std::string> ModifierPower(const std::optional<std::vector<RaidDef::ModifierData>>& modifiers,
                                         Raid::League league, engine::EngineRandom& random) {
  if (!modifiers) return std::nullopt;
  for (const RaidDef::ModifierData& entry : *modifiers) {
    if (entry.m_League != league) continue;
    // The first entry of the league decides: the search ends here even if a later entry of the
    // same league holds powers.
    if (entry.m_Powers.empty()) return std::nullopt;
    // The upper bound is exclusive, so three powers give an index from 0 to 2.
    return entry.m_Powers[static_cast<std::size_t>(random.Int(0, static_cast<int>(entry.m_Powers.size())))].m_Id;
  }
  return std::nullopt;
}

// The simulation types whose second side is a hero line-up; for the others the match data carries
// no opponent line-up.
bool OpponentPlaysHeroes(Raid::SimulationType type) {
  using T = Raid::SimulationType;
  return type == T::PVP || type == T::FRIENDLY_PVP || type == T::TRAINING_ARENA || type == T::TOURNAMENT;
}

// Falls back to level 0 when the skill or its rarity is missing.
int InitialLevelOf(const SkillDef* skill) {
  const RarityDef* rarity = skill != nullptr ? skill->GetRarityDef() : nullptr;
  return rarity != nullptr ? rarity->m_InitialLevel : 0;
}

}  // namespace

Raid::MatchData LocalMatchServer::CreateMatchData(const HeroConfigs& playerHeroes, const RaidDef& raid,
                                                  const Raid::PlayerInfo& player1Info,
                                                  const Raid::PlayerInfo& player2Info, bool againstPlayer,
                                                  engine::EngineRandom& random, const PlayerLineUp& playerLineUp) {
  Raid::MatchData match;
  match.m_SimConfig = raid.GetSimConfig();
  // Without a configuration the type is UNDEFINED, so the match gets neither an opponent line-up
  // nor modifier powers.
  const Raid::SimulationType type =
      match.m_SimConfig ? match.m_SimConfig->m_SimulationType : Raid::SimulationType::UNDEFINED;
  std::optional<HeroConfigs> opponent;
  if (OpponentPlaysHeroes(type)) {
    // Custom enemies need both the raid's flag and a callback to resolve their ids. Lacking
    // either, the opponent mirrors the player's own heroes.
    if (raid.m_UseCustomEnemies && playerLineUp) {
      opponent = playerLineUp(raid.m_EnemiesIds);
    } else {
      opponent = playerHeroes;
    }
  }
  match.m_HeroLineUp = Raid::HeroLineUp(playerHeroes, opponent);
  if (type == Raid::SimulationType::RAID_PVE) {
    // Player 1's league selects the entry for both sides. The player's power is drawn before the
    // enemy's, and swapping the two calls would change the results for a given random sequence.
    match.m_PlayerModifierPowerId = ModifierPower(raid.m_PlayerModifiers, player1Info.m_League, random);
    match.m_EnemyModifierPowerId = ModifierPower(raid.m_EnemyModifiers, player1Info.m_League, random);
    match.m_Gold = 100;
  }
  match.m_InitialStage = 0;
  match.m_StarterPowerIds = std::nullopt;
  match.m_AgainstPlayer = againstPlayer;
  match.m_Player1Info = player1Info;
  match.m_Player2Info = player2Info;
  return match;
}

std::vector<std::int32_t> LocalMatchServer::NewSeeds(engine::EngineRandom& random) {
  // A braced list is evaluated left to right, so the seeds keep the order of their draws.
  return {random.Int(0, 1000), random.Int(0, 1000), random.Int(0, 1000)};
}

// The returned reference points at the shared static answer, so the next call overwrites it; a
// caller that needs it longer must copy it.
const Model::RoundActionResponse& LocalMatchServer::MakeRoundAnswer(const Raid::Simulator& simulator,
                                                                    engine::EngineRandom& random) {
  Model::RoundActionResponse response;
  response.m_RandomSeeds = NewSeeds(random);
  std::vector<Raid::CharacterAction> playerSide;
  std::vector<Raid::CharacterAction> otherSide;
  for (const Raid::CharacterAction& action : simulator.m_PlayerAttemptedActions) {
    // An action without a caster counts as the other side's. Each side keeps the order in which
    // its actions were attempted.
    const bool player = action.m_Caster != nullptr && action.m_Caster->m_IsPlayer;
    (player ? playerSide : otherSide).push_back(action);
  }
  const std::optional<Raid::ServerActions> player1 = simulator.BuildServerActions(playerSide, false);
  std::optional<Raid::ServerActions> player2;
  // Against the environment, or without a configuration, player 2 stays empty and the actions
  // gathered for the other side are not sent.
  if (simulator.HasConfig() && !simulator.Config().IsPvE()) player2 = simulator.BuildServerActions(otherSide, false);
  response.m_RoundActions = Raid::ServerRoundActions(player1, player2);
  m_LastResponse = std::move(response);
  return m_LastResponse;
}

LocalMatchServer::HeroConfig LocalMatchServer::DefaultHeroConfig(const std::string& heroId) {
  HeroConfig config;
  config.m_HeroId = heroId;
  const HeroDef& hero = GameUtils::GameData().GetHeroById(heroId);
  config.m_Skin = Raid::SkinInstanceData(hero.m_DefaultVariant.m_Id, 1);
  std::vector<std::optional<Raid::SkillInstanceData>> skills;
  for (const DefLink<SkillDef>* skill : {&hero.m_DefaultSkill1, &hero.m_DefaultSkill2, &hero.m_DefaultSkill3,
                                         &hero.m_DefaultSkill4, &hero.m_DefaultSkill5, &hero.m_DefaultSkill6}) {
    // A slot whose skill has no definition still gets an entry, at level 0, so the list keeps six
    // positions in slot order.
    skills.emplace_back(Raid::SkillInstanceData(InitialLevelOf(skill->Get()), 0, skill->m_Id));
  }
  config.m_Skills = std::move(skills);
  return config;
}

LocalMatchServer::HeroConfigs LocalMatchServer::TutorialLineUp(const std::string& raidId, bool playerSide) {
  const TutorialData* tutorial = GameUtils::GameData().GetTutorialData();
  const TutorialData::TutorialConfig* config = tutorial != nullptr ? tutorial->GetTutorialConfig(raidId) : nullptr;
  // Missing tutorial data and a raid without a script end the same way: three fixed heroes for the
  // side, each in its default configuration.
  if (config == nullptr) {
    const std::array<const char*, 3> ids = playerSide
                                               ? std::array<const char*, 3>{"hero_0001", "hero_0005", "hero_0004"}
                                               : std::array<const char*, 3>{"hero_0002", "hero_0003", "hero_0006"};
    HeroConfigs heroes;
    for (const char* id : ids) heroes.push_back(DefaultHeroConfig(id));
    return heroes;
  }
  HeroConfigs heroes;
  for (const TutorialData::HeroConfig& entry : config->m_HeroesConfig) {
    if (entry.m_IsPlayer != playerSide) continue;
    // Checked after the side filter, so only this side's heroes count towards three. A fourth is
    // ignored, and a script with fewer gives a shorter line-up.
    if (heroes.size() == 3) break;
    const HeroDef& hero = GameUtils::GameData().GetHeroById(entry.m_HeroDefId);
    HeroConfig slot;
    slot.m_HeroId = hero.m_Id;
    // For a variant entry the scripted id becomes the skin, while the hero id above comes from the
    // definition that was looked up.
    slot.m_Skin = Raid::SkinInstanceData(entry.m_IsHeroVariant ? entry.m_HeroDefId : hero.m_DefaultVariant.m_Id, 1);
    std::vector<std::optional<Raid::SkillInstanceData>> skills;
    for (const TutorialData::HeroConfig::SkillInfo& card : entry.m_Deck) {
      skills.emplace_back(Raid::SkillInstanceData(card.m_Level, 0, card.m_DefId));
    }
    slot.m_Skills = std::move(skills);
    heroes.push_back(std::move(slot));
  }
  return heroes;
}

}  // namespace fight
