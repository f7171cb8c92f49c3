// TEST SUPPORT: see match_fixture.h.

#include "sim/testing/match_fixture.h"

#include "sim/database/game_database.h"
#include "sim/testing/fixture_database.h"

namespace Raid::Testing {

namespace {

using namespace FixtureIds;

// Even positions are Knights and odd ones Sages, all with the same card list. A count of zero
// gives an empty side.
std::vector<HeroLineUp::HeroConfig> Side(int heroes, const std::vector<std::string>& cards) {
  std::vector<HeroLineUp::HeroConfig> side;
  for (int i = 0; i < heroes; ++i) side.push_back(FixtureHero(i % 2 == 0 ? kKnight : kSage, cards));
  return side;
}

// Common base of the five match cards: one hit of damage on an enemy. The id doubles as the name,
// and the opener and the parry are adjusted from this base afterwards.
SkillCreationData Attack(const char* id, int32_t manaCost) {
  SkillCreationData skill;
  skill.m_SkillDefId = id;
  skill.m_Name = id;
  skill.m_ManaCost = manaCost;
  skill.m_UsesPerRaid = 1000;
  skill.m_Rarity = RarityType::COMMON;
  skill.m_HasDamage = true;
  skill.m_Damage1 = Decimal(1);
  skill.m_HitsAmountDamage1 = 1;
  skill.m_TargetDamage1 = TargetType::ENEMY;
  return skill;
}

PlayerInfo Player(int32_t level) {
  PlayerInfo info;
  info.m_Level = level;
  info.m_ELO = 1000;
  info.m_MaxELO = 1000;
  return info;
}

}  // namespace

void LoadMatchDatabase(GameDatabase& database) {
  StructGameDatabase record = MakeFixtureDatabaseRecord();
  for (CharacterCreationData& character : *record.charactersCreationData) {
    // Only heroes are made sturdier; enemies keep their health, and characters without base stats
    // are passed over. This must precede Load, which takes the record by move.
    if (character.m_IsHero && character.m_BaseStats) character.m_BaseStats->m_Health *= 6;
  }
  SkillCreationData opener = Attack(MatchIds::kOpener, 2);
  opener.m_HasSpecial = true;
  opener.m_SpecialEffect = SpecialEffectType::NEXT_SKILL_COST_REDUCTION;
  opener.m_TargetSpecial = TargetType::SELF;
  // With the reduction of 3, a Slash of cost 5 played next would cost 2, so the pair takes 4 mana
  // instead of 7.
  opener.m_AmountSpecial = 3;
  SkillCreationData parry = Attack(MatchIds::kParry, 1);
  parry.m_Instant = true;
  // Attack switched damage on, so it has to be switched off again for a card that only shields its
  // caster.
  parry.m_HasDamage = false;
  parry.m_HasShield = true;
  parry.m_Shield1 = Decimal(2);
  parry.m_HitsAmountShield1 = 1;
  parry.m_TargetShield1 = TargetType::SELF;
  // The braced list copies the opener and the parry, so both must be complete by now. Its elements
  // are const, hence the loop variable by value, which can be moved from.
  for (SkillCreationData skill :
       {Attack(MatchIds::kJab, 1), Attack(MatchIds::kCut, 4), Attack(MatchIds::kSlash, 5), opener, parry}) {
    record.skillsCreationData->push_back(std::move(skill));
  }
  database.Load(std::move(record));
}

// Every variant other than the Knight is filed under hero_0002, so a new fixture hero needs its
// own case here.
HeroLineUp::HeroConfig FixtureHero(const std::string& variantId, const std::vector<std::string>& cards) {
  HeroLineUp::HeroConfig hero;
  hero.m_HeroId = variantId == kKnight ? "hero_0001" : "hero_0002";
  hero.m_Skin = SkinInstanceData(variantId, 1);
  hero.m_Skills.emplace();
  // Both branches yield a vector by value, and that temporary lives until the loop ends. An empty
  // list means the default cards, not a hero without cards.
  for (const std::string& card : cards.empty() ? std::vector<std::string>{kStrike, kMend, kGuard} : cards) {
    hero.m_Skills->push_back(SkillInstanceData(1, 0, card));
  }
  return hero;
}

// An empty `cards` is passed on through Side to FixtureHero, which then fills in the defaults for
// both sides.
MatchData MakeVersusMatch(SimulationType kind, int32_t maxRounds, bool againstPlayer, int heroesPerSide,
                          const std::vector<std::string>& cards) {
  MatchData match;
  match.m_SimConfig = SimConfig(kind, "raid_pvp", maxRounds, "map_0001");
  match.m_HeroLineUp = HeroLineUp(Side(heroesPerSide, cards), Side(heroesPerSide, cards));
  match.m_AgainstPlayer = againstPlayer;
  match.m_Player1Info = Player(5);
  match.m_Player2Info = Player(7);
  return match;
}

// The enemies come from the stages, so the second line-up is left absent. `initialStage` is stored
// as given, without a check against `stages`.
MatchData MakeRaidMatch(int32_t stages, int32_t initialStage, int32_t maxRounds) {
  SimConfig::RaidPVEConfig raid;
  for (int32_t i = 0; i < stages; ++i) {
    SimConfig::RaidPVEConfig::RaidStage stage;
    stage.m_EnemyIds = {kWolf};
    raid.m_Stages.push_back(stage);
  }
  MatchData match;
  match.m_SimConfig = SimConfig(SimulationType::RAID_PVE, "raid_0001", maxRounds, "map_0001", raid);
  match.m_HeroLineUp = HeroLineUp(Side(3, {}), std::nullopt);
  match.m_InitialStage = initialStage;
  match.m_Player1Info = Player(5);
  return match;
}

}  // namespace Raid::Testing
