// The viewer's characters: spawning a definition on a side, swapping its
// aspect, and playing animator states on its views.
#include <algorithm>

#include "content/database/addressable_manager.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "core/log/game_log.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "shell/root/persistent_managers.h"
#include "tools/character_viewer/character_viewer_manager.h"
#include "tools/character_viewer/cv_ui_manager.h"

namespace tools {

namespace {

// An animator parameter that TakeView clears on each view it accepts.
constexpr const char* kStayInIdle = "StayInIdle0";
// This state is not cross-faded like the others: PlayAnimOnInstance sends it through the animation
// controller.
constexpr const char* kEntranceState = "entrance_0";
constexpr const char* kIdleCombatState = "idle_combat";
constexpr float kCrossFadeSeconds = 0.1f;

// Prefers the persistent root's loader and searches the engine only when the root or its reference
// is missing. Null when neither has one, in which case InstantiateOnSide loads nothing.
AddressableManager* Loader(engine::Engine& engine) {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  AddressableManager* loader = root != nullptr ? root->m_AddressableManager.Get() : nullptr;
  return loader != nullptr ? loader : engine.FindFirst<AddressableManager>();
}

// Falls back to an animator among the view's children, so a model without a handler, or with an
// unset reference, can still be animated.
engine::Animator* AnimatorOf(engine::Object& view) {
  const fight::CharacterHandler* handler = view.Get<fight::CharacterHandler>();
  engine::Animator* animator = handler != nullptr ? handler->m_Animator.Get() : nullptr;
  return animator != nullptr ? animator : view.GetInChildren<engine::Animator>(true);
}

fight::AnimationController* ControllerOf(engine::Object& view) {
  const fight::CharacterHandler* handler = view.Get<fight::CharacterHandler>();
  return handler != nullptr ? handler->m_AnimationController.Get() : nullptr;
}

// A hero's skills that the viewer can play: its own, with animation.
std::vector<const SkillDef*> HeroSkills(const std::vector<const SkillDef*>& all, const HeroDef& hero) {
  std::vector<const SkillDef*> skills;
  for (const SkillDef* skill : all) {
    if (skill->m_OwnedByHero && skill->m_ParentHero.m_Id == hero.m_Id && !skill->m_DisableAnimationAndVFX) {
      skills.push_back(skill);
    }
  }
  return skills;
}

// Keeps the order of the enemy's own list. An unknown id is logged and left out, so one bad entry
// does not cost the enemy its other skills. Unlike HeroSkills, this does not filter out skills
// with disabled animation.
std::vector<const SkillDef*> EnemySkills(const EnemyDef& enemy) {
  std::vector<const SkillDef*> skills;
  for (const std::string& id : enemy.m_CombatData.m_Skills) {
    try {
      skills.push_back(&GameUtils::GameData().GetSkillById(id));
    } catch (const std::exception&) {
      GameUtils::GameLog::LogError("The enemy " + enemy.Name + " names the unknown skill " + id, true);
    }
  }
  return skills;
}

}  // namespace

// Replaces what stands on a side. The name is resolved before anything is destroyed, so the "Non
// selected" entry and an unknown name both leave the current views and lists as they are. If two
// definitions share a name, the first in the list is taken.
void CharacterViewerManager::SpawnCharacter(const std::string& name, bool isHero, bool opponent) {
  if (name == kNonSelected) return;
  const CharacterDef* found = nullptr;
  if (isHero) {
    const auto it =
        std::find_if(m_AllHeroes.begin(), m_AllHeroes.end(), [&](const HeroDef* d) { return d->Name == name; });
    if (it != m_AllHeroes.end()) found = *it;
  } else {
    const auto it =
        std::find_if(m_AllEnemies.begin(), m_AllEnemies.end(), [&](const EnemyDef* d) { return d->Name == name; });
    if (it != m_AllEnemies.end()) found = *it;
  }
  if (found == nullptr) {
    GameUtils::GameLog::LogError("Spawn character " + name + " not found", true);
    return;
  }
  DestroySideInstances(opponent);
  CVUIManager* overlay = m_CVUIManager.Get();
  std::vector<const SkillDef*> skills;
  // Heroes keep these two values, which OnCharacterInstantiated takes as no tint and no rescaling.
  TolkColorId colour = TolkColorId::NO_COLOR;
  float scale = 1.0f;
  if (isHero) {
    // The cast needs no check, since `found` came from the hero list in this case and from the
    // enemy list in the other.
    const auto& hero = static_cast<const HeroDef&>(*found);
    if (overlay != nullptr) overlay->SetAspectOptions(opponent, GameUtils::GameData().GetVariantsByParentHero(&hero));
    skills = HeroSkills(m_AllSkills, hero);
  } else {
    const auto& enemy = static_cast<const EnemyDef&>(*found);
    // Enemies have no aspects, which the overlay is told by an absent list rather than an empty
    // one.
    if (overlay != nullptr) overlay->SetAspectOptions(opponent, std::nullopt);
    skills = EnemySkills(enemy);
    colour = enemy.m_ShaderColor;
    scale = enemy.m_Scale;
  }
  if (overlay != nullptr) overlay->SetSkillOptions(opponent, skills, true);
  (opponent ? m_OpponentSideDef : m_CharacterSideDef) = found;
  // Comes after the side's definition is set, because the completion of each load reads it in
  // BindView and for the journal.
  InstantiateCharacter(found->m_PrefabReference, colour, scale, opponent);
}

// Covers all three slots whatever the multiple flags say now, so a row of three leaves nothing
// behind when one copy follows. Views still loading are not in a slot yet; TakeView drops those by
// their generation.
void CharacterViewerManager::DestroySideInstances(bool opponent) {
  for (engine::Ref<engine::Object>& slot : Instances(opponent)) {
    if (engine::Object* view = slot.Get()) GetEngine().Destroy(*view);
    slot = {};
  }
}

void CharacterViewerManager::InstantiateOnSide(
    const std::string& model, bool opponent,
    std::function<void(CharacterViewerManager&, engine::Object&, int, int)> done) {
  // Counted up before the loader is looked for, so loads under way for this side become stale even
  // if no new one starts. Index 0 is the character side and 1 the opponent, and a spawn on one
  // side never outdates the other.
  const int generation = ++generations_[opponent ? 1 : 0];
  AddressableManager* loader = Loader(GetEngine());
  if (loader == nullptr) return;
  for (const int slot : UsedSlots(opponent)) {
    engine::Object* point = SpawnPoints(opponent)[static_cast<std::size_t>(slot)].Get();
    // The completion can come after this method has returned, so the callback, the slot and the
    // generation are captured by value.
    loader->InstantiateAssetWithDelay(
        model, point,
        engine::WhileAlive(*this, [done, slot, generation](CharacterViewerManager& viewer, engine::Object& view) {
          done(viewer, view, slot, generation);
        }));
  }
}

// With two quick spawns on a side, the first has generation 4 and the second 5. A view of the
// first arriving late finds 5 in the counter and is destroyed, so it cannot take the slot from the
// newer model. Callers must not touch the view after a false result.
bool CharacterViewerManager::TakeView(engine::Object& view, int slot, bool opponent, int generation) {
  if (generation != generations_[opponent ? 1 : 0]) {
    GetEngine().Destroy(view);
    return false;
  }
  engine::Ref<engine::Object>& held = Instances(opponent)[static_cast<std::size_t>(slot)];
  // A slot owns one view at most: another one still in it is destroyed before the reference is
  // overwritten.
  if (engine::Object* earlier = held.Get(); earlier != nullptr && earlier != &view) GetEngine().Destroy(*earlier);
  held = engine::Ref<engine::Object>(&view);
  BindView(view, slot, opponent);
  if (engine::Animator* animator = AnimatorOf(view)) animator->SetBool(kStayInIdle, false);
  return true;
}

// The handler gets the id that GetCharacter and SideCharacters use for the same slot. Whether it
// is a hero follows from the definition's actual type, and both sides are marked as player.
// Without a handler or a definition the view stays unbound.
void CharacterViewerManager::BindView(engine::Object& view, int slot, bool opponent) const {
  fight::CharacterHandler* handler = view.Get<fight::CharacterHandler>();
  const CharacterDef* def = opponent ? m_OpponentSideDef : m_CharacterSideDef;
  if (handler == nullptr || def == nullptr) return;
  handler->m_Id = ViewerCharacterId(opponent, slot);
  handler->m_CharacterDef = def;
  handler->m_DefId = def->m_Id;
  handler->m_IsHero = dynamic_cast<const HeroDef*>(def) != nullptr;
  handler->m_IsPlayer = true;
}

void CharacterViewerManager::InstantiateCharacter(const std::string& model, TolkColorId colour, float scale,
                                                  bool opponent) {
  InstantiateOnSide(
      model, opponent,
      [colour, scale, opponent](CharacterViewerManager& viewer, engine::Object& view, int slot, int generation) {
        viewer.OnCharacterInstantiated(view, slot, colour, scale, opponent, generation);
      });
}

// Finishes a view from SpawnCharacter; each slot of a row comes through here on its own. The stale
// check must come first, since everything after it works on the view and would otherwise use a
// destroyed one.
void CharacterViewerManager::OnCharacterInstantiated(engine::Object& view, int slot, TolkColorId colour, float scale,
                                                     bool opponent, int generation) {
  if (!TakeView(view, slot, opponent, generation)) return;
  fight::AnimationController* controller = ControllerOf(view);
  if (controller != nullptr) controller->PlayEntranceAnimation();
  // The tint needs a colour, a controller and the colour table; if one is missing, the model keeps
  // its own look.
  if (colour != TolkColorId::NO_COLOR && controller != nullptr) {
    if (const TolkColors* colours = GameUtils::GameData().GetTolkColors()) {
      controller->SetShaderColor("_FXColor", colours->GetMaterialColor(colour));
    }
  }
  if (scale != 1.0f) view.GetTransform().SetLocalScale({scale, scale, scale});
  const CharacterDef* def = opponent ? m_OpponentSideDef : m_CharacterSideDef;
  GetEngine().GetJournal().Info(kChannel, "spawn",
                                {{"side", opponent ? "opponent" : "character"},
                                 {"slot", std::to_string(slot)},
                                 {"def", def != nullptr ? def->m_Id : std::string()},
                                 {"id", ViewerCharacterId(opponent, slot)}});
  // Slot 1 is in use both for a single copy and for a row, so the animation list is filled once a
  // spawn instead of three times. Without an override controller the overlay gets an empty list.
  if (slot != 1) return;
  std::vector<engine::AnimatorOverrideController::Entry> pairs;
  if (const engine::Animator* animator = AnimatorOf(view)) {
    if (const engine::AnimatorOverrideController* overrides = animator->OverrideController()) {
      pairs = overrides->Overrides();
    }
  }
  if (CVUIManager* overlay = m_CVUIManager.Get()) overlay->SetAnimationDropdown(opponent, pairs);
}

// Changes the model but keeps the side's definition. "Default" goes back to the definition's own
// prefab, for enemies as well; other names are searched among the hero's variants. A name that
// matches none leaves the current views standing.
void CharacterViewerManager::SpawnAspect(const std::string& name, bool opponent) {
  const CharacterDef* def = opponent ? m_OpponentSideDef : m_CharacterSideDef;
  if (def == nullptr) return;
  if (name == kDefaultScene) {
    InstantiateAspect(def->m_PrefabReference, opponent);
    return;
  }
  const auto* hero = dynamic_cast<const HeroDef*>(def);
  if (hero == nullptr) return;
  const std::optional<std::vector<const HeroVariantDef*>> variants =
      GameUtils::GameData().GetVariantsByParentHero(hero);
  if (!variants) return;
  for (const HeroVariantDef* variant : *variants) {
    if (variant->Name == name) {
      InstantiateAspect(variant->m_PrefabReference, opponent);
      return;
    }
  }
}

// Clears the side and starts a new generation just as a character spawn does, so a character and
// an aspect chosen in quick succession cannot both end up in a slot.
void CharacterViewerManager::InstantiateAspect(const std::string& model, bool opponent) {
  DestroySideInstances(opponent);
  InstantiateOnSide(model, opponent,
                    [opponent](CharacterViewerManager& viewer, engine::Object& view, int slot, int generation) {
                      viewer.OnAspectInstantiated(view, slot, opponent, generation);
                    });
}

// The result of TakeView can be ignored, because nothing touches the view afterwards. The skill
// and animation lists stay as the last character spawn filled them.
void CharacterViewerManager::OnAspectInstantiated(engine::Object& view, int slot, bool opponent, int generation) {
  TakeView(view, slot, opponent, generation);
}

// Starts the state on each view present; slots whose model has not arrived are passed over. With
// the loop toggle on, the playing flag stays set and ReplayAnimAfterClip calls back here. With it
// off, the flag is cleared at once, without waiting for the clip to end. The toggle is read after
// the start, so switching it off during a clip still gives one more run.
void CharacterViewerManager::PlayAnim(bool opponent, const std::string& stateName, engine::ClipRef clip) {
  VisualizationPlaying(true);
  for (const int slot : UsedSlots(opponent)) {
    if (engine::Object* view = Instances(opponent)[static_cast<std::size_t>(slot)].Get()) {
      PlayAnimOnInstance(*view, stateName);
    }
  }
  const CVUIManager* overlay = m_CVUIManager.Get();
  if (overlay != nullptr && overlay->IsLooped()) {
    engine::StartTask(*this, ReplayAnimAfterClip(opponent, stateName, std::move(clip)));
  } else {
    VisualizationPlaying(false);
  }
}

void CharacterViewerManager::PlayAnimOnInstance(engine::Object& view, const std::string& stateName) {
  fight::AnimationController* controller = ControllerOf(view);
  // Set on every play, so choosing any state other than idle_combat also takes the view out of the
  // combat idle.
  if (controller != nullptr) controller->SetIdleCombat(stateName == kIdleCombatState);
  engine::Animator* animator = AnimatorOf(view);
  // The speed is passed on when a state starts, and ReplayAnimAfterClip divides by the same value
  // to time the next run.
  if (animator != nullptr) animator->SetFloat("speedMultiplier", m_VisualizationSpeed);
  if (stateName == kEntranceState) {
    // The task gets a reference instead of a pointer, so it can tell when the view is gone by the
    // time it runs.
    engine::StartTask(*this, PlayEntrance(engine::Ref<engine::Object>(&view)));
  } else if (animator != nullptr) {
    animator->CrossFadeFixed(stateName, kCrossFadeSeconds);
  }
}

// Does nothing when the view or its controller is missing.
engine::Task CharacterViewerManager::PlayEntrance(engine::Ref<engine::Object> view) {
  engine::Object* object = view.Get();
  fight::AnimationController* controller = object != nullptr ? ControllerOf(*object) : nullptr;
  if (controller != nullptr) co_await controller->PlayAnim(fight::AnimState::ENTRANCE, {}, false, nullptr, nullptr);
}

// Waits for the clip's length at the viewer's speed: 2.5 seconds at 1.25 make a wait of 2 seconds.
// A null clip counts as length 0. The name and clip are held by value, since they must outlast the
// call that started the task.
engine::Task CharacterViewerManager::ReplayAnimAfterClip(bool opponent, std::string stateName, engine::ClipRef clip) {
  const float length = clip != nullptr ? clip->Length() : 0.0f;
  co_await engine::Seconds(length / m_VisualizationSpeed);
  // A frame at least, so that a clip without length does not spin.
  if (length <= 0.0f) co_await engine::NextFrame();
  // PlayAnim reads the slots anew, so a model swapped in during the wait joins the loop, and it is
  // also where the loop ends once the toggle is off.
  PlayAnim(opponent, stateName, std::move(clip));
}

}  // namespace tools
