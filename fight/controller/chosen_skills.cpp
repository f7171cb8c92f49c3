/*
 * Plans the local side's round: it checks cards against the tutorial and the rules, changes the
 * simulator's list of attempted actions and mirrors it on the screen. That list holds the plan,
 * and cost, free slots and combos are worked out from it on each call. A pressed card passes
 * SkillButtonIsValid, and once its target is known OnSkillTargetsFound checks it again and adds
 * it; CancelChosenSkill and SwapChosenSkills change the plan afterwards. Hand and timeline cards
 * are matched to skills by definition id, not by pointer. In a sandbox the list can hold both
 * teams, so its readers filter by the controlled one.
 */
#include "fight/controller/chosen_skills.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/find_definition.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/cards/target_rules.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/screen/prediction_mode_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/condition_data.h"
#include "sim/records/sim_config.h"
#include "sim/records/skill_condition.h"

namespace fight {

namespace {

using ActionType = TutorialData::RoundActions::ActionType;

// The local side's planned actions, in timeline order.
std::vector<const Raid::CharacterAction*> LocalActions(const GameManager& game) {
  // The pointers lead into the simulator's own list, so they hold only until an action is added,
  // removed or swapped.
  std::vector<const Raid::CharacterAction*> actions;
  if (game.m_Simulator == nullptr) return actions;
  const bool sandbox = game.m_Simulator->HasConfig() && game.m_Simulator->Config().IsSandbox();
  for (const Raid::CharacterAction& action : game.m_Simulator->m_PlayerAttemptedActions) {
    if (action.m_Skill == nullptr || action.m_Caster == nullptr) continue;
    // Equal values mean the other team: while player 2 is controlled (true), a caster with
    // m_IsPlayer true is skipped. Outside a sandbox nothing is filtered by team.
    if (sandbox && action.m_Caster->m_IsPlayer == game.m_ControllingPlayer2) continue;
    actions.push_back(&action);
  }
  return actions;
}

Raid::Element ElementOf(const Raid::Skill& skill) {
  // A skill without an id or definition has no element, so it counts towards no combo instead of
  // stopping the caller.
  if (!skill.m_SkillDefId) return Raid::Element::UNDEFINED;
  try {
    return GameUtils::GameData().GetSkillById(*skill.m_SkillDefId).m_Element;
  } catch (const std::exception&) {
    return Raid::Element::UNDEFINED;
  }
}

// Where a played card leaves its hand: the centre of its hand card, the
// zero point without one.
engine::Vec3 HandCardCentre(const std::vector<fight::SkillHandler*>& hand, const Raid::Skill& skill) {
  for (const fight::SkillHandler* card : hand) {
    // The first hand card with the same definition id is taken.
    if (card->m_Skill == nullptr || card->m_Skill->m_SkillDefId != skill.m_SkillDefId) continue;
    const engine::RectNode* rect = card->GetObject().Get<engine::RectNode>();
    if (rect == nullptr) break;
    engine::Vec3 sum{};
    for (const engine::Vec3& corner : rect->WorldCorners()) sum = sum + corner;
    // The mean of the four corners: corners at x 0, 0, 4 and 4 add up to 8 and give a centre at 2.
    return sum * 0.25f;
  }
  return {};
}

fight::SkillChosenHandler* CardOf(const RaidUIManager* screen, const Raid::Skill& skill) {
  if (screen == nullptr) return nullptr;
  for (const engine::Ref<fight::SkillChosenHandler>& ref : screen->m_ChosenCards) {
    fight::SkillChosenHandler* card = ref.Get();
    // Cards that are not in use and ghosts are passed over even if they carry the same skill. A
    // returned card therefore has a played skill; callers must still expect null.
    if (card != nullptr && card->m_InUse && !card->m_IsGhost && card->m_PlayedSkill != nullptr &&
        card->m_PlayedSkill->m_SkillDefId == skill.m_SkillDefId) {
      return card;
    }
  }
  return nullptr;
}

const Raid::CharacterAction* PlannedActionOf(const std::vector<const Raid::CharacterAction*>& actions,
                                             const Raid::Skill& skill) {
  for (const Raid::CharacterAction* action : actions) {
    // The first match in timeline order wins. The result points into the simulator's list, as the
    // entries of `actions` do.
    if (action->m_Skill->m_SkillDefId == skill.m_SkillDefId) return action;
  }
  return nullptr;
}

}  // namespace

int ChosenSkills::GetMaxManaAvailable() const {
  if (game_->m_Simulator == nullptr || game_->m_Simulator->m_SimBoard == nullptr) return 0;
  const Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
  // Player 1's mana applies only when the board has a player 1 and player 2 is not being
  // controlled; otherwise player 2's is used.
  return board.m_Player1 && !game_->m_ControllingPlayer2 ? board.m_ManaPlayer1 : board.m_ManaPlayer2;
}

int ChosenSkills::GetCurrentManaAvailable() const {
  // Priced as one ordered plan rather than card by card, because a card can make the next one
  // cheaper.
  return GetMaxManaAvailable() - fight::CostOf(OrderedChosenCards());
}

std::vector<fight::TimelineCard> ChosenSkills::OrderedChosenCards() const {
  std::vector<fight::TimelineCard> cards;
  if (game_->m_Simulator == nullptr) return cards;
  const bool sandbox = game_->m_Simulator->HasConfig() && game_->m_Simulator->Config().IsSandbox();
  // The side being chosen for: in a sandbox the team now controlled.
  const bool localSide = !game_->m_ControllingPlayer2;
  for (const Raid::CharacterAction& action : game_->m_Simulator->m_PlayerAttemptedActions) {
    if (action.m_Skill == nullptr || action.m_Caster == nullptr) continue;
    // The same filter as in LocalActions with the sense turned round: `localSide` is true for
    // player 1's team.
    if (sandbox && action.m_Caster->m_IsPlayer != localSide) continue;
    cards.push_back(fight::CardOf(*action.m_Skill, action.m_Caster.get()));
  }
  return cards;
}

bool ChosenSkills::ValidateSkillPlay(const Raid::Skill* skill, bool showMessages) {
  if (skill == nullptr || skill->m_IsPassive || !skill->m_SkillDefId) return false;
  try {
    // Called only to see whether it throws. Past this point the definition is known to exist, so
    // the later lookup for the voice line needs no guard.
    GameUtils::GameData().GetSkillById(*skill->m_SkillDefId);
  } catch (const std::exception&) {
    return false;
  }
  const Raid::Character* owner = nullptr;
  if (game_->m_Simulator != nullptr && skill->m_OwnerId) {
    for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
      // The owner stays null when no stage character has this id, and the card is then judged
      // without one.
      if (character != nullptr && character->m_Id == *skill->m_OwnerId) owner = character.get();
    }
  }
  // The card is weighed against the whole plan so far and the side's full mana, not the mana left.
  // An empty result means that it may be played.
  const std::optional<std::string_view> refusal =
      fight::RefusalToAdd(fight::CardOf(*skill, owner), OrderedChosenCards(), GetMaxManaAvailable());
  if (!refusal) return true;
  // Callers that only probe, such as HasPlayableSkillsInHand, pass false, or each unplayable hand
  // card would raise a banner.
  if (showMessages) {
    game_->ShowRefusal(*refusal);
    const SkillDef& def = GameUtils::GameData().GetSkillById(*skill->m_SkillDefId);
    if (def.m_ParentHero)
      game_->Presentation().PlayHeroVoiceLine(def.m_ParentHero->m_Id, VoiceLineType::SKILL_NOT_READY, true);
  }
  return false;
}

namespace {

// The tracked step of a pressed card: its skill id with a capital first
// letter ("skill_0005" -> "Skill_0005").
std::string PressedCardStep(std::string id) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold.
  if (!id.empty()) id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
  return id;
}

}  // namespace

// Judges a press without planning anything. Whether input is open comes first, then a forced
// tutorial action, then the normal rules.
bool ChosenSkills::SkillButtonIsValid(const Raid::Skill* skill) {
  if (skill == nullptr || !GameUtils::CanProcessInput() || !game_->m_WaitingForPlayerInput) return false;
  const bool forced = game_->CheckTutorialForcedAction();
  if (forced) {
    const std::string id = skill->m_SkillDefId.value_or(std::string());
    // Only the card is checked here, as no target is known yet; OnSkillTargetsFound repeats the
    // check with the target.
    if (!game_->IsTutorialActionLegal(ActionType::PLAY_SKILL, id)) {
      const SkillDef* def = FindDefinition(&GameDataLookup::GetSkillById, id);
      if (def != nullptr && def->m_ParentHero) game_->Presentation().PlayCannotDoThatVoiceLine(def->m_ParentHero->m_Id);
      if (fight::FightTutorialLinks* tutorial = game_->FightTutorial()) tutorial->Refused(ActionType::PLAY_SKILL);
      return false;
    }
    // Recorded before the rules are checked, so a press the tutorial accepts is tracked even if
    // the rules then refuse it.
    game_->TrackTutorialStep(PressedCardStep(id), game_->BoardRound(), false, true, true);
  }
  // During a forced action the refusal banner and voice line are held back.
  return ValidateSkillPlay(skill, !forced);
}

int ChosenSkills::GetAmountOfAttemptedActions() const {
  if (game_->m_Simulator == nullptr) return 0;
  if (!game_->m_Simulator->HasConfig() || !game_->m_Simulator->Config().IsSandbox()) {
    // The plain size also counts entries without a skill or caster, which OrderedChosenCards
    // leaves out.
    return static_cast<int>(game_->m_Simulator->m_PlayerAttemptedActions.size());
  }
  int count = 0;
  for (const Raid::CharacterAction& action : game_->m_Simulator->m_PlayerAttemptedActions) {
    if (action.m_Caster != nullptr && game_->IsLocalSide(*action.m_Caster)) ++count;
  }
  return count;
}

bool ChosenSkills::HasPlayableSkillsInHand() {
  if (game_->m_Simulator == nullptr) return false;
  for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
    // In a sandbox the other team's characters are on stage too, so the side is checked as well as
    // life.
    if (character == nullptr || !character->m_IsAlive || !game_->IsLocalSide(*character)) continue;
    for (const Raid::SkillPtr& skill : character->m_Hand) {
      // Asked silently and against the current plan, so the answer can change with each card added
      // or taken back.
      if (ValidateSkillPlay(skill.get(), false)) return true;
    }
  }
  return false;
}

void ChosenSkills::UpdateManaBarDuringInput(int cost, bool secondTeam) {
  if (game_->m_Simulator == nullptr || game_->m_Simulator->m_SimBoard == nullptr) return;
  const Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
  // The same choice as in GetMaxManaAvailable, but with the team given by the caller.
  const int mana = secondTeam || !board.m_Player1 ? board.m_ManaPlayer2 : board.m_ManaPlayer1;
  // The bar takes what is left and the total: 10 mana with a cost of 4 shows 6 of 10.
  if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) screen->SetMana(mana - cost, mana);
}

void ChosenSkills::RecalculateManaBarDuringInput() {
  // The plan is priced again from scratch, as a changed order can change the cost. The indicators
  // follow because they show the same discounts.
  UpdateManaBarDuringInput(GetManaCostOfOrderedSkills(GetOrderedChosenSkills()), game_->m_ControllingPlayer2);
  RefreshCardChosenComboIndicators();
}

void ChosenSkills::ShowManaChange(const Raid::Skill& skill, int costBefore, bool spent) {
  if (skill.m_IsUltimate) return;
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  if (screen == nullptr) return;
  // Priced after the change, so callers must take `costBefore` before they touch the plan; taken
  // later, the difference would be 0.
  const int costAfter = GetManaCostOfOrderedSkills(GetOrderedChosenSkills());
  // Only the size of the change is passed: a plan going from 3 to 5 and one going from 5 to 3 both
  // show 2, and `spent` tells them apart.
  screen->ShowFloatingManaGained(std::abs(costAfter - costBefore), spent);
}

std::vector<Raid::SkillPtr> ChosenSkills::GetOrderedChosenSkills() const {
  std::vector<Raid::SkillPtr> skills;
  // Holds the skills themselves, so unlike the result of LocalActions this list outlives a change
  // of the plan.
  for (const Raid::CharacterAction* action : LocalActions(*game_)) skills.push_back(action->m_Skill);
  return skills;
}

Raid::SkillPtr ChosenSkills::GetLastChosenSkill() const {
  const std::vector<Raid::SkillPtr> skills = GetOrderedChosenSkills();
  return skills.empty() ? nullptr : skills.back();
}

bool ChosenSkills::IsInstantSlotFree() const {
  const std::vector<fight::TimelineCard> cards = OrderedChosenCards();
  // An empty plan leaves the slot free; a single instant takes it.
  return std::none_of(cards.begin(), cards.end(), [](const fight::TimelineCard& card) { return card.instant; });
}

bool ChosenSkills::IsNonInstantSlotFree() const {
  const std::vector<fight::TimelineCard> cards = OrderedChosenCards();
  // Four cards that are not instants fill the round: with three planned a slot is free, with four
  // none is.
  return std::count_if(cards.begin(), cards.end(), [](const fight::TimelineCard& card) { return !card.instant; }) < 4;
}

Raid::Element ChosenSkills::ElementOfLastChosenSkill(bool instant) const {
  Raid::Element last = Raid::Element::UNDEFINED;
  for (const Raid::SkillPtr& skill : GetOrderedChosenSkills()) {
    // Each match overwrites the one before, so the last in timeline order remains. With `instant`
    // set only instants count, and without one the result is UNDEFINED.
    if (!instant || skill->m_Instant) last = ElementOf(*skill);
  }
  return last;
}

bool ChosenSkills::IsTriforceEnabled(Raid::Element element) const {
  // The given element counts as if already played: FIRE with NATURE and WATER planned gives true.
  // UNDEFINED adds nothing, so the plan must then hold all three itself. Order plays no part here,
  // unlike in RefreshCardChosenComboIndicators.
  bool fire = element == Raid::Element::FIRE;
  bool nature = element == Raid::Element::NATURE;
  bool water = element == Raid::Element::WATER;
  for (const Raid::SkillPtr& skill : GetOrderedChosenSkills()) {
    const Raid::Element chosen = ElementOf(*skill);
    fire = fire || chosen == Raid::Element::FIRE;
    nature = nature || chosen == Raid::Element::NATURE;
    water = water || chosen == Raid::Element::WATER;
  }
  return fire && nature && water;
}

bool ChosenSkills::OnSkillTargetsFound(const Raid::CharacterPtr& target, const Raid::SkillPtr& skill) {
  // Every check comes before the first change, so a false result leaves the plan as it was. A null
  // target is allowed and stands for a card played without one.
  if (game_->m_Simulator == nullptr || skill == nullptr || !skill->m_OwnerId) return false;
  const Raid::CharacterPtr caster = game_->StageCharacter(*skill->m_OwnerId);
  if (caster == nullptr) return false;
  const std::string id = skill->m_SkillDefId.value_or(std::string());
  const std::string targetId = target != nullptr ? target->m_DefId.value_or(std::string()) : std::string();
  // A forced tutorial action takes this card on this target only; played,
  // it is met, and so is an optional one.
  const bool forced = game_->CheckTutorialForcedAction();
  if (forced && !game_->IsTutorialActionLegal(ActionType::PLAY_SKILL, id, targetId)) {
    if (fight::FightTutorialLinks* tutorial = game_->FightTutorial()) tutorial->Refused(ActionType::PLAY_SKILL);
    return false;
  }
  // Checked again although the press was already accepted, since the plan may have changed while
  // the target was being picked.
  if (!ValidateSkillPlay(skill.get(), !forced)) return false;
  // NextAction moves the tutorial on, which is why `forced` was read beforehand: the tracking at
  // the end still needs to know about the action just met.
  if (forced || game_->CheckTutorialOptionalAction()) {
    if (fight::FightTutorialLinks* tutorial = game_->FightTutorial()) tutorial->NextAction();
  }
  const int costBefore = GetManaCostOfOrderedSkills(GetOrderedChosenSkills());
  // From here on the plan includes the card. The indicator refresh and ShowManaChange below read
  // the plan again, so they have to come after this call.
  game_->m_Simulator->AddAttemptedAction(skill, caster, target);
  // One entry per played card, so a hero with two cards appears twice; CancelChosenSkill takes out
  // one entry at a time.
  game_->m_HeroesWithChosenSkill.push_back(caster->m_Id);
  // The played card flies to the timeline from its hand card.
  if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) {
    // Comes before the indicator refresh, which looks for the card on the screen's timeline.
    screen->AddCardChosen(caster->m_Id, skill, HandCardCentre(game_->AllHandCards(), *skill));
  }
  if (SkillsManager* skills = game_->m_SkillsManager.Get()) skills->ConfirmSkillToPlay(*skill);
  RefreshCardChosenComboIndicators();
  if (const RaidUIManager* screen = game_->m_RaidUIManager.Get()) {
    if (PredictionModeManager* prediction = screen->m_PredictionModeManager.Get()) prediction->ConfirmSkill();
    // The area selector of a group skill stays up under its marks.
    game_->HideAllTargetSelectors(false);
    if (fight::TargetingEffectsLinks* targeting = ui::kit::Seated(services_->m_TargetingEffects)) {
      targeting->ShowCharactersAffectedBySkill(
          *skill, caster->m_Id, target != nullptr ? std::optional<std::string>(target->m_Id) : std::nullopt);
    }
  }
  ShowManaChange(*skill, costBefore, true);
  GameUtils::PlaySound(SoundId::CARD_INTO_TURN_ORDER);
  game_->GetEngine().GetJournal().Info(fight::SkillHandler::kChannel, "chosen",
                                       {{"card", skill->m_SkillDefId.value_or("")},
                                        {"caster", caster->m_Id},
                                        {"target", target != nullptr ? target->m_Id : std::string("none")}});
  // The step is named after the target's definition id, not its id on the stage, and is tracked
  // only for a forced action.
  if (forced && target != nullptr) {
    game_->TrackTutorialStep("Target_" + targetId, game_->BoardRound(), false, true, false);
  }
  game_->TutorialInstantPrepared(*skill);
  return true;
}

// Prices the list it is given, which need not be the current plan. Null entries are skipped, and a
// skill whose owner is not on stage is still priced, without an owner.
int ChosenSkills::GetManaCostOfOrderedSkills(const std::vector<Raid::SkillPtr>& ordered) const {
  std::vector<fight::TimelineCard> cards;
  for (const Raid::SkillPtr& skill : ordered) {
    if (skill == nullptr) continue;
    const Raid::CharacterPtr owner = skill->m_OwnerId ? game_->StageCharacter(*skill->m_OwnerId) : nullptr;
    cards.push_back(fight::CardOf(*skill, owner.get()));
  }
  return fight::CostOf(cards);
}

bool ChosenSkills::CancelChosenSkill(const Raid::SkillPtr& skill) {
  if (skill == nullptr || game_->m_Simulator == nullptr) return false;
  const std::vector<const Raid::CharacterAction*> actions = LocalActions(*game_);
  const Raid::CharacterAction* planned = PlannedActionOf(actions, *skill);
  if (planned != nullptr) GameUtils::PlaySound(SoundId::CARD_TIMELINE_REMOVE);
  const std::string id = skill->m_SkillDefId.value_or(std::string());
  // Taking a card back can itself fail for mana, because the card may be what makes the next one
  // cheaper. The remaining plan has to fit the side's mana without it.
  if (fight::RefusalToTakeBack(id, OrderedChosenCards(), GetMaxManaAvailable())) {
    game_->ShowRefusal(fight::kNotEnoughMana);
    return false;
  }
  if (game_->CheckTutorialForcedAction() && !game_->IsTutorialActionLegal(ActionType::REMOVE_SKILL, id)) {
    if (fight::FightTutorialLinks* tutorial = game_->FightTutorial()) tutorial->Refused(ActionType::REMOVE_SKILL);
    return false;
  }
  // A card that is not planned gets this far only to run through the refusals above; nothing has
  // been changed yet.
  if (planned == nullptr) return false;
  // Copied because `planned` points into the list that RemoveAttemptedAction changes; neither it
  // nor `actions` may be used after that call.
  const Raid::CharacterPtr caster = planned->m_Caster;
  const int costBefore = GetManaCostOfOrderedSkills(GetOrderedChosenSkills());
  if (RaidUIManager* screen = game_->m_RaidUIManager.Get()) screen->DeleteCardChosen(id);
  const bool removed = game_->m_Simulator->RemoveAttemptedAction(*caster, *skill);
  // Erases a single entry, so a hero with another card still planned stays in the list.
  const auto hero =
      std::find(game_->m_HeroesWithChosenSkill.begin(), game_->m_HeroesWithChosenSkill.end(), caster->m_Id);
  if (hero != game_->m_HeroesWithChosenSkill.end()) game_->m_HeroesWithChosenSkill.erase(hero);
  if (SkillsManager* skills = game_->m_SkillsManager.Get()) skills->CancelSkillToPlay(*skill);
  RefreshCardChosenComboIndicators();
  game_->HideAllTargetSelectors();
  if (const RaidUIManager* screen = game_->m_RaidUIManager.Get()) {
    if (PredictionModeManager* prediction = screen->m_PredictionModeManager.Get()) prediction->ResetPredictions();
  }
  // The cost shown is the difference in the whole plan, which need not equal the price of the
  // removed card when a discount goes with it.
  if (removed) ShowManaChange(*skill, costBefore, false);
  if (removed) game_->TutorialActionDone(ActionType::REMOVE_SKILL, id);
  return removed;
}

void ChosenSkills::SwapChosenSkills(const Raid::SkillPtr& a, const Raid::SkillPtr& b) {
  if (a == nullptr || b == nullptr || game_->m_Simulator == nullptr) return;
  const std::vector<const Raid::CharacterAction*> actions = LocalActions(*game_);
  const Raid::CharacterAction* first = PlannedActionOf(actions, *a);
  const Raid::CharacterAction* second = PlannedActionOf(actions, *b);
  // Both cards must be in the local side's plan; otherwise nothing moves and no sound is played.
  if (first == nullptr || second == nullptr) return;
  GameUtils::PlaySound(SoundId::CARD_TIMELINE_SWAP);
  // The pointers are copied before the swap, since `first` and `second` point at list entries
  // whose contents the swap changes.
  const Raid::CharacterPtr casterA = first->m_Caster;
  const Raid::SkillPtr skillA = first->m_Skill;
  const Raid::CharacterPtr casterB = second->m_Caster;
  const Raid::SkillPtr skillB = second->m_Skill;
  game_->m_Simulator->SwapAttemptedActions(*casterA, *skillA, *casterB, *skillB);
  if (const RaidUIManager* screen = game_->m_RaidUIManager.Get()) {
    if (PredictionModeManager* prediction = screen->m_PredictionModeManager.Get()) prediction->ResetPredictions();
  }
  // A new order can hand a discount to a different card, so the total is worked out again even
  // though the same cards are planned.
  RecalculateManaBarDuringInput();
}

// Walks the plan once from left to right, carrying the state each card inherits from those before
// it.
void ChosenSkills::RefreshCardChosenComboIndicators() {
  const RaidUIManager* screen = game_->m_RaidUIManager.Get();
  int discount = 0;
  Raid::Element previous = Raid::Element::UNDEFINED;
  bool fire = false;
  bool nature = false;
  bool water = false;
  for (const Raid::SkillPtr& skill : GetOrderedChosenSkills()) {
    fight::SkillChosenHandler* card = CardOf(screen, *skill);
    const Raid::Element element = ElementOf(*skill);
    // The flags include the current card, so with fire, nature and water in that order the third
    // card is the first to see all three.
    fire = fire || element == Raid::Element::FIRE;
    nature = nature || element == Raid::Element::NATURE;
    water = water || element == Raid::Element::WATER;
    if (card != nullptr) {
      // The discount comes from the card directly before and is replaced, not summed: cards
      // granting 1, 0 and 2 give the second card 1, the third 0 and a fourth 2.
      card->UpdateManaCost(discount);
      // The triforce also needs a preceding card with a known element. After fire, nature and a
      // card without element, a water card completes the three but is not marked.
      card->RefreshComboStatus(previous, previous != Raid::Element::UNDEFINED && fire && nature && water);
    }
    // Carried on even when the card has no counterpart on the screen, so a missing one does not
    // shift the discounts of those after it.
    discount = skill->GetSkillDiscount();
    previous = element;
  }
  // Done for an empty plan too, so hand cards lose a discount once the card that granted it is
  // gone.
  if (SkillsManager* skills = game_->m_SkillsManager.Get()) skills->RefreshManaDiscountVisuals();
}

// Tells whether enough mana remains for the card's own melt amount. For example, 10 mana less
// planned costs of 3 and 2 leaves 5; an earlier melt of 2 leaves 3, which meets an amount of 3 but
// not of 4.
bool ChosenSkills::IsEmpowerEnabled(const Raid::Skill& skill) const {
  if (!skill.HasCondition(Raid::ConditionType::MANA_MELT)) return false;
  const RaidUIManager* screen = game_->m_RaidUIManager.Get();
  int mana = GetMaxManaAvailable();
  const std::vector<Raid::SkillPtr> ordered = GetOrderedChosenSkills();
  std::vector<fight::SkillChosenHandler*> cards;
  for (const Raid::SkillPtr& chosen : ordered) {
    if (fight::SkillChosenHandler* card = CardOf(screen, *chosen)) {
      cards.push_back(card);
      // All planned cards are paid for before any melt is counted, including those that come after
      // the card in question.
      mana -= card->m_FinalManaPaid();
    }
  }
  // A skill without condition data has an amount of 0.
  const auto amount = [](const Raid::Skill& s) {
    return s.m_SkillCondition && s.m_SkillCondition->m_ConditionData
               ? s.m_SkillCondition->m_ConditionData->m_ConditionAmount
               : 0;
  };
  for (const fight::SkillChosenHandler* card : cards) {
    const Raid::Skill& chosen = *card->m_PlayedSkill;
    // Reaching the card itself ends the walk, so only melts before it reduce its mana. This test
    // precedes the one for a full melt, so the card cannot be ruled out by its own condition.
    if (chosen.m_SkillDefId == skill.m_SkillDefId) return mana >= amount(skill);
    // An earlier full melt leaves nothing for this card, whatever the sum says.
    if (chosen.HasCondition(Raid::ConditionType::FULL_MANA_MELT)) return false;
    if (chosen.HasCondition(Raid::ConditionType::MANA_MELT)) mana -= amount(chosen);
  }
  // Not on the timeline yet: its hand card's cost goes too.
  for (const fight::SkillHandler* hand : game_->AllHandCards()) {
    if (hand->m_Skill != nullptr && hand->m_Skill->m_SkillDefId == skill.m_SkillDefId) {
      mana -= hand->m_FinalManaCost();
      // Only one matching hand card is charged, or a second with the same id would take its cost
      // off twice.
      break;
    }
  }
  // Reached only when the card has no timeline card yet, so every planned melt has been taken off
  // as if this card were played last.
  return mana >= amount(skill);
}

}  // namespace fight
