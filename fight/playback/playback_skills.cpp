// The round's actions: the switch to the combat phase, each skill and
// passive played through the skill visualiser, the ultimate banner.
#include "fight/playback/playback_skills.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "content/tutorial/tutorial_data.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/combat_log_journal.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "model/json/enum_names.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

using Interruption = GameplayTutorialManager::InterruptionType;
// Plays the combat phase of a round from the simulator snapshot being shown.
// ProcessCharacterActions opens the phase: it clears the planning interface, loads the round's
// skills, announces combat and turns the casters to their combat idle. PlaySkill and PlayPassive
// each play the skill carried by the current snapshot: they look up its definition, refuse one
// that cannot be animated, set up the skill visualiser and await it. All three tasks call
// VisualizationCompleteCallback on every return path, as their last step.
constexpr const char* kVinesTrapSkill = "skill_0071";

// A missing id and an id whose lookup throws both come back as null, so callers test a single
// pointer. The pointer refers to the game data's own definition and must not be freed.
const SkillDef* FindSkill(const std::optional<std::string>& id) {
  if (!id) return nullptr;
  try {
    return &GameUtils::GameData().GetSkillById(*id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Follows the same rule as FindSkill: no id or a failed lookup gives null, which PlaySkill hands
// on to the banner as it is.
const HeroVariantDef* FindVariant(const std::optional<std::string>& id) {
  if (!id) return nullptr;
  try {
    return &GameUtils::GameData().GetHeroVariantById(*id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// A definition without an animation still passes when its disable flag is set. PrepareVisualiser
// relies on this: after the check, a null animation pointer can only go together with a true
// disable flag.
bool CanBePlayed(const SkillDef* def) {
  return def != nullptr && (def->m_DisableAnimationAndVFX || def->m_SkillAnimation.has_value());
}

// The error line of a skill or passive that cannot be animated.
std::string CannotPlay(const char* what, const std::optional<std::string>& id, const SkillDef* def) {
  // Has to come before the other message, which reads the definition. A missing id prints as empty
  // text.
  if (def == nullptr) return std::string(what) + " with id " + id.value_or(std::string()) + " not found";
  return std::string(what) + " " + GameUtils::GetTranslationOrTerm(def->m_NameTID) + " (id " + def->m_Id +
         ") doesn't have a SkillAnimation assigned: assign one or change its flag m_DisableAnimationAndVFX to true";
}

void PrepareVisualiser(SkillVisualizerManager& skills, const SkillDef& def) {
  // The separate effects are used only when m_DisableAnimationButKeepVFX is set, the full disable
  // flag is not, and m_SkillVFXNoAnimation holds a value. With the keep flag set but no such
  // value, the normal animation is set up instead; the last test also guards the dereference in
  // the else branch.
  if (!def.m_DisableAnimationButKeepVFX || def.m_DisableAnimationAndVFX || !def.m_SkillVFXNoAnimation) {
    skills.SetupSkillVisuals(def.m_DisableAnimationAndVFX, def.m_SkillAnimation ? &*def.m_SkillAnimation : nullptr,
                             false);
  } else {
    skills.SetupSkillVisuals(*def.m_SkillVFXNoAnimation, false);
  }
}

// played, cancelled (the caster could not act or the target was gone) or
// retargeted (a taunt, dizziness or stealth chose another target).
const char* ActionResult(const Raid::SimulatorStateSnapshot& shown) {
  // Validation is tested first, so an action that is both invalid and retargeted counts as
  // cancelled.
  if (shown.m_SkillToPlayValidation != Raid::SkillToPlayValidation::VALID) return "cancelled";
  if (shown.m_RetargetValidation != Raid::RetargetValidation::UNCHANGED) return "retargeted";
  return "played";
}

std::string RetargetName(Raid::RetargetValidation reason) {
  return std::string(Model::Json::EnumName(reason).value_or("UNKNOWN"));
}

}  // namespace

void PlaybackSkills::JournalAction() const {
  const Raid::SimulatorStateSnapshot& shown = face_->Shown();
  const Raid::CharacterPtr& caster = shown.m_ActiveCharacter;
  const Raid::SkillPtr& skill = shown.m_SkillToPlay;
  const char* result = ActionResult(shown);
  // The reason is taken from the field that decided the result: a valid skill with a changed
  // target gives "retargeted" and the retarget's name, an untouched one gives "played" and
  // "VALID". The result is wrapped in a string because comparing two char pointers would compare
  // addresses, not text.
  const std::string reason = std::string(result) == "cancelled" ? fight::ValidationName(shown.m_SkillToPlayValidation)
                             : std::string(result) == "retargeted" ? RetargetName(shown.m_RetargetValidation)
                                                                   : "VALID";
  // A null caster, a null skill and a skill without a definition id are each written as "none", so
  // the line always has the same fields.
  face_->Journal("action", {{"caster", caster != nullptr ? caster->m_Id : std::string("none")},
                            {"skill", skill != nullptr ? skill->m_SkillDefId.value_or(std::string("none")) : "none"},
                            {"result", result},
                            {"reason", reason},
                            {"targets", fight::CardTargets(shown, false, false)}});
}

engine::Task PlaybackSkills::ProcessCharacterActions() {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  game->HideAllTargetSelectors();
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (GameplayHUDManager* hud = screen != nullptr ? screen->m_GameplayHUDManager.Get() : nullptr)
    hud->CloseAllOverviews();
  // A replay keeps its skill buttons as they are; they are reloaded only in a fight that is not a
  // replay.
  if (!game->m_Simulator->m_PlayReplay) game->ReloadSkillButtons();
  game->SetReadyButtonStatus(false);
  if (screen != nullptr) {
    screen->ShowPredictionButton(false);
    if (engine::RectNode* chosen = screen->m_ContainerUIChosenCards.Get()) chosen->GetObject().SetActive(false);
    if (ManaBarHandler* bar = screen->ManaBar()) bar->ResetEmpoweredMana();
    screen->ShowTimer(false);
    if (ButtonReadyHandler* ready = screen->m_ButtonReadyHandler.Get()) ready->SetTimerValue(1.0f);
    screen->ShowInvalidActionMessage(false, std::string(), 2.5f);
  }
  // Awaited here so that loading ends before the combat message appears.
  if (MemoryManager* memory = ui::kit::Seated(services_->m_Memory)) {
    co_await memory->LoadRoundSkills(game->m_Simulator->m_StageCharacters);
  }
  // The message turns red from the last round on. With a maximum of 10 rounds and a PvP last round
  // of 8, round 8 is red in PvP but not in PvE, and round 10 is red in both. The board is read
  // only in PvP.
  const Raid::SimConfig& config = game->m_Simulator->Config();
  const int round = face_->Shown().m_CurrentRound;
  const bool paintRed =
      round >= config.GetMaxRounds() || (config.IsPvP() && round >= game->m_Simulator->m_SimBoard->m_LastRoundPVP);
  co_await face_->ShowGenericMessage(GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_COMBAT")), paintRed, false);
  // Runs after the message has finished. Actions without a caster, a view or a controller are
  // passed over, and a caster listed twice is simply set twice.
  if (const CharacterManager* characters = game->m_CharacterManager.Get(); face_->Shown().m_OrderedCharacterActions) {
    for (const Raid::CharacterAction& action : *face_->Shown().m_OrderedCharacterActions) {
      if (action.m_Caster == nullptr) continue;
      CharacterHandler* view =
          characters != nullptr ? characters->GetCharacterHandlerById(action.m_Caster->m_Id) : nullptr;
      AnimationController* controller = view != nullptr ? view->m_AnimationController.Get() : nullptr;
      if (controller != nullptr) controller->SetIdleCombat(true);
    }
  }
  if (config.IsPvE() && !config.IsTraining() && face_->Shown().m_MovesetSnapshots) {
    // Copied because the loop suspends on each dialogue and must not depend on the shown snapshot
    // staying in place meanwhile.
    const std::vector<Raid::MovesetSnapshot> movesets = *face_->Shown().m_MovesetSnapshots;
    for (const Raid::MovesetSnapshot& moveset : movesets) {
      if (!moveset.m_EnemyDefId) continue;
      std::string dialogue;
      try {
        const EnemyDef& enemy = GameUtils::GameData().GetEnemyById(*moveset.m_EnemyDefId);
        const auto index = static_cast<std::size_t>(moveset.m_MovesetIndex);
        // An index outside the list leaves the dialogue empty, and nothing is shown. With 3
        // movesets, 0 to 2 are accepted, while -1 and 3 are not.
        if (moveset.m_MovesetIndex >= 0 && index < enemy.m_CombatData.m_Movesets.size()) {
          dialogue = enemy.m_CombatData.m_Movesets[index].m_Dialogue;
        }
      } catch (const std::exception&) {
        GameUtils::GameLog::LogError("[VisualizationManager] A moveset of an unknown enemy " + *moveset.m_EnemyDefId);
      }
      // Awaited outside the try block, so the handler above covers only the lookup; after an
      // unknown enemy the loop goes on with the next moveset.
      if (!dialogue.empty()) co_await face_->WatchStageDialogue(dialogue);
    }
  }
  face_->RefreshSkillDiscardStatus();
  if (fight::RaidUIManager* shown = game->m_RaidUIManager.Get()) shown->AddRoundToLog(round);
  // Exactly one branch runs: in a PvP power offer round EquipNewItems takes the place of applying
  // the remaining snapshots directly.
  if (config.IsPvP() && Raid::Simulator::IsPowerOfferRound(round, config, game->m_Simulator->m_SimBoard.get())) {
    co_await face_->EquipNewItems();
  } else {
    face_->ApplyRemainingCombatSnapshots();
  }
  face_->VisualizationCompleteCallback();
}

engine::Task PlaybackSkills::PlaySkill() {
  fight::GameManager* game = face_->GetGameManager();
  // With nothing to play, the remaining snapshots are still applied before completion is reported.
  if (game == nullptr || game->m_Simulator == nullptr || face_->Shown().m_SkillToPlay == nullptr) {
    face_->ApplyRemainingCombatSnapshots();
    face_->VisualizationCompleteCallback();
    co_return;
  }
  // The snapshot stays shared with later requests; the task keeps its own.
  const std::shared_ptr<const Raid::SimulatorStateSnapshot> shown = face_->m_CurrentSnapshot;
  // Reads Shown() and not the local pointer, so it is called before the first await of this task.
  JournalAction();
  game->HideAllTargetSelectors();
  // The tab and the combat log receive this clone, not the snapshot's own skill.
  const std::shared_ptr<const Raid::Skill> playedSkill = shown->m_SkillToPlay->ClonePtr();
  const Raid::CharacterPtr& active = shown->m_ActiveCharacter;
  const std::string activeId = active != nullptr ? active->m_Id : std::string();
  // A snapshot without an active character counts as the player's side.
  const bool player = active == nullptr || active->m_IsPlayer;
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (TabSummaryHandler* tab = screen != nullptr ? screen->m_TabSummaryHandler.Get() : nullptr) {
    tab->SkillUsed(playedSkill, activeId);
  }
  if (CombatLogManager* log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr) {
    log->AddSkillToLog(playedSkill, *shown, !face_->m_DebugNoVisuals);
  }
  const CharacterManager* characters = game->m_CharacterManager.Get();
  CharacterHandler* activeView = characters != nullptr ? characters->GetCharacterHandlerById(activeId) : nullptr;
  // Kept as a Ref because the view is needed again after several awaits, where it is read anew and
  // tested for null.
  engine::Ref<CharacterHandler> activeRef(activeView);
  const bool ultimate = playedSkill->m_IsUltimate;
  // Decided once, so the closing banner call matches the opening one even if the no-visuals switch
  // is toggled while the skill plays.
  const bool bannered = ultimate && !shown->m_TurnIsSkipped && !face_->m_DebugNoVisuals;
  if (shown->m_TurnIsSkipped) {
    co_await face_->Pause(1.5f);
    face_->ApplyRemainingCombatSnapshots();
    face_->UpdateCharactersHUD(false);
    if (ultimate) face_->UpdateCharactersHUDUltimate();
  } else {
    if (bannered) {
      if (UltimateVisualizationHandler* banner = face_->m_UltimateVisualizationHandler.Get()) {
        // The variant is looked up before the wait: a temporary built in
        // the awaited expression would be destroyed twice by the compiler.
        const std::optional<std::string> variantId = active != nullptr ? active->m_VariantDefId : std::nullopt;
        const HeroVariantDef* variant = FindVariant(variantId);
        co_await banner->ShowUltimatePlayedAnimation(true, variant, player);
      }
    }
    const SkillDef* def = FindSkill(playedSkill->m_SkillDefId);
    SkillVisualizerManager* skills = game->m_SkillVisualizerManager.Get();
    // A refused skill is logged and its state applied, but the task goes on: the counters, the
    // banner's closing, the gold and the deaths below are still handled.
    if (!CanBePlayed(def)) {
      GameUtils::GameLog::LogError(CannotPlay("Skill", playedSkill->m_SkillDefId, def), true);
      face_->ApplyRemainingCombatSnapshots();
    } else if (skills != nullptr) {
      PrepareVisualiser(*skills, *def);
      // In training this trap first raises its tutorial interruption, and the animation starts
      // only once the interruptions are handled.
      if (face_->IsTraining() && def->m_Id == kVinesTrapSkill) {
        if (GameplayTutorialManager* tutorial = game->m_TutorialManager.Get()) {
          tutorial->AddInterruption(Interruption::FIRST_VINES_TRAP_PLAYED);
          co_await tutorial->HandleInterruptions();
        }
      }
      // Fetched again because the tutorial may have suspended the task since the first read.
      if (SkillVisualizerManager* still = game->m_SkillVisualizerManager.Get()) {
        co_await still->VisualizeCombatActionScript(*shown);
      }
      // Holds back the counters and the banner's closing until the ultimate has stopped animating.
      co_await engine::While([this] { return face_->IsUltimateAnimating(); });
    }
  }
  screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) {
    if (game->m_Simulator->Config().IsPvP()) {
      if (TabSummaryHandler* tab = screen->m_TabSummaryHandler.Get()) tab->UpdatePlayerLivesAndKillCounters(*shown);
    } else {
      screen->UpdatePlayerLivesCounters(*shown);
    }
    screen->CancelPreviousLastCardPlayed();
  }
  if (bannered) {
    if (UltimateVisualizationHandler* banner = face_->m_UltimateVisualizationHandler.Get()) {
      co_await banner->ShowUltimatePlayedAnimation(false, nullptr, player);
    }
  }
  if (ultimate) {
    CharacterHandler* view = activeRef.Get();
    if (CharacterHUDHandler* hud = view != nullptr ? view->m_HUD.Get() : nullptr) {
      const TutorialData* tutorials = GameUtils::GameData().GetTutorialData();
      const bool scripted = tutorials != nullptr && tutorials->GetTutorialConfig(face_->RaidId()) != nullptr;
      if (engine::Object* container = hud->m_ContainerUltimate.Get()) {
        // The container is hidden only when the raid has a tutorial config and the HUD has
        // ultimates disabled; without a config it is shown.
        container->SetActive(!scripted || hud->m_EnableUltimates);
      }
      hud->ShowUltimateReadyVisuals(false);
    }
  }
  if (fight::RaidUIManager* shownScreen = game->m_RaidUIManager.Get()) shownScreen->UpdateGold(shown->m_Gold);
  face_->JournalDeaths();
  face_->VisualizationCompleteCallback();
}

engine::Task PlaybackSkills::PlayPassive() {
  fight::GameManager* game = face_->GetGameManager();
  const std::shared_ptr<const Raid::SimulatorStateSnapshot> shown = face_->m_CurrentSnapshot;
  const Raid::SkillPtr& skill = shown != nullptr ? shown->m_SkillToPlay : nullptr;
  const SkillDef* def = skill != nullptr ? FindSkill(skill->m_SkillDefId) : nullptr;
  // Past this check the snapshot, skill and definition are all non-null, so the code below
  // dereferences them freely.
  if (game == nullptr || skill == nullptr || !CanBePlayed(def)) {
    GameUtils::GameLog::LogError(
        CannotPlay("Passive", skill != nullptr ? skill->m_SkillDefId : std::optional<std::string>(), def), true);
    face_->ApplyRemainingCombatSnapshots();
    face_->VisualizationCompleteCallback();
    co_return;
  }
  if (MemoryManager* memory = ui::kit::Seated(services_->m_Memory)) {
    co_await memory->LoadSkillCoroutine(*def);
  }
  SkillVisualizerManager* skills = game->m_SkillVisualizerManager.Get();
  // Without a visualiser the passive is not animated, but its state is applied.
  if (skills == nullptr) {
    face_->ApplyRemainingCombatSnapshots();
    face_->VisualizationCompleteCallback();
    co_return;
  }
  if (skill->m_PassiveData && skill->m_PassiveData->m_Trigger == Raid::PassiveTrigger::START_OF_STAGE) {
    // A passive of the stage's start shows no entry and no animation.
    skills->InstantlyVisualizeAllRemainingCombatStateSnapshots();
    face_->VisualizationCompleteCallback();
    co_return;
  }
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (CombatLogManager* log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr) {
    log->AddSkillToLog(skill, *shown, !face_->m_DebugNoVisuals);
  }
  PrepareVisualiser(*skills, *def);
  co_await face_->Pause(0.5f);
  // The manager is read again after the pause; the snapshot stays alive through the task's own
  // shared pointer.
  if (SkillVisualizerManager* still = game->m_SkillVisualizerManager.Get()) co_await still->VisualizePassive(*shown);
  if (fight::RaidUIManager* shownScreen = game->m_RaidUIManager.Get()) shownScreen->CancelPreviousLastCardPlayed();
  face_->JournalDeaths();
  face_->VisualizationCompleteCallback();
}

}  // namespace fight
