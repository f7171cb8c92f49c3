/*
 * Forecasts the coming round by replaying the chosen actions on cloned characters and shows the
 * outcome on their HUDs. m_BaseBoard is the snapshot to compare with, m_PredictionBoard the clones
 * that the replay changes, and m_PredictionContext the mana, discounts and queued passives that go
 * with them. ClearPredictions renews the last two, and SimulateRound then plays the round on them.
 * PreviewSkill adds one more skill to the chosen actions, while ConfirmSkill and StopPreview go
 * back to the chosen ones alone. Cast arguments refer to characters of the prediction board, so
 * they have to be built after it is renewed.
 */
#include "fight/screen/prediction_mode_manager.h"

#include <algorithm>
#include <variant>

#include "core/settings/settings.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/links/character_views_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "fight/scene/character_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/passive_skill_data.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolver.h"
#include "sim/match/character_action.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/status_effect_data.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// Folds "no controller" and "no simulator" into one null, so that callers have a single check to
// make.
const Raid::Simulator* SimulatorOf(const fight::FightControllerLinks* game) {
  return game != nullptr ? game->MatchSimulator() : nullptr;
}

}  // namespace

PredictionModeManager::PredictionModeManager(const PredictionModeServices& services)
    : PredictionModeServices(services) {
  RegisterCall("TogglePredictionVisibility", &PredictionModeManager::TogglePredictionVisibility);
}

void PredictionModeManager::OnCreate() {
  if (m_Seat != nullptr) m_Seat->Fill(*this);
}

void PredictionModeManager::OnDestroyed() {
  // Clears the seat only while it still holds this manager; one that has taken the seat since then
  // keeps it.
  if (m_Seat != nullptr && m_Seat->Get() == this) m_Seat->Clear();
}

// The simulator keeps ownership, so the pointer is good only as long as the simulator holds this
// board.
Raid::SimBoard* PredictionModeManager::SimBoard() const {
  const Raid::Simulator* simulator = SimulatorOf(Game());
  return simulator != nullptr ? simulator->m_SimBoard.get() : nullptr;
}

// An empty id finds nothing, which lets CreateCastArgs pass "" for a skill without a target.
Raid::CharacterPtr PredictionModeManager::FindCharacter(const std::string& id, const Raid::CharacterList* board) {
  if (id.empty() || board == nullptr) return nullptr;
  for (const Raid::CharacterPtr& character : *board) {
    if (character != nullptr && character->m_Id == id) return character;
  }
  return nullptr;
}

// Null entries stay null, so the copy has the same length and order as the board.
Raid::CharacterList PredictionModeManager::CloneBoard(const Raid::CharacterList& board) {
  Raid::CharacterList copies;
  copies.reserve(board.size());
  for (const Raid::CharacterPtr& character : board)
    copies.push_back(character != nullptr ? character->Clone() : nullptr);
  return copies;
}

// Starts from the board's present round and mana, so that mana spent, discounts and passives
// queued by an earlier replay don't carry over.
Raid::SkillResolutionContext PredictionModeManager::FreshContext() const {
  const Raid::SimBoard* board = SimBoard();
  if (board == nullptr) return {};
  return Raid::SkillResolutionContext(board->m_Player1, board->m_CurrentRound, board->m_ManaPlayer1,
                                      board->m_ManaPlayer2);
}

// ---- the mode ----

void PredictionModeManager::Setup(bool disable) {
  if (disable) {
    // Forced off without a look at the setting, which keeps the player's own choice for the next
    // Setup.
    m_PredictionDisabled = true;
  } else {
    const Settings* settings = ui::kit::Seated(m_Settings);
    const std::optional<SettingValue> value =
        settings != nullptr ? settings->GetSettings(SettingId::SHOW_PREDICTION) : std::nullopt;
    const bool* shown = value ? std::get_if<bool>(&*value) : nullptr;
    // Only a stored false turns predictions off. Missing settings, a missing value or one that
    // isn't a bool leave them on.
    m_PredictionDisabled = shown != nullptr && !*shown;
  }
  ui::kit::SetShown(m_Cross, m_PredictionDisabled);
}

void PredictionModeManager::TogglePredictionVisibility() {
  fight::FightControllerLinks* game = Game();
  if (!GameUtils::CanProcessInput() || game == nullptr) return;
  // The controller seats its tutorial rules and round input with itself.
  const fight::TutorialRulesLinks* rules = ui::kit::Seated(m_TutorialRules);
  if (rules != nullptr &&
      !rules->IsTutorialActionLegal(TutorialData::RoundActions::ActionType::CLICK_PREDICTION, {}, {}))
    return;
  // Flipped before the branch below, because SimulateRound returns at once while predictions are
  // disabled.
  m_PredictionDisabled = !m_PredictionDisabled;
  ui::kit::SetShown(m_Cross, m_PredictionDisabled);
  // Outside the input phase only the flag, the cross and the setting change; the HUDs are left as
  // they are.
  if (const fight::InputPhaseLinks* phase = ui::kit::Seated(m_InputPhase);
      phase != nullptr && phase->IsWaitingForPlayerInput()) {
    if (m_PredictionDisabled) {
      ClearPredictions();
    } else {
      SimulateRound(GetChosenActions());
    }
  }
  if (Settings* settings = ui::kit::Seated(m_Settings)) {
    // The setting says "shown" and the flag says "disabled", hence the negation.
    settings->SetSettings(SettingId::SHOW_PREDICTION, SettingValue(!m_PredictionDisabled), nullptr, true);
  }
}

// ---- boards ----

void PredictionModeManager::SetBaseBoard() {
  const Raid::Simulator* simulator = SimulatorOf(Game());
  // Gives the reference something to bind to when there is no simulator; both boards then become
  // empty lists.
  const Raid::CharacterList empty;
  const Raid::CharacterList& stage = simulator != nullptr ? simulator->m_StageCharacters : empty;
  // Two separate sets of clones: the replay changes the second, and HasChanged needs the first as
  // it was.
  m_BaseBoard = CloneBoard(stage);
  m_PredictionBoard = CloneBoard(stage);
  m_PredictionContext = FreshContext();
  m_ChangedCharacterIds.clear();
}

void PredictionModeManager::ClearPredictions() {
  if (!m_BaseBoard) SetBaseBoard();
  m_PredictionContext = FreshContext();
  m_PredictionBoard = CloneBoard(*m_BaseBoard);
  // Has to go before the refresh, which would otherwise still mark the characters changed by the
  // last replay.
  m_ChangedCharacterIds.clear();
  // Draws the base board, which compared with itself shows no change, so marks and skulls go away.
  RefreshHUDPredictions(*m_BaseBoard, true);
}

// With predictions disabled this amounts to clearing the HUDs, since the replay returns at once.
void PredictionModeManager::ResetPredictions() {
  ClearPredictions();
  SimulateRound(GetChosenActions());
}

// Replays even when no preview was running, unlike StopPreview, because the chosen actions may
// have grown.
void PredictionModeManager::ConfirmSkill() {
  if (!m_BaseBoard) SetBaseBoard();
  m_IsPreviewing = false;
  ResetPredictions();
}

void PredictionModeManager::StopPreview() {
  // Without a preview the HUDs already show the chosen actions, so a replay would be wasted.
  if (!m_IsPreviewing) return;
  m_IsPreviewing = false;
  ResetPredictions();
}

void PredictionModeManager::PreviewSkill(const Raid::SkillPtr& skill, const std::string& casterId,
                                         const std::string& targetId) {
  if (m_PredictionDisabled || skill == nullptr) return;
  const std::string skillId = skill->m_SkillDefId.value_or(std::string());
  // A reference to the member, so the comparison has to come before m_PreviewedAction is
  // overwritten below.
  const PreviewedAction& shown = m_PreviewedAction;
  // No target and an empty target id count as the same, whichever of the two was stored.
  const bool sameTarget = targetId.empty() ? shown.m_PreviewTargetId.value_or("").empty()
                                           : shown.m_PreviewTargetId.value_or("") == targetId;
  // Calls that repeat the preview on show end here, which spares a replay and a journal line. Once
  // m_IsPreviewing is off, the same skill is played again.
  if (m_IsPreviewing && shown.m_PreviewSkillDefId == skillId && shown.m_PreviewCasterId == casterId && sameTarget) {
    return;
  }
  // Must run before any cast arguments are built: it replaces the clones, and arguments made
  // earlier would change characters that are no longer on the board.
  ClearPredictions();
  m_PreviewedAction = {skillId, casterId, targetId.empty() ? std::nullopt : std::optional<std::string>(targetId)};
  GetEngine().GetJournal().Info(
      kChannel, "predict",
      {{"caster", casterId}, {"skill", skillId}, {"target", targetId.empty() ? std::string("none") : targetId}});
  std::vector<Raid::SkillCastArgs> actions = GetChosenActions();
  Raid::SkillCastArgs previewed = CreateCastArgs(*skill, casterId, targetId);
  // An instant skill is played ahead of those already chosen, any other after them: with A and B
  // chosen, the round is P, A, B or A, B, P.
  if (skill->m_Instant) {
    actions.insert(actions.begin(), std::move(previewed));
  } else {
    actions.push_back(std::move(previewed));
  }
  SimulateRound(std::move(actions));
  m_IsPreviewing = true;
}

// Hands out the clone itself, not a copy, so changing it would change the prediction. The next
// clearing puts a new clone in its place.
Raid::CharacterPtr PredictionModeManager::GetRaidCharacterFromPredictionBoard(const std::string& id) const {
  return FindCharacter(id, &m_PredictionBoard);
}

Raid::CharacterPtr PredictionModeManager::GetRaidCharacterFromPredictionBoardBeforeEndOfRound(
    const std::string& id) const {
  // Shows the last replay after its actions but before regeneration, aftershock, poison and bombs.
  // It is null for an id that isn't there or before a first replay; ClearPredictions leaves this
  // snapshot in place.
  return m_PredictionBoardBeforeEndOfRound ? FindCharacter(id, &*m_PredictionBoardBeforeEndOfRound) : nullptr;
}

// ---- the replay ----

std::vector<Raid::SkillCastArgs> PredictionModeManager::GetChosenActions() {
  std::vector<Raid::SkillCastArgs> actions;
  const fight::FightControllerLinks* game = Game();
  const Raid::Simulator* simulator = SimulatorOf(game);
  const fight::InputPhaseLinks* phase = ui::kit::Seated(m_InputPhase);
  if (simulator == nullptr || phase == nullptr) return actions;
  for (const Raid::CharacterAction& action : simulator->m_PlayerAttemptedActions) {
    if (action.m_Skill == nullptr || action.m_Caster == nullptr) continue;
    // Keeps the actions of the side in control: characters with m_IsPlayer set for player 1, the
    // others for player 2.
    if (action.m_Caster->m_IsPlayer == phase->IsControllingPlayer2()) continue;
    // Only the ids cross over; the characters are looked up again among the clones, so the replay
    // doesn't act on the real ones.
    actions.push_back(CreateCastArgs(*action.m_Skill, action.m_Caster->m_Id,
                                     action.m_Target != nullptr ? action.m_Target->m_Id : std::string()));
  }
  return actions;
}

// The arguments point at this manager's board and context, so they must not outlive it. An unknown
// caster id gives a null caster, and SimulateRound skips such an action.
Raid::SkillCastArgs PredictionModeManager::CreateCastArgs(const Raid::Skill& skill, const std::string& casterId,
                                                          const std::string& targetId) {
  // A copy of the skill, so that the real card's counters stay as they are.
  return Raid::SkillCastArgs(skill.ClonePtr(), FindCharacter(casterId, &m_PredictionBoard),
                             FindCharacter(targetId, &m_PredictionBoard), &m_PredictionBoard, SimBoard(),
                             &m_PredictionContext, nullptr);
}

// Works through the queue from the front until it is empty, so passives that a resolved passive
// adds are played in the same call, after those already waiting.
void PredictionModeManager::ProcessQueuedPassives() {
  while (!m_PredictionContext.m_CharacterPassivesToProcess.empty()) {
    // A copy, since the entry is erased before it is used and resolving may add to the same queue.
    const Raid::PassiveSkillData next = m_PredictionContext.m_CharacterPassivesToProcess.front();
    m_PredictionContext.m_CharacterPassivesToProcess.erase(m_PredictionContext.m_CharacterPassivesToProcess.begin());
    if (next.m_Passive == nullptr) continue;
    Raid::CharacterPtr target = next.m_Target;
    // The enemy in front is looked up now rather than taken from the entry, since the board may
    // have changed since the passive was queued.
    if (next.m_Passive->GetSelectableTargetType() == Raid::TargetType::ENEMY_IN_FRONT && next.m_Caster != nullptr) {
      target = Raid::SkillResolver::GetEnemyInFront(*next.m_Caster, m_PredictionBoard);
    }
    // A passive whose caster has died or is missing is dropped, unless it is marked as castable
    // while dead.
    if (next.m_CanBeCastedWhileDead || (next.m_Caster != nullptr && next.m_Caster->m_IsAlive)) {
      Raid::SkillResolver resolver(Raid::SkillCastArgs(next.m_Passive, next.m_Caster, target, &m_PredictionBoard,
                                                       SimBoard(), &m_PredictionContext, nullptr));
      resolver.Resolve();
    }
  }
}

void PredictionModeManager::ResolveCast(const Raid::SkillCastArgs& args) {
  const Raid::SkillPtr& skill = args.m_Skill;
  if (skill == nullptr || args.m_Caster == nullptr) return;
  // Judged on the prediction board as the earlier actions left it, so a cast that was legal when
  // chosen can be passed over here.
  const Raid::SkillToPlayValidation validity = skill->GetCastValidity(
      skill->m_IsPassive, skill->m_HasFocus, args.m_Caster.get(), args.m_Target.get(), m_PredictionBoard, nullptr);
  if (validity != Raid::SkillToPlayValidation::VALID) return;
  Raid::SkillResolver resolver(args);
  resolver.Resolve();
  // Cleared so that a target lock from this cast doesn't reach the next one.
  m_PredictionContext.m_SelectedTargetLocked = false;
  // Not journaled, being only a stage of the round, but needed: it notes the characters changed so
  // far, even if a later action undoes the change.
  RefreshHUDPredictions(m_PredictionBoard, false);
}

void PredictionModeManager::SimulateRound(std::vector<Raid::SkillCastArgs> actions) {
  if (m_PredictionDisabled) return;
  if (!m_BaseBoard) SetBaseBoard();
  Raid::SimBoard* simBoard = SimBoard();
  // Carries no skill, caster or target; it just gives the round's triggers the board and the
  // context to work on.
  const Raid::SkillCastArgs round(nullptr, nullptr, nullptr, &m_PredictionBoard, simBoard, &m_PredictionContext,
                                  nullptr);
  const fight::FightControllerLinks* game = Game();
  const Raid::Simulator* simulator = SimulatorOf(game);
  if (simulator != nullptr) {
    for (const Raid::CharacterPtr& character : m_PredictionBoard) {
      if (character == nullptr || !character->m_IsAlive || !character->HasStatusEffect(Raid::StatusEffectType::BAIT)) {
        continue;
      }
      // Attached before the START_OF_ROUND passives are triggered, so these find the effect in
      // place.
      character->AttachStatusEffect(
          Raid::Simulator::CreateStatusEffectData(simulator->Database(), "status_effect_0037", false, 0), false,
          Raid::CombatBlockSource::NONE, Raid::Decimal::Zero, round, false, true, false);
    }
  }
  for (const Raid::CharacterPtr& character : m_PredictionBoard) {
    if (character != nullptr && character->m_IsAlive) {
      character->TriggerPassives(Raid::PassiveTrigger::START_OF_ROUND, Raid::SkillPhase::UNDEFINED, nullptr, round);
    }
  }
  // Whatever the start of the round queued is settled before the first action is played.
  ProcessQueuedPassives();
  // The whole round is paid for before any action resolves. An action uses the discount left by
  // the previous one of its side and then replaces it with its own: if the first leaves 2, a
  // second costing 3 pays 1, and a third pays in full if the second leaves none. A cost of 1
  // against a discount of 2 pays 0, not -1.
  for (const Raid::SkillCastArgs& action : actions) {
    if (action.m_Skill == nullptr || action.m_Caster == nullptr) continue;
    const bool side = action.m_Caster->m_IsPlayer;
    const int discount = m_PredictionContext.GetSkillDiscount(side);
    const int cost = action.m_Caster->GetSkillManaCost(*action.m_Skill);
    m_PredictionContext.m_ManaPaid = std::max(cost - discount, 0);
    m_PredictionContext.SetSkillDiscount(side, action.m_Skill->GetSkillDiscount());
    m_PredictionContext.SpendMana(side, m_PredictionContext.m_ManaPaid);
  }
  for (const Raid::SkillCastArgs& action : actions) {
    ResolveCast(action);
    // Runs after each action, so the next one meets the results of the passives this one set off.
    ProcessQueuedPassives();
  }
  // Cloned here because the steps below go on changing the same characters.
  m_PredictionBoardBeforeEndOfRound = CloneBoard(m_PredictionBoard);
  m_PredictionContextBeforeEndOfRound = m_PredictionContext.Clone();
  using Kind = Raid::StatusEffectType;
  // Goes effect by effect over the whole board, not character by character: regeneration heals
  // before aftershock and poison strike. The check for life is repeated in each pass, so someone
  // killed by aftershock takes no poison.
  for (const Kind kind : {Kind::REGENERATION, Kind::AFTERSHOCK, Kind::POISON}) {
    for (const Raid::CharacterPtr& character : m_PredictionBoard) {
      if (character == nullptr || !character->m_IsAlive || !character->HasStatusEffect(kind)) continue;
      if (kind == Kind::REGENERATION) {
        character->ApplyRegeneration(m_PredictionBoard, simBoard, &m_PredictionContext, nullptr);
      } else if (kind == Kind::AFTERSHOCK) {
        character->ApplyAftershock(m_PredictionBoard, simBoard, &m_PredictionContext, nullptr);
      } else {
        character->ApplyPoison(m_PredictionBoard, simBoard, &m_PredictionContext, nullptr);
      }
    }
  }
  // Comes after the effects above, so a character that they killed triggers nothing here.
  for (const Raid::CharacterPtr& character : m_PredictionBoard) {
    if (character != nullptr && character->m_IsAlive) {
      character->TriggerPassives(Raid::PassiveTrigger::END_OF_ROUND, Raid::SkillPhase::UNDEFINED, nullptr, round);
    }
  }
  ProcessQueuedPassives();
  // Bombs whose time is up go off; one applied this round waits.
  for (const Raid::CharacterPtr& character : m_PredictionBoard) {
    if (character == nullptr || !character->m_IsAlive) continue;
    std::size_t i = 0;
    while (i < character->m_AttachedStatusEffects.size()) {
      const Raid::StatusEffectData& effect = character->m_AttachedStatusEffects[i];
      const bool bomb = effect.m_StatusEffect && effect.m_StatusEffect->m_Effect == Kind::BOMB;
      // An entry without a definition counts as never expiring and is passed over.
      const Raid::Expiration expiration =
          effect.m_StatusEffect ? effect.m_StatusEffect->m_Expiration : Raid::Expiration::NEVER;
      // A two-round bomb still in its first round stays; one marked END_OF_ROUND goes off in the
      // round being played.
      const bool due = expiration == Raid::Expiration::END_OF_ROUND ||
                       (expiration == Raid::Expiration::TWO_ROUNDS && !effect.m_FirstRound);
      if (bomb && due) {
        // The index stays put, since detaching moves the next entry into this place: with {bomb,
        // poison}, the poison is at 0 afterwards. `effect` refers into that list and must not be
        // used past this call.
        character->DetachStatusEffect(i, false, Raid::CombatBlockSource::NONE, round, true);
      } else {
        ++i;
      }
    }
  }
  // Passives set off by the bombs wait until the whole board has been gone through.
  ProcessQueuedPassives();
  RefreshHUDPredictions(m_PredictionBoard, true);
}

// ---- the HUDs ----

bool PredictionModeManager::HasChanged(const Raid::Character& predicted) const {
  const Raid::CharacterPtr base = m_BaseBoard ? FindCharacter(predicted.m_Id, &*m_BaseBoard) : nullptr;
  // With nothing to compare with, a character counts as unchanged.
  if (base == nullptr) return false;
  if (base->m_CurHP != predicted.m_CurHP || base->m_Health != predicted.m_Health ||
      base->m_CurShield != predicted.m_CurShield || base->m_UltimateCharges != predicted.m_UltimateCharges) {
    return true;
  }
  const auto& before = base->m_AttachedStatusEffects;
  const auto& after = predicted.m_AttachedStatusEffects;
  if (before.size() != after.size()) return true;
  // Compared place by place, so the same effects in another order count as a change.
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Raid::StatusEffectData& a = before[i];
    const Raid::StatusEffectData& b = after[i];
    // A missing definition reads as UNDEFINED and NEVER, so two such entries match each other and
    // differ from a real effect.
    const Raid::StatusEffectType kindA =
        a.m_StatusEffect ? a.m_StatusEffect->m_Effect : Raid::StatusEffectType::UNDEFINED;
    const Raid::StatusEffectType kindB =
        b.m_StatusEffect ? b.m_StatusEffect->m_Effect : Raid::StatusEffectType::UNDEFINED;
    const Raid::Expiration expiryA = a.m_StatusEffect ? a.m_StatusEffect->m_Expiration : Raid::Expiration::NEVER;
    const Raid::Expiration expiryB = b.m_StatusEffect ? b.m_StatusEffect->m_Expiration : Raid::Expiration::NEVER;
    if (kindA != kindB || expiryA != expiryB || a.m_Amount != b.m_Amount || a.m_IsGuaranteed != b.m_IsGuaranteed ||
        a.m_FirstRound != b.m_FirstRound) {
      return true;
    }
  }
  return false;
}

void PredictionModeManager::RefreshHUDPredictions(const Raid::CharacterList& board, bool journal) {
  const fight::FightControllerLinks* game = Game();
  const CharacterViewsLinks* views = game != nullptr ? game->FightCharacters() : nullptr;
  for (const Raid::CharacterPtr& predicted : board) {
    if (predicted == nullptr) continue;
    // Once marked, a character stays marked until the list is cleared: one going from 10 HP to 6
    // and back to 10 within the round is still shown as changed.
    bool changed = std::find(m_ChangedCharacterIds.begin(), m_ChangedCharacterIds.end(), predicted->m_Id) !=
                   m_ChangedCharacterIds.end();
    if (!changed && HasChanged(*predicted)) {
      changed = true;
      m_ChangedCharacterIds.push_back(predicted->m_Id);
    }
    // Someone already at 0 HP on the base board and not changed since gets no skull; it stands for
    // a death that the prediction brings.
    const bool skull = changed && predicted->m_CurHP < 1;
    // A character without a view or HUD still goes through the change check and the journal; only
    // the drawing is skipped.
    const fight::CharacterHandler* view = views != nullptr ? views->GetCharacterHandlerById(predicted->m_Id) : nullptr;
    fight::CharacterHUDHandler* hud = view != nullptr ? view->m_HUD.Get() : nullptr;
    const Raid::CharacterPtr base = m_BaseBoard ? FindCharacter(predicted->m_Id, &*m_BaseBoard) : nullptr;
    if (hud != nullptr) {
      hud->SetPredictionUltimateCharges(predicted->m_UltimateCharges);
      // The last value is the share of health the view shows now, 45 of 60 giving 0.75. The casts
      // keep the fraction, and a maximum of 0 gives 0 instead of a division by zero.
      hud->SetPredictionHealth(predicted->m_CurHP, predicted->m_Health,
                               view->m_MaxHealth != 0
                                   ? static_cast<float>(view->m_CurrentHp) / static_cast<float>(view->m_MaxHealth)
                                   : 0.0f);
      hud->SetPredictionShield(predicted->m_CurShield, predicted->m_CurHP, predicted->m_Health, view->m_CurrentShield);
      // A character the base board lacks compares with itself: nothing new.
      hud->SetPredictionStatusEffectVisuals(base != nullptr ? *base : *predicted, *predicted);
      hud->ShowPredictionVisuals(changed);
      hud->ShowPredictionSkull(skull);
    }
    // Refreshes between actions stop here, so a replay writes its HUD lines once, from its final
    // board.
    if (!journal) continue;
    GetEngine().GetJournal().Info(
        kChannel, "hud",
        {{"character", predicted->m_Id},
         {"hp", std::to_string(predicted->m_CurHP) + "/" + std::to_string(predicted->m_Health)},
         {"shield", std::to_string(predicted->m_CurShield)},
         {"ultimate", std::to_string(predicted->m_UltimateCharges)},
         {"changed", changed ? "true" : "false"},
         {"skull", skull ? "true" : "false"}});
  }
}

}  // namespace fight
