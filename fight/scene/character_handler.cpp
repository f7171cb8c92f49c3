/*
 * Binds a character's model, colliders, HUD and effects to the state the view keeps for itself,
 * and plays what happens to it. Setup fills that state from an id and a definition, while enabling
 * the component picks the model and prepares the animation controller. From then on PlayAnim
 * drives the animations and starts the camera, loot and death effects as work alongside them.
 * HandleDeath changes the state and takes the lasting effects off, and PerformResurrectionVisuals
 * brings those effects back. Other parts of the fight are reached through slots that may be empty,
 * so each use checks first and skips its step.
 */
#include "fight/scene/character_handler.h"

#include <exception>
#include <utility>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "core/log/game_log.h"
#include "core/utils/geometry.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "fight/cards/playback_visuals.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/links/board_screen_links.h"
#include "fight/links/character_views_links.h"
#include "fight/links/death_effect_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/links/status_effect_vfx_links.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/animation_curve_handler.h"
#include "fight/scene/character_timeline_controller.h"
#include "fight/scene/character_viewer_link.h"
#include "fight/scene/skill_visualizer.h"
#include "fight/scene/vfx_visualizer_controller.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"

namespace fight {

namespace {

// Heroes and enemies live in separate tables, so isHero must match the id. A failed lookup is
// logged and gives null, and users of m_CharacterDef have to allow for that.
const CharacterDef* LookUpDefinition(const std::string& defId, bool isHero) {
  try {
    if (isHero) return &GameUtils::GameData().GetHeroById(defId);
    return &GameUtils::GameData().GetEnemyById(defId);
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError("No definition of the character " + defId + ": " + error.what());
    return nullptr;
  }
}

// Only targets on the opposing side count; any other target type gives false, even when the skill
// deals damage to it.
bool CountsAsDamage(Raid::TargetType target) {
  using Raid::TargetType;
  return target == TargetType::ENEMY || target == TargetType::ALL_ENEMIES || target == TargetType::RANDOM_ENEMY ||
         target == TargetType::ENEMY_IN_FRONT;
}

}  // namespace

void CharacterHandler::OnEnabled() {
  const bool menus = GameUtils::IsMenusSceneLoaded();
  const bool chestRoom = GameUtils::IsTreasureRoomSceneLoaded();
  // Must come before the idle below, because it hands the controller its override table and
  // geometry. In a fight no animation is started here.
  Initialize(menus, chestRoom);
  AnimationController* controller = m_AnimationController.Get();
  if ((menus || chestRoom) && controller != nullptr) {
    // The menus win if both scenes are loaded.
    const AnimState state = menus ? AnimState::IDLE_TEAM_SELECTION : AnimState::IDLE_COLLECTION;
    engine::StartTask(*this, controller->PlayAnim(state, {}, false, nullptr, nullptr));
  }
}

// Takes over identity and starting health. A character that starts below 1 health is marked dead
// at once, without going through HandleDeath, which will then do nothing for it.
void CharacterHandler::Setup(const std::string& id, const std::string& defId, int health, bool isHero, bool isPlayer,
                             const Raid::CharacterStats& stats) {
  m_CharacterDef = LookUpDefinition(defId, isHero);
  m_Id = id;
  m_DefId = defId;
  m_IsHero = isHero;
  m_IsPlayer = isPlayer;
  m_MaxHealth = m_CurrentHp = health;
  m_ExtraStats = stats;
  m_IsDead = health < 1;
  m_StatusEffectsVFX.clear();
  if (AnimationController* controller = m_AnimationController.Get()) fight::LoadCharacterVFX(*controller, defId);
  // What follows applies to enemies with a known definition. The early return also makes the cast
  // below valid, since a non-hero's definition came from the enemy table.
  if (isHero || m_CharacterDef == nullptr) return;
  const auto& enemy = static_cast<const EnemyDef&>(*m_CharacterDef);
  if (enemy.m_ShaderColor != TolkColorId::NO_COLOR) {
    const TolkColors* colors = GameUtils::GameData().GetTolkColors();
    if (colors != nullptr && m_AnimationController.Get() != nullptr) {
      m_AnimationController.Get()->SetShaderColor("_FXColor", colors->GetMaterialColor(enemy.m_ShaderColor));
    }
  }
  // The definition's scale replaces the template's.
  if (enemy.m_Scale != 1.0f) GetObject().GetTransform().SetLocalScale({enemy.m_Scale, enemy.m_Scale, enemy.m_Scale});
  // PlayAnim reads this to keep bosses from turning towards their target.
  m_BossIdName = enemy.m_BossIdName;
}

// Chooses the geometry the controller works on: the base model in a fight, the detailed one in the
// menus and the chest room. Without a detailed model there, the base object stays as it is and the
// controller's geometry is not touched.
void CharacterHandler::Initialize(bool menus, bool chestRoom) {
  AnimationController* controller = m_AnimationController.Get();
  if (!menus && !chestRoom) {
    if (controller != nullptr) controller->m_Geometry = m_BaseLOD;
  } else if (engine::Object* high = m_HighLOD.Get()) {
    if (engine::Object* base = m_BaseLOD.Get()) base->SetActive(false);
    if (controller != nullptr) controller->m_Geometry = m_HighLOD;
    high->SetActive(true);
  }
  const Raid::Character* character = GetRaidCharacter();
  // With no simulator character to ask, the view is set up as a hero.
  const bool isHero = character == nullptr || character->m_IsHero;
  if (controller != nullptr) {
    controller->m_VFXVisualizerController = GetObject().Get<VFXVisualizerController>();
    controller->Setup(m_AnimatorOverrideController, GetObject().Get<AnimationCurveHandler>(), isHero);
  }
  // A collider bound by the layout is kept; the search is only a fallback. The world points below
  // are measured from this capsule.
  if (m_CapsuleCollider.Get() == nullptr) m_CapsuleCollider = GetObject().GetInChildren<engine::CapsuleCollider>(true);
}

// Looks the character up by m_Id on every call, in the viewer tool first and otherwise in the
// running fight. The result is null in other scenes, for an empty slot or when the id has no
// character, so callers must check it. The pointer does not own the character.
const Raid::Character* CharacterHandler::GetRaidCharacter() const {
  if (GameUtils::IsCharacterViewerSceneLoaded()) {
    const CharacterViewerLink* viewer = ui::kit::Seated(m_Viewer);
    return viewer != nullptr ? viewer->GetCharacter(m_Id) : nullptr;
  }
  if (!GameUtils::IsGameplaySceneLoaded()) return nullptr;
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const CharacterViewsLinks* characters = game != nullptr ? game->FightCharacters() : nullptr;
  return characters != nullptr ? characters->GetCharacterById(m_Id) : nullptr;
}

// Takes the top of the capsule's world bounds, whose extents are half sizes: a centre at height
// 1.0 with a vertical extent of 0.9 gives 1.9. Without a capsule the point falls back to the
// object's own position.
engine::Vec3 CharacterHandler::GetWorldPointAboveHead() const {
  const engine::CapsuleCollider* capsule = m_CapsuleCollider.Get();
  if (capsule == nullptr) return GetObject().GetTransform().Position();
  const engine::Bounds bounds = capsule->WorldBounds();
  return {bounds.center.x, bounds.center.y + bounds.extents.y, bounds.center.z};
}

engine::Vec3 CharacterHandler::GetWorldPointCenter() const {
  const engine::CapsuleCollider* capsule = m_CapsuleCollider.Get();
  return capsule != nullptr ? capsule->WorldBounds().center : GetObject().GetTransform().Position();
}

// Scale is left out, so the size Setup gave an enemy survives being placed.
void CharacterHandler::CopyTransform(const engine::Object& placement) {
  engine::Transform& own = GetObject().GetTransform();
  own.SetPosition(placement.GetTransform().Position());
  own.SetRotation(placement.GetTransform().Rotation());
}

void CharacterHandler::ShowHUD(bool show) {
  if (CharacterHUDHandler* hud = m_HUD.Get()) hud->ShowHUD(show);
}

// One match is enough, tried in order: first damage, second damage, then the attached status
// effects. A skill whose first damage does not count but whose second hits ALL_ENEMIES gives true.
// A damage target is read only when its flag is set.
bool CharacterHandler::ShowVulnerableWhenTargeted(const Raid::Skill& skill) {
  if (skill.m_HasDamage && CountsAsDamage(skill.m_TargetDamage1)) return true;
  if (skill.m_HasSecondDamage && CountsAsDamage(skill.m_TargetDamage2)) return true;
  if (!skill.m_RaidStatusEffects.has_value()) return false;
  for (const std::optional<Raid::StatusEffectData>& effect : *skill.m_RaidStatusEffects) {
    // Both the list entry and the effect inside it are optional, so each is checked before the
    // flag is read.
    if (effect.has_value() && effect->m_StatusEffect.has_value() && effect->m_StatusEffect->m_IsConsideredDamage) {
      return true;
    }
  }
  return false;
}

// Holds one handle per id; a further call with the same id replaces the handle.
void CharacterHandler::AddStatusEffectVfx(const std::string& id, engine::Object& vfx) {
  m_StatusEffectsVFX[id] = engine::Ref<engine::Object>(&vfx);
}

bool CharacterHandler::HasStatusEffectVfx(const std::string& id) const { return m_StatusEffectsVFX.contains(id); }

void CharacterHandler::DeleteStatusEffectVfx(const std::string& id) {
  const auto found = m_StatusEffectsVFX.find(id);
  if (found == m_StatusEffectsVFX.end()) return;
  // The object may already be gone, which leaves an empty handle. The entry is erased either way,
  // so HasStatusEffectVfx then answers false.
  if (engine::Object* vfx = found->second.Get()) GetEngine().Destroy(*vfx);
  m_StatusEffectsVFX.erase(found);
}

void CharacterHandler::DeleteAllStatusEffectVfx() {
  for (auto& [id, vfx] : m_StatusEffectsVFX) {
    if (engine::Object* object = vfx.Get()) GetEngine().Destroy(*object);
  }
  // Cleared after the loop, since erasing entries inside it would disturb the iteration.
  m_StatusEffectsVFX.clear();
}

// Finishes when the controller's animation does. Loot, the hero's death effect and the camera run
// beside it and are not waited for.
engine::Task CharacterHandler::PlayAnim(AnimState state, std::vector<CharacterHandler*> targets,
                                        engine::Component* visualizer) {
  if (state == AnimState::DIE) {
    // Done before the controller check, so a view without a controller still drops its loot and
    // shows its death effect.
    SpawnLootDrops();
    if (m_IsHero && GameUtils::IsGameplaySceneLoaded()) engine::StartTask(*this, DelayedDeathEffect());
  }
  AnimationController* controller = m_AnimationController.Get();
  if (controller == nullptr) co_return;
  StartCameraTimeline(*controller, visualizer);
  // Bosses never turn towards their target; others turn towards one
  // opposing target.
  bool enableRotation = false;
  if (GameUtils::IsGameplaySceneLoaded() && visualizer != nullptr) {
    // Turning needs exactly one target from the other side. Two targets, an ally or a null target
    // leave the character facing as it was. This has to be worked out before the target list is
    // moved away below.
    enableRotation = m_BossIdName == Raid::BossIdName::NONE && targets.size() == 1 && targets.front() != nullptr &&
                     targets.front()->m_IsPlayer != m_IsPlayer;
  }
  // Copied into the task before the wait, so that switching the shadow off afterwards reads no
  // member of the view.
  engine::Ref<engine::Object> shadow = m_ShadowFX;
  co_await controller->PlayAnim(state, std::move(targets), enableRotation, visualizer, m_TrailFX.Get());
  if (state == AnimState::DIE && shadow.Get() != nullptr) shadow.Get()->SetActive(false);
}

// Starts a camera move only for a skill that has both a camera effect and an animation of its own,
// and whose clip the controller can find. In other cases the animation plays without one.
void CharacterHandler::StartCameraTimeline(AnimationController& controller, engine::Component* visualizer) {
  CharacterTimelineController* timeline = m_CharacterTimelineController.Get();
  // The cast gives null for a null visualizer as well as for one of another type, so both end at
  // the check below.
  const auto* skill = dynamic_cast<const SkillVisualizer*>(visualizer);
  const SkillDef* def = skill != nullptr ? skill->GetSkillDef() : nullptr;
  if (timeline == nullptr || def == nullptr || !def->m_HasCameraEffect || !def->m_SkillAnimation.has_value()) return;
  const engine::ClipRef clip = controller.FindOverrideClip(def->m_SkillAnimation->m_AnimationClip);
  if (clip == nullptr) return;
  const float multiplier = def->m_SkillAnimation->m_SpeedMultiplier;
  // The camera lasts as long as the clip does at its playback speed: a 3 second clip with
  // multiplier 2 gives 1.5 seconds. A multiplier of 0 would divide by zero, so it uses the plain
  // clip length.
  const float length = multiplier != 0.0f ? clip->Length() / multiplier : clip->Length();
  engine::StartTask(*this, timeline->StartTimeline(def->m_CameraEffectType, length));
}

// Sends each chest in the current snapshot that names this character. Several drops for one
// character each spawn, and an entry without a chest id is skipped. Nothing here marks a drop as
// spent, so a second call on the same snapshot sends it again.
void CharacterHandler::SpawnLootDrops() const {
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  if (game == nullptr) return;
  const fight::FightPlaybackLinks* playback = ui::kit::Seated(m_Playback);
  const Raid::SimulatorStateSnapshot* snapshot = playback != nullptr ? playback->CurrentSnapshot() : nullptr;
  fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen);
  if (snapshot == nullptr || screen == nullptr || !snapshot->m_LootChests.has_value()) return;
  for (const Raid::LootChestDrop& drop : *snapshot->m_LootChests) {
    if (drop.m_CharacterId.value_or(std::string()) != m_Id || !drop.m_ChestId.has_value()) continue;
    GetEngine().GetJournal().Info(kChannel, "drop", {{"id", m_Id}, {"chest", *drop.m_ChestId}});
    screen->SpawnDrop(*drop.m_ChestId, GetObject().GetTransform().Position());
  }
}

// Runs beside the dying animation, started by PlayAnim for heroes in a fight.
engine::Task CharacterHandler::DelayedDeathEffect() {
  constexpr float kHeartbrokenSeconds = 10.0f;
  // Without visuals the death counts at once.
  float waited = 0.0f;
  // Adds up frame times, so the wait ends on the first frame that reaches the delay: with 0.5
  // seconds and frames of 0.2 it stops after three, at 0.6. The condition is tested again each
  // frame, so visuals switched off midway also end the wait.
  while (waited < m_DelayDeathVFX && !fight::PlaybackHasNoVisuals(GetEngine())) {
    co_await engine::NextFrame();
    waited += GetEngine().GetTime().Delta();
  }
  // Read after the wait, so that the slots are seen as they are when the effect starts.
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  // Any missing link in this chain counts as not being a match between two players, which leads to
  // the heartbroken effect below.
  const bool pvp = game != nullptr && game->MatchSimulator() != nullptr &&
                   game->MatchSimulator()->m_MatchData != nullptr &&
                   game->MatchSimulator()->m_MatchData->m_SimConfig.has_value() &&
                   game->MatchSimulator()->m_MatchData->m_SimConfig->IsPvP();
  const CharacterViewsLinks* characters = game != nullptr ? game->FightCharacters() : nullptr;
  // Without the fight's manager (a lone view) its own side decides.
  const bool playerSide = characters != nullptr ? characters->IsPlayerView(*this) : m_IsPlayer;
  fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen);
  GameUtils::PlaySound(SoundId::CHARACTER_DEATH);
  // The view's own definition id stands in when the lookup in Setup found nothing.
  if (screen != nullptr) screen->AddDeathEffect(playerSide, m_CharacterDef != nullptr ? m_CharacterDef->m_Id : m_DefId);
  if (pvp) {
    // Between two players the death flies to the kill counter instead.
    if (DeathEffectLinks* death = screen != nullptr ? ui::kit::Seated(m_DeathEffects) : nullptr) {
      engine::StartTask(*this, death->HandleDeathVFX(*this));
    }
    // Returns even when no flight was started, so the heartbroken effect never appears between two
    // players.
    co_return;
  }
  const engine::Object* heartbroken = m_HeartbrokenVFX.Get();
  if (heartbroken == nullptr) co_return;
  engine::Object& effect = GetEngine().Instantiate(*heartbroken, &GetObject());
  effect.GetTransform().SetPosition(GameUtils::WorldToUIWorldPoint(GetObject().GetTransform().Position()));
  GetEngine().GetJournal().Info(kChannel, "heartbroken", {{"id", m_Id}});
  // Schedules the removal and returns at once; the effect stays up for the given seconds.
  GetEngine().Destroy(effect, kHeartbrokenSeconds);
}

// Health, shield, charges and death come from the view's own fields, not from the simulator
// character, so they can differ from what that character holds. The character itself is passed
// along and may be null.
HudCharacterValues CharacterHandler::HudValues() const {
  HudCharacterValues values;
  const Raid::Character* character = GetRaidCharacter();
  // The lookup gives a plain const pointer, while the HUD values hold a shared, non-const one.
  // Locking the character's own weak reference joins the existing ownership; wrapping the raw
  // pointer in a new shared_ptr would delete the character twice.
  if (character != nullptr)
    values.m_Character = std::const_pointer_cast<Raid::Character>(character->weak_from_this().lock());
  values.m_CurrentHp = m_CurrentHp;
  values.m_MaxHealth = m_MaxHealth;
  values.m_CurrentShield = m_CurrentShield;
  values.m_UltimateCharges = m_UltimateCharges;
  values.m_IsDead = m_IsDead;
  values.m_IsHero = m_IsHero;
  return values;
}

// The field is stored first, so a view without a HUD still keeps the count and HudValues reports
// it later.
void CharacterHandler::UpdateUltimateCharges(const Raid::Character& character) {
  m_UltimateCharges = character.m_UltimateCharges;
  if (CharacterHUDHandler* hud = m_HUD.Get()) hud->SetUltimateCharges(m_UltimateCharges);
}

// The guard makes the steps run once: further calls on a dead view return before the journal entry
// and the tutorial notice. The dying animation is not started here but through PlayAnim.
void CharacterHandler::HandleDeath() {
  if (m_IsDead) return;
  m_IsDead = true;
  DeleteAllStatusEffectVfx();
  // A dead character can no longer be picked.
  if (AnimationController* controller = m_AnimationController.Get()) {
    if (engine::BoxCollider* box = controller->GetBoxCollider()) box->SetEnabled(false);
    if (engine::CapsuleCollider* capsule = controller->GetCapsuleCollider()) capsule->SetEnabled(false);
  }
  GetEngine().GetJournal().Info(kChannel, "death", {{"id", m_Id}});
  // Only deaths on the player's side of a running fight reach the tutorial.
  if (m_IsPlayer && GameUtils::IsGameplaySceneLoaded()) {
    const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
    fight::FightTutorialLinks* tutorial = game != nullptr ? game->FightTutorial() : nullptr;
    if (tutorial != nullptr) tutorial->AddInterruption(fight::FightTutorialLinks::Interruption::FIRST_DEATH);
  }
}

// Runs strictly in sequence, each wait finishing before the next step. Without a controller it
// returns at once, and then the sound, the journal entry and the lasting effects are skipped too.
engine::Task CharacterHandler::PerformResurrectionVisuals() {
  constexpr float kEffectSeconds = 10.0f;
  AnimationController* controller = m_AnimationController.Get();
  if (controller == nullptr) co_return;
  // Keeps the dissolve from cutting into a dying animation that is still playing. The lambda's
  // reference stays valid because the local lives in the suspended task.
  co_await engine::Until([&controller] { return controller->m_DyingAnimationHasFinished; });
  co_await controller->PerformDespawnEffect(true, 1.0f);
  // With no targets and no visualizer, this idle neither turns the character nor starts a camera
  // move.
  co_await PlayAnim(AnimState::IDLE, {}, nullptr);
  co_await engine::Seconds(0.5f);
  if (const engine::Object* effect = m_ResurrectionVFX.Get()) {
    // The effect is removed by its own timer, so the dissolve in below does not wait for it.
    GetEngine().Destroy(GetEngine().Instantiate(*effect, &GetObject()), kEffectSeconds);
  }
  GameUtils::PlaySound(SoundId::RESURRECT);
  co_await controller->PerformSpawnEffect(true, 1.0f);
  GetEngine().GetJournal().Info(kChannel, "resurrected", {{"id", m_Id}});
  // Comes last, so the lasting effects return only once the character has dissolved back in.
  ReattachStatusEffectVfx();
}

// Works from the statuses on the simulator character, not from m_StatusEffectsVFX, which
// HandleDeath has emptied. Without a fight controller there is no visualizer, so nothing is
// attached.
void CharacterHandler::ReattachStatusEffectVfx() {
  const Raid::Character* character = GetRaidCharacter();
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  StatusEffectVfxLinks* visualizer = game != nullptr ? ui::kit::Seated(m_StatusEffectVfx) : nullptr;
  if (character == nullptr || visualizer == nullptr) return;
  // The death took every lasting effect off; the statuses that came back
  // with the character get theirs again.
  for (const Raid::StatusEffectData& status : character->m_AttachedStatusEffects) {
    if (!status.m_Id.has_value()) continue;
    const StatusEffectDef* def = nullptr;
    try {
      def = &GameUtils::GameData().GetStatusEffectById(*status.m_Id);
    } catch (const std::exception& error) {
      GameUtils::GameLog::LogError("No definition of the status effect " + *status.m_Id + ": " + error.what());
      // A status with an unknown definition is logged and skipped, so the remaining ones still get
      // their effects.
      continue;
    }
    if (!def->m_VfxWhileApplied) continue;
    const auto& configs = def->m_VfxWhileApplied->m_VisualEffectsTarget;
    // Only the first target effect is attached: a definition that lists two shows the first.
    if (!configs.empty()) visualizer->AddStatusEffectVFX(*def, configs.front(), *this);
  }
}

void CharacterHandler::SetAnimator(engine::Animator* animator) { m_Animator = animator; }

// The link's interface knows only engine::Component, so the concrete type is recovered here. Null
// or a component of another type clears the handle, and the methods above then skip their
// animation steps.
void CharacterHandler::SetAnimationController(engine::Component* controller) {
  m_AnimationController = dynamic_cast<AnimationController*>(controller);
}

engine::Component* CharacterHandler::FindAnimationController(const engine::Object& model) const {
  return model.Get<AnimationController>();
}

// Adds a controller without looking for an existing one; FindAnimationController is the way to
// check first. The new controller is not stored in the view until SetAnimationController is
// called.
engine::Component& CharacterHandler::AddAnimationController(engine::Object& model) {
  return model.Add<AnimationController>();
}

}  // namespace fight
