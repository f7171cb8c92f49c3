// How the skill visualiser shows one combat snapshot on its target: the
// view's health, shield, maximum health and stats, its HUD, the floating
// texts, the hit, debuff or death animation, status and item effects, and
// then the rest of the snapshot's chain.
#include <algorithm>
#include <exception>

#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "model/json/enum_names.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "sim/values/rounding.h"

namespace fight {

namespace {

// Callers here don't wait for the clip: it runs as a task owned by the view while the HUD and text
// calls after it go ahead.
void StartAnim(CharacterHandler& view, AnimState state) { engine::StartTask(view, view.PlayAnim(state, {}, nullptr)); }

// A view without an animation controller counts as not attacking, so its callers go on to start a
// reaction or a death for it.
bool PlayingAttack(const CharacterHandler& view) {
  const AnimationController* controller = view.m_AnimationController.Get();
  return controller != nullptr && controller->m_PlayingAttackAnimation;
}

// Sends what the view holds at this moment, so callers must write health, shield, maximum and
// stats to the view before calling this. A view without a HUD is skipped.
void RefreshHud(CharacterHandler& view, bool animate, bool delayed) {
  CharacterHUDHandler* hud = view.m_HUD.Get();
  if (hud == nullptr) return;
  HudCharacterValues values = view.HudValues();
  hud->UpdateHUD(values, animate, delayed);
}

// Leaves all the flags off and names no source status, for texts that are neither damage, healing
// nor shield.
void PlainText(CharacterHandler& view, const std::string& text) {
  if (CharacterHUDHandler* hud = view.m_HUD.Get()) {
    hud->ShowFloatingCombatText(text, false, false, false, false, false, Raid::TypeOfSkill::ANY, std::string());
  }
}

// Turns both a missing id and a failed lookup into null. PresentStatus can then still show its
// text and HUD entry for a status without a definition, and the exception doesn't cut off the rest
// of the chain.
const StatusEffectDef* FindStatusDef(const std::optional<std::string>& id) {
  if (!id.has_value()) return nullptr;
  try {
    return &GameUtils::GameData().GetStatusEffectById(*id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// A number with its sign ("-25", "+10"), built so as not to trip g++'s
// restrict warning on a literal plus a temporary.
std::string Signed(char sign, int value) {
  // The count comes before the character in this constructor. Signed('-', 25) starts as "-" and
  // ends as "-25"; the sign is the caller's choice and isn't derived from the value.
  std::string text(1, sign);
  text += std::to_string(value);
  return text;
}

}  // namespace

// A value without a name becomes "UNKNOWN", so the journal entry can be written for it too.
std::string SkillVisualizerManager::EffectTypeName(Raid::CombatEffectType type) {
  return std::string(Model::Json::EnumName(type).value_or("UNKNOWN"));
}

// Shows one snapshot and then, by calling itself, those chained behind it. Null does nothing, so a
// chain also stops if the queue hands back no snapshot.
void SkillVisualizerManager::VisualizeCombatStateSnapshot(const Raid::CombatStateSnapshot* snapshot,
                                                          bool dontFollowChain) {
  if (snapshot == nullptr) return;
  const std::string targetId = snapshot->m_TargetId.value_or(std::string());
  // Written before the target is looked up, so a snapshot whose target has no view still leaves
  // its "show" entry.
  GetEngine().GetJournal().Info(kChannel, "show",
                                {{"kind", EffectTypeName(snapshot->m_EffectType)},
                                 {"target", targetId},
                                 {"value", std::to_string(snapshot->m_Value)},
                                 {"chained", snapshot->m_NextIsChained ? "true" : "false"}});
  CharacterHandler* view = FindCharacterHandler(targetId);
  // In the viewer a hit is just a pose: health, shield, HUD and texts stay as they are, other
  // effect types show nothing, and the shield check below is passed over.
  if (view != nullptr && m_CharacterViewerMode) {
    if (snapshot->m_EffectType == Raid::CombatEffectType::DAMAGE) StartAnim(*view, AnimState::RECEIVE_ATTACK);
  } else if (view != nullptr) {
    switch (snapshot->m_EffectType) {
      case Raid::CombatEffectType::DAMAGE:
        OnDamageDone(*view, *snapshot);
        break;
      case Raid::CombatEffectType::SHIELD:
        OnShieldGained(*view, *snapshot);
        break;
      case Raid::CombatEffectType::HEAL:
        OnHealDone(*view, *snapshot);
        break;
      case Raid::CombatEffectType::STATUS_EFFECT:
        PresentStatus(*view, *snapshot);
        break;
      case Raid::CombatEffectType::STAT_CHANGES:
        PresentStatChanges(*view, *snapshot);
        break;
      case Raid::CombatEffectType::SHIELD_LOST:
        // Takes the simulator's final shield instead of subtracting the loss, so the view agrees
        // with it again even after an earlier drift.
        view->m_CurrentShield = snapshot->m_ShieldFinal;
        RefreshHud(*view, false, false);
        if (CharacterHUDHandler* hud = view->m_HUD.Get()) {
          hud->ShowFloatingCombatText(GameUtils::GetTranslation("GAMEPLAY/TID_SHIELD_LOST"), false, false, false, false,
                                      false, Raid::TypeOfSkill::SHIELD, std::string());
        }
        break;
      case Raid::CombatEffectType::GAIN_MANA:
        PlainText(*view, Signed('+', snapshot->m_Value) + " <sprite name=mana_icon>");
        break;
      case Raid::CombatEffectType::PASSIVE_GAINED:
        PlainText(*view, GameUtils::GetTranslation("GAMEPLAY/TID_PASSIVE_GAINED"));
        break;
      case Raid::CombatEffectType::DRAW:
        PresentDraw(*view, *snapshot);
        break;
      case Raid::CombatEffectType::DISCARD:
        PresentDiscard(*view, *snapshot);
        break;
      case Raid::CombatEffectType::ITEM_EQUIPPED:
        PresentItemEquipped(*view);
        break;
      default:
        break;
    }
    // Runs after every effect type, including those that leave the shield alone. Damage and shield
    // loss copy the final value while a gain is added up, so a drift shows here: a view at 0 that
    // gains 10 when the final value is 12 logs 10 against 12. The view keeps its 10.
    if (view->m_CurrentShield != snapshot->m_ShieldFinal) {
      LogError("Character has " + std::to_string(view->m_CurrentShield) + " shield but it should have " +
               std::to_string(snapshot->m_ShieldFinal));
    }
  }
  // The next snapshot comes from the shared queue, not from this one, so the caller must already
  // have dequeued the snapshot it passes in. This stands outside the view check, so a target
  // without a view doesn't break the chain. The flag holds back the whole chain, since nothing
  // after the first is reached; once following has begun, it goes on to the first unchained
  // snapshot.
  if (!dontFollowChain && snapshot->m_NextIsChained) VisualizeCombatStateSnapshot(DequeueCombatStateSnapshot(), false);
}

// Writes shield and health to the view first, because the HUD refresh and the choice between hit
// and death below both read them from there.
void SkillVisualizerManager::OnDamageDone(CharacterHandler& view, const Raid::CombatStateSnapshot& s) {
  if (m_CharacterViewerMode) {
    StartAnim(view, AnimState::RECEIVE_ATTACK);
    return;
  }
  view.m_CurrentShield = s.m_ShieldFinal;
  // Instakill is tested first and wins over unkillable. A final health of 50 with instakill shows
  // 0, -5 on an unkillable target shows 1, and -5 on an ordinary target is kept as -5, which still
  // counts as dead below.
  if (s.m_Instakill) {
    view.m_CurrentHp = 0;
  } else if (s.m_HealthFinal < 1 && s.m_TargetIsUnkillable) {
    view.m_CurrentHp = 1;
  } else {
    view.m_CurrentHp = s.m_HealthFinal;
  }
  RefreshHud(view, true, true);
  // A target in the middle of its own attack keeps that animation. Neither the reaction nor
  // HandleDeath runs here then, so the view can stand at zero health without being marked dead.
  if (!PlayingAttack(view)) {
    // Judged by the view's health, not the snapshot's, so an unkillable target held at 1 plays the
    // hit reaction and lives.
    const bool dies = view.m_CurrentHp < 1;
    StartAnim(view, dies ? AnimState::DIE : AnimState::RECEIVE_ATTACK);
    if (dies) view.HandleDeath();
  }
  if (CharacterHUDHandler* hud = view.m_HUD.Get()) {
    hud->ShowFloatingCombatText(Signed('-', s.m_Value), s.m_IsCrit, s.m_DamageIsEffective, s.m_TargetIsUnkillable,
                                s.m_Instakill, s.m_HealthFinal < 1, Raid::TypeOfSkill::DAMAGE,
                                s.m_SourceStatusEffectId.value_or(std::string()));
  }
  // May be null, in which case the tutorial and the score are skipped and the hit itself is still
  // shown.
  const fight::GameManager* game = ui::kit::Seated(m_Game);
  // The tutorial explains a vulnerable hit the first time one lands.
  if (s.m_DamageIsEffective && game != nullptr) {
    // Reached on every effective hit while a tutorial manager is present; nothing here remembers
    // whether the interruption was already asked for.
    if (GameplayTutorialManager* tutorial = game->m_TutorialManager.Get()) {
      tutorial->AddInterruption(GameplayTutorialManager::Interruption::FIRST_VULNERABLE_ATTACK);
    }
  }
  const Raid::Character* character = view.GetRaidCharacter();
  // Damage to players, or to a view without a raid character, adds nothing to the score. The
  // amount passed on is the snapshot's value, not the difference in the view's health.
  if (character != nullptr && !character->m_IsPlayer) {
    if (fight::RaidUIManager* raidUi = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
      raidUi->UpdateScore(s.m_Value);
  }
}

// Sets health to the simulator's final value instead of adding the amount healed, so earlier
// differences don't pile up.
void SkillVisualizerManager::OnHealDone(CharacterHandler& view, const Raid::CombatStateSnapshot& s) {
  if (m_CharacterViewerMode) return;
  view.m_CurrentHp = s.m_HealthFinal;
  const Raid::Character* character = view.GetRaidCharacter();
  // The cap is applied before the HUD reads the value: a final health of 130 on a character with
  // 100 shows 100. Without a raid character there is no maximum to compare with and the value
  // stays as given.
  if (character != nullptr && view.m_CurrentHp > character->m_Health) view.m_CurrentHp = character->m_Health;
  RefreshHud(view, true, false);
  if (CharacterHUDHandler* hud = view.m_HUD.Get()) {
    hud->ShowFloatingCombatText(Signed('+', s.m_Value), s.m_IsCrit, false, false, false, s.m_HealthFinal < 1,
                                Raid::TypeOfSkill::HEAL, s.m_SourceStatusEffectId.value_or(std::string()));
  }
}

void SkillVisualizerManager::OnShieldGained(CharacterHandler& view, const Raid::CombatStateSnapshot& s) {
  if (m_CharacterViewerMode) return;
  // Added to the running total, unlike the health and shield writes elsewhere, so showing the same
  // snapshot twice would count it twice. The check in VisualizeCombatStateSnapshot compares the
  // sum with the final shield.
  view.m_CurrentShield += s.m_Value;
  RefreshHud(view, false, false);
  if (CharacterHUDHandler* hud = view.m_HUD.Get()) {
    hud->ShowFloatingCombatText(Signed('+', s.m_Value), false, false, false, false, s.m_HealthFinal < 1,
                                Raid::TypeOfSkill::SHIELD, s.m_SourceStatusEffectId.value_or(std::string()));
  }
}

void SkillVisualizerManager::UpdateStatusEffectOnHUD(CharacterHandler& view, const Raid::StatusEffectView& entry,
                                                     bool add) {
  // Below one health the status entries on the HUD are left untouched, for removals as well as
  // additions. The view's own health decides, so an unkillable target held at 1 still gets its
  // updates.
  if (view.m_CurrentHp < 1) return;
  if (CharacterHUDHandler* hud = view.m_HUD.Get()) hud->AddOrDeleteStatusEffect(entry, add);
}

void SkillVisualizerManager::PresentStatChanges(CharacterHandler& view, const Raid::CombatStateSnapshot& s) {
  // Returns before anything is written, so the maximum and final health of such a snapshot aren't
  // taken over either.
  if (!s.m_StatChanges.has_value()) {
    LogError("Trying to visualize a Combat State of type STAT_CHANGES with null STAT_CHANGES");
    return;
  }
  // The stat changes are differences that add up in the view, whereas maximum and health are final
  // values that replace the old ones. All three must be in place before the HUD refresh.
  view.m_ExtraStats.Add(*s.m_StatChanges);
  view.m_MaxHealth = s.m_MaxHealth;
  view.m_CurrentHp = s.m_HealthFinal;
  RefreshHud(view, true, false);
  // Hides just the text; the stats and the HUD are already up to date at this point.
  if (s.m_DontShowFloatingText) return;
  CharacterHUDHandler* hud = view.m_HUD.Get();
  const Raid::Character* character = view.GetRaidCharacter();
  if (hud != nullptr) {
    hud->ShowFloatingStatChangesText(*s.m_StatChanges,
                                     character != nullptr ? character->GetBaseStats() : Raid::CharacterStats());
  }
}

// Passes the same view for both view arguments, so no caster is needed, and gives all the effects
// the one duration of the group.
void SkillVisualizerManager::SpawnTargetEffects(const SkillVFX& vfx, CharacterHandler& view) {
  for (const VisualEffectConfig& config : vfx.m_VisualEffectsTarget) {
    InstantiateVFX(config, view, view, vfx.m_VisualEffectsDuration);
  }
}

// The rounded amount serves the floating texts, while the sounds are chosen by the exact amount
// and the HUD gets the whole entry.
void SkillVisualizerManager::PresentStatus(CharacterHandler& view, const Raid::CombatStateSnapshot& s) {
  const Raid::StatusEffectView& entry = s.m_StatusEffect;
  const std::string statusId = entry.m_Id.value_or(std::string());
  const int amount = Raid::RoundDecimalToInt(entry.m_Amount);
  // A custom text takes the place of the whole presentation. Even an unsupported one returns here,
  // so no effect, sound, pose or HUD entry follows.
  if (s.m_CustomText.has_value() && !s.m_CustomText->empty()) {
    if (*s.m_CustomText == "fearless") {
      PlainText(view, GameUtils::GetTranslation("GAMEPLAY/TID_FEARLESS"));
    } else {
      LogError("Custom floating text not supported: " + *s.m_CustomText);
    }
    return;
  }
  const StatusEffectDef* def = FindStatusDef(entry.m_Id);
  CharacterHUDHandler* hud = view.m_HUD.Get();
  switch (s.m_StatusEffectContext) {
    case Raid::StatusEffectContext::GAINED: {
      if (def != nullptr && def->m_VfxOnApplied) SpawnTargetEffects(*def->m_VfxOnApplied.Get(), view);
      if (def != nullptr && def->m_VfxWhileApplied) {
        // Just the first target effect is used as the lasting one. The empty check must come
        // first, since front() on an empty list is undefined.
        const auto& configs = def->m_VfxWhileApplied->m_VisualEffectsTarget;
        if (configs.empty()) {
          LogError("The lasting effect of status " + statusId + " has no target effect");
        } else {
          AddStatusEffectVFX(*def, configs.front(), view);
        }
      }
      if (def != nullptr) PlayPersistentClip(def->GetAppliedSfx(entry.m_Amount));
      if (!s.m_DontShowFloatingText && hud != nullptr) hud->ShowFloatingStatusEffectText(statusId, amount, true);
      // The debuff pose is skipped when the current skill also deals damage, when the target is
      // attacking, or when the status is a known buff. A status without a definition is treated as
      // no buff and plays the pose.
      const bool skillDamages = m_Skill.has_value() && m_Skill->m_HasDamage;
      if (!PlayingAttack(view) && !skillDamages && (def == nullptr || !def->m_IsBuff)) {
        StartAnim(view, AnimState::RECEIVE_DEBUFF);
      }
      UpdateStatusEffectOnHUD(view, entry, true);
      break;
    }
    case Raid::StatusEffectContext::LOST:
    // A dispelled status shares the text, the HUD removal and the end of the lasting effect, but
    // the effects and sound for running out belong to LOST alone.
    case Raid::StatusEffectContext::DISPELLED:
      if (hud != nullptr) hud->ShowFloatingStatusEffectText(statusId, amount, false);
      UpdateStatusEffectOnHUD(view, entry, false);
      if (s.m_StatusEffectContext == Raid::StatusEffectContext::LOST && def != nullptr) {
        if (def->m_VfxOnLost) SpawnTargetEffects(*def->m_VfxOnLost.Get(), view);
        PlayPersistentClip(def->GetLostSfx(entry.m_Amount));
      }
      // Counterpart of AddStatusEffectVFX under GAINED; without it the lasting effect would
      // outlive the status.
      if (def != nullptr && def->m_VfxWhileApplied) StopStatusEffectVFX(*def, view);
      break;
    case Raid::StatusEffectContext::AMOUNT_CHANGED:
      if (!s.m_DontShowFloatingText) PlainText(view, GameUtils::GetTranslation("GAMEPLAY/TID_STATUS_INCR"));
      // A changed amount goes through the same call as a new status, with add set, and the entry
      // carries the new amount.
      UpdateStatusEffectOnHUD(view, entry, true);
      break;
    case Raid::StatusEffectContext::BLOCKED:
      // The status never took hold, so there is a text naming it and its blocker but no change to
      // the HUD entries.
      if (hud != nullptr) hud->ShowBlockedStatusText(statusId, s.m_BlockerStatusId.value_or(std::string()));
      break;
    default:
      LogError("Trying to visualize a Combat State of type STATUS_EFFECT that doesn't gain or lose a status effect");
      break;
  }
}

void SkillVisualizerManager::PresentDraw(CharacterHandler& view, const Raid::CombatStateSnapshot& s) {
  const std::string cardId = s.m_CardId.value_or(std::string());
  // Three ids have a meaning of their own: "hand_is_full", "ultimate" and "hidden". A full hand
  // stops here, before any card is added or the hand is rotated.
  if (cardId == "hand_is_full") {
    if (!s.m_DontShowFloatingText) PlainText(view, GameUtils::GetTranslation("GAMEPLAY/TID_HAND_FULL"));
    return;
  }
  if (!s.m_DontShowFloatingText) PlainText(view, GameUtils::GetTranslation("GAMEPLAY/TID_DRAW"));
  bool ultimate = cardId == "ultimate";
  // The reserved ids skip the lookup and so log no error; "hidden" goes on as an ordinary card.
  if (!ultimate && cardId != "hidden") {
    try {
      ultimate = GameUtils::GameData().GetSkillById(cardId).m_IsUltimate;
    } catch (const std::exception&) {
      // After a failed lookup the draw goes on as an ordinary card, and the id is still added to a
      // player's hand.
      LogError("A drawn card names no skill: " + cardId);
    }
  }
  const Raid::Character* character = view.GetRaidCharacter();
  if (ultimate) {
    if (character != nullptr) view.UpdateUltimateCharges(*character);
    if (CharacterHUDHandler* hud = view.m_HUD.Get()) engine::StartTask(*hud, hud->AnimateEmptyUltimateBar());
    GetEngine().GetJournal().Info(kChannel, "ultimate drawn", {{"target", view.m_Id}});
    // The end of the round waits a moment longer for the drawn ultimate.
    if (fight::GameManager* game = ui::kit::Seated(m_Game)) {
      VisualizationManager* playback = game->m_VisualizationManager.Get();
      if (UltimateVisualizationHandler* banner =
              playback != nullptr ? playback->m_UltimateVisualizationHandler.Get() : nullptr)
        banner->m_DrawingUlti = true;
    }
    // Index 2 is the third entry, so a list of two falls through to the error instead of being
    // read past its end.
    const bool hasThirdTier = m_PowersVFXConfig != nullptr && m_PowersVFXConfig->m_ConfigByAmount.size() >= 3;
    if (hasThirdTier) {
      ApplyItemTierVFX(m_PowersVFXConfig->m_ConfigByAmount[2], view);
    } else {
      LogError("The item tiers have no third tier for an ultimate drawn");
    }
  }
  // Other characters get the text and the ultimate's effects but no hand update.
  if (character != nullptr && character->m_IsPlayer) {
    GetEngine().GetJournal().Info(kChannel, "hand add", {{"target", view.m_Id}, {"card", cardId}});
    if (fight::GameManager* game = ui::kit::Seated(m_Game)) {
      if (game->m_Simulator != nullptr) view.AddCardToHand(game->m_Simulator->m_StageCharacters, cardId);
      game->RotateCards();
    }
  }
}

void SkillVisualizerManager::PresentDiscard(CharacterHandler& view, const Raid::CombatStateSnapshot& s) {
  PlainText(view, GameUtils::GetTranslation("GAMEPLAY/TID_DISCARD"));
  const Raid::Character* character = view.GetRaidCharacter();
  if (character != nullptr && character->m_IsPlayer) {
    GetEngine().GetJournal().Info(kChannel, "hand remove",
                                  {{"target", view.m_Id}, {"card", s.m_CardId.value_or(std::string())}});
    if (fight::GameManager* game = ui::kit::Seated(m_Game)) {
      if (game->m_Simulator != nullptr) {
        // The removal runs as a task, and RotateCards is called right after it starts, without
        // waiting for it to finish.
        engine::StartTask(
            view, view.RemoveCardFromHand(game->m_Simulator->m_StageCharacters, s.m_CardId.value_or(std::string())));
      }
      game->RotateCards();
    }
  }
}

void SkillVisualizerManager::PresentItemEquipped(CharacterHandler& view) {
  const Raid::Character* character = view.GetRaidCharacter();
  // Counts what the raid character holds at this moment, not anything in the snapshot. A missing
  // character counts as zero items, and GetTierForItemCount decides whether zero has a tier.
  const int items = character != nullptr ? static_cast<int>(character->m_EquippedItems.size()) : 0;
  const PowersVFXConfiguration::ItemTier* tier =
      m_PowersVFXConfig != nullptr ? m_PowersVFXConfig->GetTierForItemCount(items) : nullptr;
  if (tier == nullptr) {
    LogError("No item tier for a character with " + std::to_string(items) + " items");
    return;
  }
  ApplyItemTierVFX(*tier, view);
}

}  // namespace fight
