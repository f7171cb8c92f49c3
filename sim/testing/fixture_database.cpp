// TEST SUPPORT: see fixture_database.h.

#include "sim/testing/fixture_database.h"

#include <string>
#include <utility>
#include <vector>

#include "sim/database/game_database.h"

namespace Raid::Testing {

namespace {

using namespace FixtureIds;

// Assembles a complete game database record from code, with records that refer to each other by
// id. Small builders fill the fields that records of one kind share, and the main function adds
// what is particular to each and collects the tables. The poison record is created first and
// handed to the skill list, because skills embed a copy of it rather than an id. Most tables hold
// copies of local objects, so a record must be finished before it is put into its table. Each call
// builds everything anew, which lets a test alter its record freely before loading it.
SkillCreationData BaseSkill(const char* id, const char* name, int32_t manaCost) {
  SkillCreationData skill;
  skill.m_SkillDefId = id;
  skill.m_Name = name;
  skill.m_ManaCost = manaCost;
  skill.m_UsesPerRaid = 1000;
  skill.m_Rarity = RarityType::COMMON;
  return skill;
}

// The keyword is derived from the id by adding a K, so status_effect_0030 gets status_effect_0030K
// and distinct ids give distinct keywords.
StatusEffectRecord StatusRecord(const char* id, StatusEffectType effect, bool isBuff, bool hasAmount,
                                Expiration expiration) {
  StatusEffectRecord record;
  record.m_Id = id;
  record.m_KeywordIdentifier = std::string(id) + "K";
  record.m_Effect = effect;
  record.m_IsBuff = isBuff;
  record.m_HasAmount = hasAmount;
  record.m_Expiration = expiration;
  return record;
}

// Id and embedded record come from the same argument, so they cannot disagree. The chance is 100
// and the application is also marked guaranteed, so tests that need a chance roll have to change
// both.
StatusEffectData StatusApplication(const StatusEffectRecord& record, TargetType target, const char* amount) {
  StatusEffectData status;
  status.m_Id = record.m_Id;
  status.m_StatusEffect = record;
  status.m_Target = target;
  status.m_ChancePerHit = Decimal(100);
  status.m_IsGuaranteed = true;
  status.m_HitsAmount = 1;
  status.m_IsFast = true;
  status.m_Amount = Decimal::Parse(amount);
  return status;
}

// Takes the poison record used in the status effect table, so that the copies inside Bite and
// Thorn Aura match the table entry.
std::vector<SkillCreationData> Skills(const StatusEffectRecord& poison) {
  std::vector<SkillCreationData> skills;

  // The hero id equals the knight's definition id, not its variant id. Level progress is indexed
  // from 0, so entry 1 below is level 2 and entry 2 is level 3; both must already exist in the
  // default progress.
  SkillCreationData strike = BaseSkill(kStrike, "Strike", 2);
  strike.m_HeroDefId = "hero_0001";
  strike.m_HasDamage = true;
  strike.m_Damage1 = Decimal(10);
  strike.m_HitsAmountDamage1 = 1;
  strike.m_TargetDamage1 = TargetType::ENEMY;
  strike.m_MultiplierDamage1 = MultiplierType::ATTACK;
  strike.m_MultiplierValueDamage1 = Decimal::One;
  // Level 2 grants a sharpness tier, level 3 a cooldown cut.
  (*strike.m_LevelProgress)[1].m_MasteryProgressDataList->push_back({kSharpness, 1, Decimal(100), true, false});
  (*strike.m_LevelProgress)[2].m_MasteryProgressDataList->push_back({kHaste, 1, Decimal(100), false, true});
  // The list receives a copy, so changes to the local skill after this line would not reach it.
  skills.push_back(strike);

  // Belongs to the sage by definition id, though the Hero builder gives both heroes the same three
  // default skills.
  SkillCreationData mend = BaseSkill(kMend, "Mend", 3);
  mend.m_HeroDefId = "hero_0002";
  mend.m_HasHeal = true;
  mend.m_Heal1 = Decimal(8);
  mend.m_HitsAmountHeal1 = 1;
  mend.m_TargetHeal1 = TargetType::ALLY;
  skills.push_back(mend);

  // Names no hero, unlike the two skills above, and is the one skill here marked instant.
  SkillCreationData guard = BaseSkill(kGuard, "Guard", 1);
  guard.m_Instant = true;
  guard.m_HasShield = true;
  guard.m_Shield1 = Decimal(5);
  guard.m_HitsAmountShield1 = 1;
  guard.m_TargetShield1 = TargetType::SELF;
  skills.push_back(guard);

  // Costs no mana; its price is the ultimate cost of 10. The knight refers to it as the ultimate
  // skill.
  SkillCreationData finale = BaseSkill(kFinale, "Finale", 0);
  finale.m_IsUltimate = true;
  finale.m_UltimateCost = 10;
  finale.m_HasDamage = true;
  finale.m_Damage1 = Decimal(30);
  finale.m_HitsAmountDamage1 = 1;
  finale.m_TargetDamage1 = TargetType::ALL_ENEMIES;
  skills.push_back(finale);

  // Combines two effects on one enemy: 6 damage and a poison application with amount 3. Both
  // enemies use it as their default skill and in their moveset.
  SkillCreationData bite = BaseSkill(kBite, "Bite", 2);
  bite.m_HasDamage = true;
  bite.m_Damage1 = Decimal(6);
  bite.m_HitsAmountDamage1 = 1;
  bite.m_TargetDamage1 = TargetType::ENEMY;
  bite.m_RaidStatusEffects =
      std::vector<std::optional<StatusEffectData>>{StatusApplication(poison, TargetType::ENEMY, "3")};
  skills.push_back(bite);

  // The passive carries its effect in the passive data, not in the skill's own status slots. Level
  // progress is removed, so code that reads it must cope with its absence. The boss has this skill
  // as its passive.
  SkillCreationData thorns = BaseSkill(kThornAura, "Thorn Aura", 0);
  thorns.m_IsPassive = true;
  thorns.m_LevelProgress.reset();
  thorns.m_PassiveData = PassiveData();
  thorns.m_PassiveData->m_Trigger = PassiveTrigger::START_OF_ROUND;
  thorns.m_PassiveData->m_ConditionData = ConditionData();
  thorns.m_PassiveData->m_StatusEffect = StatusApplication(poison, TargetType::ALL_ENEMIES, "2");
  thorns.m_PassiveData->m_StatChanges = SkillStatChanges();
  skills.push_back(thorns);

  // The counterpart to Thorn Aura: the same trigger, but a stat change and no status effect. The
  // second stat is attack, so all allies get 4 attack until the end of the round, with no
  // multiplier.
  SkillCreationData rally = BaseSkill(kRally, "Rally", 0);
  rally.m_IsPassive = true;
  rally.m_LevelProgress.reset();
  rally.m_PassiveData = PassiveData();
  rally.m_PassiveData->m_Trigger = PassiveTrigger::START_OF_ROUND;
  rally.m_PassiveData->m_ConditionData = ConditionData();
  rally.m_PassiveData->m_StatChanges = SkillStatChanges(CharacterStats(0, 4, 0, 0, 0), Expiration::END_OF_ROUND,
                                                        TargetType::ALL_ALLIES, MultiplierType::NONE, Decimal::Zero);
  skills.push_back(rally);
  return skills;
}

// The first value belongs to quality 1, the next to quality 2, and so on; sharpness with 2, 4, 6
// therefore gives 4 at quality 2. The list is taken by value so that it can be moved into the
// effect.
Mastery IncreaseStat(const char* id, SkillValueType stat, std::vector<Decimal> values, bool growsThroughTiers) {
  Mastery mastery;
  mastery.m_MasteryDefId = id;
  mastery.m_GrowsThroughQualityTiers = growsThroughTiers;
  Mastery::MasteryEffect effect;
  effect.m_TypeOfEffect = MasteryEffectType::INCREASE_STAT;
  effect.m_StatModified = stat;
  effect.m_QualityValues = std::move(values);
  mastery.m_MasteryEffects.push_back(std::move(effect));
  return mastery;
}

CharacterCreationData Hero(const char* variantId, const char* defId, const char* name, Element element,
                           CharacterStats baseStats, ItemFilter role) {
  CharacterCreationData hero;
  hero.m_HeroVariantDefId = variantId;
  hero.m_DefId = defId;
  hero.m_Name = name;
  hero.m_IsHero = true;
  hero.m_Element = element;
  hero.m_BaseStats = baseStats;
  // Ten equal steps, each with 10 health, 1 attack and 1 support, keep expected totals easy to
  // work out: three steps come to 30 health, 3 attack and 3 support.
  hero.m_StatsProgression = std::vector<CharacterStats>(10, CharacterStats(10, 1, 1, 0, 0));
  hero.m_ExtraProgression = std::vector<CharacterStats>(3, CharacterStats(5, 0, 0, 1, 0));
  hero.m_SkillDefaultIds = {kStrike, kMend, kGuard};
  // An empty list is assigned, so the moveset field is present but holds nothing; enemies get one
  // entry instead.
  hero.m_Movesets = std::vector<Moveset>();
  hero.m_ItemFilters = std::vector<ItemFilter>{role};
  return hero;
}

// One id serves as both variant and definition id, whereas a hero has two different ones. The hero
// flag is left at its default.
CharacterCreationData Enemy(const char* id, const char* name, CharacterStats baseStats) {
  CharacterCreationData enemy;
  enemy.m_HeroVariantDefId = id;
  enemy.m_DefId = id;
  enemy.m_Name = name;
  enemy.m_Element = Element::NATURE;
  enemy.m_BaseStats = baseStats;
  enemy.m_SkillDefaultIds = {kBite};
  enemy.m_PassiveSkillId = "";
  Moveset moveset;
  // Equal to Bite's own mana cost, so change the two together.
  moveset.m_ManaCost = 2;
  moveset.m_SkillIds = {kBite};
  enemy.m_Movesets = std::vector<Moveset>{moveset};
  enemy.m_DropGold = 3;
  enemy.m_DropChance = {50};
  // The id matches the single chest added to the record further down.
  enemy.m_DropChest = {"chest_0001"};
  return enemy;
}

// The powers differ in id and rarity alone; everything else set here is the same for each.
Power MakePower(const char* id, RarityType rarity) {
  Power power;
  power.m_PowerDefId = id;
  power.m_Include = true;
  power.m_PowerModeFlag = PowerModeFlag::BOTH;
  power.m_Rarity = rarity;
  return power;
}

// Sets only what both perk types share. The caller adds the references that fit the type: a skill
// and a rune, or a power.
Perk MakePerk(const char* id, PerkType type) {
  Perk perk;
  perk.m_Id = id;
  perk.m_Type = type;
  perk.m_Rarity = RarityType::COMMON;
  return perk;
}

}  // namespace

StructGameDatabase MakeFixtureDatabaseRecord() {
  StructGameDatabase record;

  // Built ahead of the table because it is used twice, as a table entry and as the source of the
  // copies inside the skills.
  const StatusEffectRecord poison = StatusRecord(kPoison, StatusEffectType::POISON, false, true, Expiration::NEVER);
  record.statusEffects = std::vector<StatusEffectRecord>{
      poison,
      StatusRecord(kInvisibility, StatusEffectType::INVISIBILITY, true, false, Expiration::UNTIL_HIT),
      StatusRecord(kGenericBuff, StatusEffectType::UNDEFINED, true, false, Expiration::END_OF_ROUND),
      StatusRecord(kGenericDebuff, StatusEffectType::UNDEFINED, false, false, Expiration::END_OF_ROUND),
  };
  record.skillsCreationData = Skills(poison);
  // Sharpness alone is marked as growing through tiers. Ascension has fractional values so that
  // tests meet rounding, and haste repeats 1 so that quality makes no difference.
  record.masteries = std::vector<Mastery>{
      IncreaseStat(kSharpness, SkillValueType::DAMAGE, {Decimal(2), Decimal(4), Decimal(6)}, true),
      IncreaseStat(kAscension, SkillValueType::LEVEL, {Decimal::Parse("2.5"), Decimal::Parse("3.5")}, false),
      IncreaseStat(kHaste, SkillValueType::COOLDOWN, {Decimal(1), Decimal(1), Decimal(1)}, false),
  };
  // One power for each rarity that the offer weights below can pick.
  record.powers = std::vector<Power>{MakePower(kAmulet, RarityType::COMMON), MakePower(kBanner, RarityType::RARE),
                                     MakePower(kCharm, RarityType::EPIC)};

  CharacterCreationData knight =
      Hero(kKnight, "hero_0001", "Knight", Element::FIRE, CharacterStats(100, 10, 5, 5, 50), ItemFilter::TANK);
  // Set before the table is filled, since the table takes copies; the boss edits below depend on
  // the same order.
  knight.m_UltimateSkillId = kFinale;
  CharacterCreationData sage =
      Hero(kSage, "hero_0002", "Sage", Element::WATER, CharacterStats(80, 6, 12, 5, 50), ItemFilter::HEALER);
  CharacterCreationData wolf = Enemy(kWolf, "Wolf", CharacterStats(10, 3, 0, 0, 0));
  CharacterCreationData boss = Enemy(kBoss, "Vulcanus", CharacterStats(200, 12, 0, 10, 50));
  boss.m_BossIdName = BossIdName::BOSS_SPAWN_VULCANUS;
  boss.m_PassiveSkillId = kThornAura;
  record.charactersCreationData = std::vector<CharacterCreationData>{knight, sage, wolf, boss};

  // Rows go by position, so their order matters. In the last row, water has 150 against fire, 50
  // against nature and 100 against water.
  record.elementResistances = std::vector<ElementResistances>{
      {100, 150, 50},   // FIRE against fire, nature, water
      {50, 100, 150},   // NATURE
      {100, 100, 100},  // NORMAL
      {150, 50, 100},   // WATER
  };
  // All three offers share the same weights, and 70, 25 and 5 add up to 100.
  PowerTiersByElo tiers;
  tiers.m_TiersByOffer = std::vector<PowerTiersByOffer>(
      3, PowerTiersByOffer{{{RarityType::COMMON, 70.0f}, {RarityType::RARE, 25.0f}, {RarityType::EPIC, 5.0f}}});
  record.m_PowersTierData = std::vector<PowerTiersByElo>{tiers};
  record.m_PowersModificationChances = std::vector<PowerModificationChance>{{0, {100, 0, 0}}};
  record.m_TutorialConfigs = TutorialConfigTable();
  record.m_RaidScalingData = std::vector<RaidScalingTier>{
      {League::BRONZE, Division::I, 0},
      {League::SILVER, Division::II, 15},
      {League::QUILLMAR, Division::I, 40},
  };

  std::vector<Rarity> rarities;
  // Covers each number below COUNT, so a rarity added before it gets a row without a change here.
  // The perk cost grows by 10 per step: number 0 costs 10, number 2 costs 30.
  for (int32_t number = 0; number < static_cast<int32_t>(RarityType::COUNT); ++number) {
    Rarity rarity;
    rarity.m_Rarity = static_cast<RarityType>(number);
    rarity.m_InitialLevel = 1;
    rarity.m_MaxLevel = 10;
    rarity.m_PerkRaidCost = 10 * (number + 1);
    rarities.push_back(rarity);
  }
  record.rarities = std::move(rarities);

  record.costs = std::vector<Cost>{Cost(std::optional<std::string>("cost_0001"))};
  Avatar avatar;
  avatar.m_Id = "avatar_0001";
  record.avatars = std::vector<Avatar>{avatar};
  Emote emote;
  emote.m_Id = "emote_0001";
  record.emotes = std::vector<Emote>{emote};
  Quest quest;
  quest.m_Id = "quest_0001";
  record.quests = std::vector<Quest>{quest};

  // Runes name their masteries by id, so those ids must be present in the mastery table above.
  Rune sharp;
  sharp.m_Id = kSharpRune;
  sharp.m_Masteries = {{kSharpness, 1, Decimal(100), true, false}};
  Rune ascend;
  ascend.m_Id = kAscendRune;
  ascend.m_Masteries = {{kAscension, 1, Decimal(100), false, false}};
  record.runes = std::vector<Rune>{sharp, ascend};

  // The two perks show the two ways of referring: the first ties the strike skill to the sharpness
  // rune, the second names a power.
  Perk runePerk = MakePerk(kStrikeRunePerk, PerkType::RUNE);
  runePerk.m_SkillDefId = kStrike;
  runePerk.m_RuneDefId = kSharpRune;
  runePerk.m_ShowInRaids = true;
  Perk itemPerk = MakePerk(kAmuletPerk, PerkType::ITEM);
  itemPerk.m_PowerDefId = kAmulet;
  record.perks = std::vector<Perk>{runePerk, itemPerk};

  // The id repeats the hero's variant id and the parent its definition id, so these summaries must
  // change along with the creation data above.
  HeroVariantData knightSummary;
  knightSummary.m_Id = kKnight;
  knightSummary.m_ParentHeroId = "hero_0001";
  knightSummary.m_IsDefaultVariant = true;
  HeroVariantData sageSummary;
  sageSummary.m_Id = kSage;
  sageSummary.m_ParentHeroId = "hero_0002";
  sageSummary.m_IsDefaultVariant = true;
  record.heroes = std::vector<HeroVariantData>{knightSummary, sageSummary};

  Chest chest;
  chest.m_Id = "chest_0001";
  record.chests = std::vector<Chest>{chest};
  // Assigned as empty lists, so both tables are present without any entry.
  record.heroAspectsLootCriteriaItems = std::vector<LootCriteriaItem>();
  record.skillsLootCriteriaItems = std::vector<LootCriteriaItem>();
  return record;
}

void LoadFixtureDatabase(GameDatabase& database) { database.Load(MakeFixtureDatabaseRecord()); }

}  // namespace Raid::Testing
