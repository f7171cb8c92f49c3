// The overview lists: one per kind, holding every definition of that kind,
// for the designers' tooling. Nothing at run time reads them; definitions
// come only from the labelled load at start-up.
#pragma once

#include <memory>
#include <vector>

class BattlepassDef;
class ChestDef;
class CostDef;
class ElementDef;
class EnemyDef;
class HeroDef;
class MapDef;
class MasteryDef;
class MissionDef;
class PerkDef;
class PowerDef;
class QuestDef;
class RaidDef;
class RuneDef;
class SkillDef;
class StatusEffectDef;

template <class T>
struct DefinitionOverview {
  std::vector<std::shared_ptr<const T>> m_AllData;
};

using BattlepassOverview = DefinitionOverview<BattlepassDef>;
using ChestsOverview = DefinitionOverview<ChestDef>;
using CostsOverview = DefinitionOverview<CostDef>;
using ElementsOverview = DefinitionOverview<ElementDef>;
using EnemiesOverview = DefinitionOverview<EnemyDef>;
using HeroesOverview = DefinitionOverview<HeroDef>;
using MapsOverview = DefinitionOverview<MapDef>;
using MasteriesOverview = DefinitionOverview<MasteryDef>;
using MissionsOverview = DefinitionOverview<MissionDef>;
using PerksOverview = DefinitionOverview<PerkDef>;
using PowersOverview = DefinitionOverview<PowerDef>;
using QuestsOverview = DefinitionOverview<QuestDef>;
using RaidsOverview = DefinitionOverview<RaidDef>;
using RunesOverview = DefinitionOverview<RuneDef>;
using SkillsOverview = DefinitionOverview<SkillDef>;
using StatusEffectsOverview = DefinitionOverview<StatusEffectDef>;
