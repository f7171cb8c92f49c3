// A small board for the skill visualiser's tests: the player's caster
// "p1" and three enemies "e1" ... "e3" (100 health each) as views of the
// gameplay scene, the character manager and the visualiser on the fight
// controller, and helpers that make snapshots, clip events and effects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/defs/skill_animation.h"
#include "content/defs/skill_vfx.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/testing/battle_view_fixture.h"
#include "sim/combat/character.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight_testing {

using Raid::CombatBlockSource;
using Raid::CombatEffectType;
using Raid::CombatStateSnapshot;

inline constexpr const char* kEffect = "test_skill_fx";

// One configured clip event: its name and effect.
struct Event {
  std::string name;
  std::shared_ptr<const SkillVFX> vfx;
};

// A small board: the player's caster "p1" and three enemies "e1" … "e3",
// each a view of the gameplay scene with 100 health, the visualiser on the
// fight controller.
struct SkillBoard : BattleViewFixture {
  SkillBoard() {
    h->Facility<engine::Assets>().RegisterTemplate(kEffect, {}, [](engine::Object&) {});
    characters = &scene.game->GetObject().Add<fight::CharacterManager>(
        fight::FindCharacterManagerServices(scene.game->GetObject().GetEngine()));
    scene.game->m_CharacterManager = characters;
    skills = &scene.game->GetObject().Add<fight::SkillVisualizerManager>(
        fight::FindSkillVisualizerServices(scene.game->GetObject().GetEngine()));
    scene.game->m_SkillVisualizerManager = skills;
    Add("p1", true, {0, 0, 0});
    Add("e1", false, {-2, 0, 6});
    Add("e2", false, {0, 0, 6});
    Add("e3", false, {2, 0, 6});
    h.Step();
  }

  void Add(const std::string& id, bool isPlayer, engine::Vec3 at) {
    fight::CharacterHandler& view = AddView(id, isPlayer);
    view.GetObject().GetTransform().SetPosition(at);
    view.m_CurrentHp = 100;
    view.m_MaxHealth = 100;
    (isPlayer ? characters->m_PlayerViews : characters->m_EnemyViews)
        .emplace_back(id, isPlayer, engine::Ref<engine::Object>(&view.GetObject()),
                      engine::Ref<fight::CharacterHandler>(&view));
    auto character = std::make_shared<Raid::Character>();
    character->m_Id = id;
    character->m_IsPlayer = isPlayer;
    character->m_IsAlive = true;
    character->m_Health = 100;
    board.push_back(character);
  }

  fight::CharacterHandler& View(const std::string& id) const { return *characters->GetCharacterHandlerById(id); }

  // The skill cast by "p1": a damage on the given targets.
  Raid::SimulatorStateSnapshot Snapshot(std::vector<CombatStateSnapshot> combat, std::vector<std::string> damageIds,
                                        Raid::TargetType kind = Raid::TargetType::ALL_ENEMIES, int hits = 1) {
    Raid::SimulatorStateSnapshot snapshot;
    snapshot.m_State = Raid::SimulatorState::PLAY_SKILL;
    snapshot.m_ActiveCharacter = board.front();
    snapshot.m_StageCharacters = board;
    auto skill = std::make_shared<Raid::Skill>();
    skill->m_SkillDefId.reset();
    skill->m_HasDamage = true;
    skill->m_TargetDamage1 = kind;
    skill->m_HitsAmountDamage1 = hits;
    snapshot.m_SkillToPlay = skill;
    snapshot.m_TargetsDamage1 = damageIds;
    snapshot.m_CombatStateSnapshots = std::move(combat);
    playback->m_CurrentSnapshot = std::make_shared<Raid::SimulatorStateSnapshot>(snapshot);
    return snapshot;
  }

  // Prepares the skill as the playback does, without playing its clip:
  // the clip's events are sent by the test.
  void PrepareOnly(const Raid::SimulatorStateSnapshot& snapshot, const std::vector<Event>& events) {
    // Reserved: a moved configuration would give up its loaded effect.
    animation.m_EventsConfiguration.clear();
    animation.m_EventsConfiguration.reserve(events.size());
    for (const Event& event : events) {
      SkillAnimation::EventConfig& config = animation.m_EventsConfiguration.emplace_back();
      config.m_EventName = event.name;
      config.m_VFX.Set(event.vfx);
    }
    skills->SetupSkillVisuals(false, &animation, false);
    skills->PrepareCombatActionScript(snapshot);
    h.GetJournal().Clear();
  }

  std::size_t Shown() { return h.GetJournal().Count(fight::SkillVisualizerManager::kChannel, "show"); }
  std::size_t Errors() {
    std::size_t errors = 0;
    for (const auto& e : h.GetJournal().Find("game")) {
      // The error log writes the stack trace as a line of its own.
      errors += e.level == engine::Level::Error && e.text.rfind("Stack trace", 0) != 0 ? 1u : 0u;
    }
    return errors;
  }
  std::string FirstError() {
    for (const auto& e : h.GetJournal().Find("game")) {
      if (e.level == engine::Level::Error) return e.text;
    }
    return {};
  }
  std::vector<std::string> ShownTargets() {
    std::vector<std::string> ids;
    for (const auto& e : h.GetJournal().Find(fight::SkillVisualizerManager::kChannel, "show")) {
      ids.emplace_back(e.Field("target"));
    }
    return ids;
  }

  SkillAnimation animation;
  fight::CharacterManager* characters = nullptr;
  fight::SkillVisualizerManager* skills = nullptr;
  std::vector<Raid::CharacterPtr> board;
};

inline CombatStateSnapshot Hit(const std::string& target, CombatEffectType type = CombatEffectType::DAMAGE,
                               int health = 80, bool chained = false) {
  CombatStateSnapshot s;
  s.m_EffectType = type;
  s.m_TargetId = target;
  s.m_Value = 100 - health;
  s.m_HealthFinal = health;
  s.m_NextIsChained = chained;
  s.m_SourceCombatBlock = CombatBlockSource::MAIN_BLOCK;
  return s;
}

inline Event Config(const std::string& name, std::shared_ptr<const SkillVFX> vfx = nullptr) {
  return {name, std::move(vfx)};
}

inline std::shared_ptr<const SkillVFX> BasicWithTargetEffects(int count) {
  auto vfx = std::make_shared<SkillVFX>();
  vfx->m_VfxType = SkillVFX::VFX_TYPE::BASIC;
  vfx->m_VisualEffectsDuration = 0.5f;
  for (int i = 0; i < count; ++i) vfx->m_VisualEffectsTarget.push_back(VisualEffectConfig{kEffect});
  return vfx;
}

}  // namespace fight_testing
