// TEST SUPPORT: see match_fixture.h.

#include "sim/testing/match_fixture.h"

#include "sim/testing/fixture_database.h"

namespace Raid::Testing {

namespace {

using namespace FixtureIds;

std::vector<HeroLineUp::HeroConfig> Side(int heroes) {
  std::vector<HeroLineUp::HeroConfig> side;
  for (int i = 0; i < heroes; ++i) side.push_back(FixtureHero(i % 2 == 0 ? kKnight : kSage));
  return side;
}

PlayerInfo Player(int32_t level) {
  PlayerInfo info;
  info.m_Level = level;
  info.m_ELO = 1000;
  info.m_MaxELO = 1000;
  return info;
}

}  // namespace

HeroLineUp::HeroConfig FixtureHero(const std::string& variantId) {
  HeroLineUp::HeroConfig hero;
  hero.m_HeroId = variantId == kKnight ? "hero_0001" : "hero_0002";
  hero.m_Skin = SkinInstanceData(variantId, 1);
  hero.m_Skills = std::vector<std::optional<SkillInstanceData>>{
      SkillInstanceData(1, 0, kStrike), SkillInstanceData(1, 0, kMend), SkillInstanceData(1, 0, kGuard)};
  return hero;
}

MatchData MakeVersusMatch(SimulationType kind, int32_t maxRounds, bool againstPlayer, int heroesPerSide) {
  MatchData match;
  match.m_SimConfig = SimConfig(kind, "raid_pvp", maxRounds, "map_0001");
  match.m_HeroLineUp = HeroLineUp(Side(heroesPerSide), Side(heroesPerSide));
  match.m_AgainstPlayer = againstPlayer;
  match.m_Player1Info = Player(5);
  match.m_Player2Info = Player(7);
  return match;
}

MatchData MakeRaidMatch(int32_t stages, int32_t initialStage, int32_t maxRounds) {
  SimConfig::RaidPVEConfig raid;
  for (int32_t i = 0; i < stages; ++i) {
    SimConfig::RaidPVEConfig::RaidStage stage;
    stage.m_EnemyIds = {kWolf};
    raid.m_Stages.push_back(stage);
  }
  MatchData match;
  match.m_SimConfig = SimConfig(SimulationType::RAID_PVE, "raid_0001", maxRounds, "map_0001", raid);
  match.m_HeroLineUp = HeroLineUp(Side(3), std::nullopt);
  match.m_InitialStage = initialStage;
  match.m_Player1Info = Player(5);
  return match;
}

}  // namespace Raid::Testing
