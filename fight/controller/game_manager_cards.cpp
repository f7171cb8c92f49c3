// The fight controller's side of the hand's cards: the chosen cards in
// timeline order and what they leave of the round, a card pressed or given
// its target, and the marks and look-ups of the cards' targets.
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/slots/input_control.h"
#include "core/slots/manager_slots.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/cards/target_rules.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/screen/prediction_mode_manager.h"
#include "fight/widgets/combat_log_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/condition_data.h"
#include "sim/records/sim_config.h"
#include "sim/records/skill_condition.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

// The local side's planned actions, in timeline order.
std::vector<const Raid::CharacterAction*> LocalActions(const GameManager& game) {
  // The pointers aim into the simulator's own list of attempted actions, so they may go stale once
  // an action is added, removed or swapped. Callers copy the caster and skill they still need
  // before they change the list.
  std::vector<const Raid::CharacterAction*> actions;
  if (game.m_Simulator == nullptr) return actions;
  const bool sandbox = game.m_Simulator->HasConfig() && game.m_Simulator->Config().IsSandbox();
  for (const Raid::CharacterAction& action : game.m_Simulator->m_PlayerAttemptedActions) {
    // Callers dereference m_Skill and m_Caster without asking again, so actions lacking either
    // must be dropped here.
    if (action.m_Skill == nullptr || action.m_Caster == nullptr) continue;
    // A sandbox fight plans for both sides in one list. With m_ControllingPlayer2 false the
    // player's casters are kept, with it true the other side's; outside a sandbox the flag is
    // ignored and every complete action counts.
    if (sandbox && action.m_Caster->m_IsPlayer == game.m_ControllingPlayer2) continue;
    actions.push_back(&action);
  }
  return actions;
}

// A skill without a definition id and one whose look-up throws both count as UNDEFINED, so a walk
// over the timeline goes on past a card the game data doesn't know.
Raid::Element ElementOf(const Raid::Skill& skill) {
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
    // Cards are matched by definition id, not by pointer, and the first match in the hand wins.
    if (card->m_Skill == nullptr || card->m_Skill->m_SkillDefId != skill.m_SkillDefId) continue;
    const engine::RectNode* rect = card->GetObject().Get<engine::RectNode>();
    if (rect == nullptr) break;
    engine::Vec3 sum{};
    for (const engine::Vec3& corner : rect->WorldCorners()) sum = sum + corner;
    // The centre is the mean of the four corners: x values of 0, 0, 4 and 4 add up to 8, and a
    // quarter of that is 2.
    return sum * 0.25f;
  }
  return {};
}

}  // namespace

// The caller must read costBefore ahead of its change to the timeline, because the cost after is
// taken from the timeline as it stands now. A total going from 5 to 8 floats 3; the sign is
// dropped and `spent` carries the direction. Ultimates show nothing.
void GameManager::ShowManaChange(const Raid::Skill& skill, int costBefore, bool spent) {
  if (skill.m_IsUltimate) return;
  RaidUIManager* screen = m_RaidUIManager.Get();
  if (screen == nullptr) return;
  const int costAfter = GetManaCostOfOrderedSkills(GetOrderedChosenSkills());
  screen->ShowFloatingManaGained(std::abs(costAfter - costBefore), spent);
}

// Without a screen the list is empty, so callers can loop straight away. They dereference each
// entry unchecked and rely on the screen to list no null card.
std::vector<fight::SkillHandler*> GameManager::AllHandCards() const {
  const RaidUIManager* screen = m_RaidUIManager.Get();
  return screen != nullptr ? screen->GetSkillButtons(-1) : std::vector<fight::SkillHandler*>();
}

// The list holds its own copies of the skill pointers, so it outlives later changes to the
// timeline, unlike what LocalActions returns. No entry is null, since LocalActions leaves those
// actions out.
std::vector<Raid::SkillPtr> GameManager::GetOrderedChosenSkills() const {
  std::vector<Raid::SkillPtr> skills;
  for (const Raid::CharacterAction* action : LocalActions(*this)) skills.push_back(action->m_Skill);
  return skills;
}

Raid::SkillPtr GameManager::GetLastChosenSkill() const {
  const std::vector<Raid::SkillPtr> skills = GetOrderedChosenSkills();
  return skills.empty() ? nullptr : skills.back();
}

// There is a single instant slot: one instant card on the timeline is enough to fill it.
bool GameManager::IsInstantSlotFree() const {
  const std::vector<fight::TimelineCard> cards = OrderedChosenCards();
  return std::none_of(cards.begin(), cards.end(), [](const fight::TimelineCard& card) { return card.instant; });
}

// Instant cards don't count against these four places: three other cards and one instant still
// leave room, four others don't.
bool GameManager::IsNonInstantSlotFree() const {
  const std::vector<fight::TimelineCard> cards = OrderedChosenCards();
  return std::count_if(cards.begin(), cards.end(), [](const fight::TimelineCard& card) { return !card.instant; }) < 4;
}

// Each card that counts overwrites the answer, so the last one in timeline order stays. For an
// instant fire card followed by a plain water card this gives WATER, or FIRE when only instants
// are asked for. If the last counted card has no known element the answer is UNDEFINED, not the
// element before it.
Raid::Element GameManager::ElementOfLastChosenSkill(bool instant) const {
  Raid::Element last = Raid::Element::UNDEFINED;
  for (const Raid::SkillPtr& skill : GetOrderedChosenSkills()) {
    if (!instant || skill->m_Instant) last = ElementOf(*skill);
  }
  return last;
}

// The asking card's element is counted as if already chosen, so fire completes a timeline of
// nature and water. An element outside the three adds nothing, yet still gets true when the
// timeline holds all three by itself.
bool GameManager::IsTriforceEnabled(Raid::Element element) const {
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

// The result tells whether the press was valid, not whether anything took it: it is true even when
// no skills manager is there to pass the card to.
bool GameManager::OnSkillButtonPressed(fight::SkillHandler* card) {
  if (card == nullptr || !SkillButtonIsValid(card->m_Skill.get())) return false;
  if (SkillsManager* skills = m_SkillsManager.Get()) skills->OnSkillButtonPressed(*card);
  return true;
}

// Everything that can refuse the play runs before the simulator is touched, so a false result
// leaves the timeline as it was. A null target is allowed and means a skill played without a
// chosen character.
bool GameManager::OnSkillTargetsFound(const Raid::CharacterPtr& target, const Raid::SkillPtr& skill) {
  if (m_Simulator == nullptr || skill == nullptr || !skill->m_OwnerId) return false;
  const Raid::CharacterPtr caster = StageCharacter(*skill->m_OwnerId);
  if (caster == nullptr) return false;
  const std::string id = skill->m_SkillDefId.value_or(std::string());
  // The tutorial is asked with definition ids, while the target marks and the journal further down
  // use the character's own m_Id. The two must not be mixed.
  const std::string targetId = target != nullptr ? target->m_DefId.value_or(std::string()) : std::string();
  // A forced tutorial action takes this card on this target only; played,
  // it is met, and so is an optional one.
  const bool forced = CheckTutorialForcedAction();
  if (forced && !IsTutorialActionLegal(ActionType::PLAY_SKILL, id, targetId)) {
    if (fight::FightTutorialLinks* tutorial = FightTutorial()) tutorial->Refused(ActionType::PLAY_SKILL);
    return false;
  }
  // This must come before the tutorial moves on, or a card refused here would still complete the
  // tutorial's step.
  if (!ValidateSkillPlay(skill.get(), !forced)) return false;
  // `forced` keeps the answer from before NextAction. Asking again afterwards could answer for the
  // following step, and the tracking near the end needs to know about this one.
  if (forced || CheckTutorialOptionalAction()) {
    if (fight::FightTutorialLinks* tutorial = FightTutorial()) tutorial->NextAction();
  }
  // Taken before the action is added, as ShowManaChange needs the total without this card.
  const int costBefore = GetManaCostOfOrderedSkills(GetOrderedChosenSkills());
  m_Simulator->AddAttemptedAction(skill, caster, target);
  // One entry goes in for each card played, so a caster playing twice stands here twice.
  // CancelChosenSkill takes out one entry per card, and the pending character look-ups use the
  // list's size, so the two must stay in step with the timeline.
  m_HeroesWithChosenSkill.push_back(caster->m_Id);
  // The played card flies to the timeline from its hand card.
  if (RaidUIManager* screen = m_RaidUIManager.Get()) {
    screen->AddCardChosen(caster->m_Id, skill, HandCardCentre(AllHandCards(), *skill));
  }
  if (SkillsManager* skills = m_SkillsManager.Get()) skills->ConfirmSkillToPlay(*skill);
  // The refresh walks the simulator's actions and looks up each one's card on the screen, so both
  // the action and the card are added before it.
  RefreshCardChosenComboIndicators();
  if (const RaidUIManager* screen = m_RaidUIManager.Get()) {
    if (PredictionModeManager* prediction = screen->m_PredictionModeManager.Get()) prediction->ConfirmSkill();
    // The area selector of a group skill stays up under its marks.
    HideAllTargetSelectors(false);
    if (fight::TargetingEffectsLinks* targeting = fight::TargetingEffectsSlot(GetEngine()).Get()) {
      // A skill without a target passes no id, which differs from passing an empty one.
      targeting->ShowCharactersAffectedBySkill(
          *skill, caster->m_Id, target != nullptr ? std::optional<std::string>(target->m_Id) : std::nullopt);
    }
  }
  ShowManaChange(*skill, costBefore, true);
  GameUtils::PlaySound(SoundId::CARD_INTO_TURN_ORDER);
  GetEngine().GetJournal().Info(fight::SkillHandler::kChannel, "chosen",
                                {{"card", skill->m_SkillDefId.value_or("")},
                                 {"caster", caster->m_Id},
                                 {"target", target != nullptr ? target->m_Id : std::string("none")}});
  // The tracked step is named after the target's definition id, so a forced card played without a
  // target isn't tracked here.
  if (forced && target != nullptr) {
    TrackTutorialStep("Target_" + targetId, BoardRound(), false, true, false);
  }
  TutorialInstantPrepared(*skill);
  return true;
}

namespace {

// Finds the card shown on the timeline for a skill, passing over unused cards and ghosts. A null
// screen gives null, which spares callers the check. It is an overload beside fight::CardOf, which
// GetManaCostOfOrderedSkills uses to build a card for costing; the arguments alone decide between
// them.
fight::SkillChosenHandler* CardOf(const RaidUIManager* screen, const Raid::Skill& skill) {
  if (screen == nullptr) return nullptr;
  for (const engine::Ref<fight::SkillChosenHandler>& ref : screen->m_ChosenCards) {
    fight::SkillChosenHandler* card = ref.Get();
    if (card != nullptr && card->m_InUse && !card->m_IsGhost && card->m_PlayedSkill != nullptr &&
        card->m_PlayedSkill->m_SkillDefId == skill.m_SkillDefId) {
      return card;
    }
  }
  return nullptr;
}

// Compares definition ids, so another Skill object of the same definition still finds its action;
// the first in timeline order is taken. The actions must come from LocalActions, since their
// skills are dereferenced unchecked.
const Raid::CharacterAction* PlannedActionOf(const std::vector<const Raid::CharacterAction*>& actions,
                                             const Raid::Skill& skill) {
  for (const Raid::CharacterAction* action : actions) {
    if (action->m_Skill->m_SkillDefId == skill.m_SkillDefId) return action;
  }
  return nullptr;
}

}  // namespace

// The cards go to CostOf as one ordered list rather than being priced one at a time. Null skills
// are skipped, while a skill whose owner isn't on stage is still counted, with a null owner.
int GameManager::GetManaCostOfOrderedSkills(const std::vector<Raid::SkillPtr>& ordered) const {
  std::vector<fight::TimelineCard> cards;
  for (const Raid::SkillPtr& skill : ordered) {
    if (skill == nullptr) continue;
    const Raid::CharacterPtr owner = skill->m_OwnerId ? StageCharacter(*skill->m_OwnerId) : nullptr;
    cards.push_back(fight::CardOf(*skill, owner.get()));
  }
  return fight::CostOf(cards);
}

// True only when the simulator really dropped the action. A refusal over mana or by the tutorial
// returns before the screen, the simulator or the hero list has changed.
bool GameManager::CancelChosenSkill(const Raid::SkillPtr& skill) {
  if (skill == nullptr || m_Simulator == nullptr) return false;
  const std::vector<const Raid::CharacterAction*> actions = LocalActions(*this);
  const Raid::CharacterAction* planned = PlannedActionOf(actions, *skill);
  if (planned != nullptr) GameUtils::PlaySound(SoundId::CARD_TIMELINE_REMOVE);
  const std::string id = skill->m_SkillDefId.value_or(std::string());
  // Taking a card back can itself fail over mana, so the whole timeline and the round's maximum
  // are handed to the check, not just this card.
  if (fight::RefusalToTakeBack(id, OrderedChosenCards(), GetMaxManaAvailable())) {
    ShowRefusal(fight::kNotEnoughMana);
    return false;
  }
  if (CheckTutorialForcedAction() && !IsTutorialActionLegal(ActionType::REMOVE_SKILL, id)) {
    if (fight::FightTutorialLinks* tutorial = FightTutorial()) tutorial->Refused(ActionType::REMOVE_SKILL);
    return false;
  }
  if (planned == nullptr) return false;
  // `planned` points into the list that RemoveAttemptedAction is about to change. This copy keeps
  // the caster usable afterwards, when the hero entry is looked up.
  const Raid::CharacterPtr caster = planned->m_Caster;
  const int costBefore = GetManaCostOfOrderedSkills(GetOrderedChosenSkills());
  if (RaidUIManager* screen = m_RaidUIManager.Get()) screen->DeleteCardChosen(id);
  const bool removed = m_Simulator->RemoveAttemptedAction(*caster, *skill);
  const auto hero = std::find(m_HeroesWithChosenSkill.begin(), m_HeroesWithChosenSkill.end(), caster->m_Id);
  // Only one entry goes, so a caster with another card on the timeline keeps its other entry.
  if (hero != m_HeroesWithChosenSkill.end()) m_HeroesWithChosenSkill.erase(hero);
  if (SkillsManager* skills = m_SkillsManager.Get()) skills->CancelSkillToPlay(*skill);
  RefreshCardChosenComboIndicators();
  HideAllTargetSelectors();
  if (const RaidUIManager* screen = m_RaidUIManager.Get()) {
    if (PredictionModeManager* prediction = screen->m_PredictionModeManager.Get()) prediction->ResetPredictions();
  }
  if (removed) ShowManaChange(*skill, costBefore, false);
  if (removed) TutorialActionDone(ActionType::REMOVE_SKILL, id);
  return removed;
}

// Both skills must be planned by the local side; if either is missing nothing moves and no sound
// plays.
void GameManager::SwapChosenSkills(const Raid::SkillPtr& a, const Raid::SkillPtr& b) {
  if (a == nullptr || b == nullptr || m_Simulator == nullptr) return;
  const std::vector<const Raid::CharacterAction*> actions = LocalActions(*this);
  const Raid::CharacterAction* first = PlannedActionOf(actions, *a);
  const Raid::CharacterAction* second = PlannedActionOf(actions, *b);
  if (first == nullptr || second == nullptr) return;
  GameUtils::PlaySound(SoundId::CARD_TIMELINE_SWAP);
  // The casters and skills are copied out first because the swap works on the very list that
  // `first` and `second` point into, and it takes its arguments by dereferencing these copies.
  const Raid::CharacterPtr casterA = first->m_Caster;
  const Raid::SkillPtr skillA = first->m_Skill;
  const Raid::CharacterPtr casterB = second->m_Caster;
  const Raid::SkillPtr skillB = second->m_Skill;
  m_Simulator->SwapAttemptedActions(*casterA, *skillA, *casterB, *skillB);
  if (const RaidUIManager* screen = m_RaidUIManager.Get()) {
    if (PredictionModeManager* prediction = screen->m_PredictionModeManager.Get()) prediction->ResetPredictions();
  }
  // A card's discount goes to the one after it, so a new order can change the total even though
  // the same cards are played.
  RecalculateManaBarDuringInput();
}

// Walks the timeline once, giving each shown card what the cards before it leave: the discount and
// element of its direct predecessor, and whether fire, nature and water have all appeared up to
// and including itself. With fire, nature, water the first two cards get false and the third gets
// NATURE with true; a fourth normal card gets WATER and true as well.
void GameManager::RefreshCardChosenComboIndicators() {
  const RaidUIManager* screen = m_RaidUIManager.Get();
  int discount = 0;
  Raid::Element previous = Raid::Element::UNDEFINED;
  bool fire = false;
  bool nature = false;
  bool water = false;
  for (const Raid::SkillPtr& skill : GetOrderedChosenSkills()) {
    fight::SkillChosenHandler* card = CardOf(screen, *skill);
    const Raid::Element element = ElementOf(*skill);
    fire = fire || element == Raid::Element::FIRE;
    nature = nature || element == Raid::Element::NATURE;
    water = water || element == Raid::Element::WATER;
    if (card != nullptr) {
      card->UpdateManaCost(discount);
      // The elements are noted before this call, so a card can complete the three itself. A
      // predecessor of unknown element turns the triforce off for this card, even if all three
      // came earlier.
      card->RefreshComboStatus(previous, previous != Raid::Element::UNDEFINED && fire && nature && water);
    }
    // Set, not added up: a discount reaches only the next card. This runs even when the skill has
    // no card on screen, so the cards after it still get the right values.
    discount = skill->GetSkillDiscount();
    previous = element;
  }
  if (SkillsManager* skills = m_SkillsManager.Get()) skills->RefreshManaDiscountVisuals();
}

// Tells whether a mana-melt card would find its amount. The costs of all the chosen cards shown
// are taken off first, including those after it, then the melts of the cards before it. With 10
// mana and cards paying 3 and 2, 5 are left; if the first melts 4, the second has 1, so an amount
// of 1 passes and 2 doesn't.
bool GameManager::IsEmpowerEnabled(const Raid::Skill& skill) const {
  if (!skill.HasCondition(Raid::ConditionType::MANA_MELT)) return false;
  const RaidUIManager* screen = m_RaidUIManager.Get();
  int mana = GetMaxManaAvailable();
  const std::vector<Raid::SkillPtr> ordered = GetOrderedChosenSkills();
  std::vector<fight::SkillChosenHandler*> cards;
  for (const Raid::SkillPtr& chosen : ordered) {
    // A chosen skill with no card on the screen is left out altogether: neither its cost nor its
    // melt is counted.
    if (fight::SkillChosenHandler* card = CardOf(screen, *chosen)) {
      cards.push_back(card);
      mana -= card->m_FinalManaPaid();
    }
  }
  // A skill without a condition or without its data counts as 0, so the comparison then only needs
  // the mana not to be below zero.
  const auto amount = [](const Raid::Skill& s) {
    return s.m_SkillCondition && s.m_SkillCondition->m_ConditionData
               ? s.m_SkillCondition->m_ConditionData->m_ConditionAmount
               : 0;
  };
  for (const fight::SkillChosenHandler* card : cards) {
    const Raid::Skill& chosen = *card->m_PlayedSkill;
    // The asked card's own cost is already off by now, so it is compared as it stands. Returning
    // here keeps the melts of later cards out.
    if (chosen.m_SkillDefId == skill.m_SkillDefId) return mana >= amount(skill);
    // A full melt leaves nothing for the cards behind it, so the answer is no even for an amount
    // of 0.
    if (chosen.HasCondition(Raid::ConditionType::FULL_MANA_MELT)) return false;
    if (chosen.HasCondition(Raid::ConditionType::MANA_MELT)) mana -= amount(chosen);
  }
  // Not on the timeline yet: its hand card's cost goes too.
  for (const fight::SkillHandler* hand : AllHandCards()) {
    if (hand->m_Skill != nullptr && hand->m_Skill->m_SkillDefId == skill.m_SkillDefId) {
      mana -= hand->m_FinalManaCost();
      break;
    }
  }
  return mana >= amount(skill);
}

void GameManager::CancelSkillAskingForTarget() {
  HideAllTargetSelectors();
  if (SkillsManager* skills = m_SkillsManager.Get()) skills->CancelSkillAskingForTarget();
}

void GameManager::RefreshCardsVisualIndicators() {
  if (RaidUIManager* screen = m_RaidUIManager.Get()) screen->RefreshCardsVisualIndicators();
}

void GameManager::RotateCards() {
  const RaidUIManager* screen = m_RaidUIManager.Get();
  if (screen == nullptr) return;
  for (fight::HandHandler* hand :
       {screen->m_HandCharacter1.Get(), screen->m_HandCharacter2.Get(), screen->m_HandCharacter3.Get()}) {
    if (hand != nullptr) hand->RotateCards(true);
  }
}

void GameManager::UpdateCardSorting() {
  const RaidUIManager* screen = m_RaidUIManager.Get();
  if (screen == nullptr) return;
  for (fight::HandHandler* hand :
       {screen->m_HandCharacter1.Get(), screen->m_HandCharacter2.Get(), screen->m_HandCharacter3.Get()}) {
    if (hand != nullptr) hand->UpdateCanvasSortingOrderOnCloseDetails(-50);
  }
}

// Asks the summary tab, then the popups, then the combat log, and stops at the first that covers
// the board. A missing popups manager or log counts as not covering. The log's container must be
// active in the tree, so a hidden parent hides it too.
bool GameManager::IsAnythingOverTheBoard() const {
  if (IsSummaryTabShown()) return true;
  const ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine());
  if (popups != nullptr && popups->IsAnyPopupShown()) return true;
  const fight::CombatLogManager* log = GetEngine().FindFirst<fight::CombatLogManager>();
  const engine::Object* container = log != nullptr ? log->m_ContainerCombatLog.Get() : nullptr;
  return container != nullptr && container->ActiveInTree();
}

bool GameManager::IsCharacterTargetable(const std::string& id) const {
  const fight::CharacterManager* characters = m_CharacterManager.Get();
  if (characters == nullptr) return false;
  const Raid::CharacterPtr character = StageCharacter(id);
  if (character == nullptr) return false;
  // Views are looked up by id and side, which is why the character is first found in the
  // simulator: its m_IsPlayer supplies the side.
  const fight::CharacterManager::View* view = characters->Find(id, character->m_IsPlayer);
  const engine::Object* object = view != nullptr ? view->object.Get() : nullptr;
  const fight::CharacterHandler* handler = view != nullptr ? view->handler.Get() : nullptr;
  // Marked targetable when the aim began, and still in the scene.
  return object != nullptr && object->ActiveInTree() && handler != nullptr && handler->m_Targeteable;
}

// The point is the position of the object's transform. Unlike IsCharacterTargetable, this doesn't
// ask for the object to be active, so a hidden character still has a position; nullopt means no
// character or no object.
std::optional<engine::Vec3> GameManager::CharacterWorldCentre(const std::string& id) const {
  const fight::CharacterManager* characters = m_CharacterManager.Get();
  const Raid::CharacterPtr character = StageCharacter(id);
  if (characters == nullptr || character == nullptr) return std::nullopt;
  const fight::CharacterManager::View* view = characters->Find(id, character->m_IsPlayer);
  const engine::Object* object = view != nullptr ? view->object.Get() : nullptr;
  if (object == nullptr) return std::nullopt;
  return object->GetTransform().Position();
}

// Binds afresh on each call because the simulator, the characters and the effects are held as
// plain pointers and can be absent or replaced between calls. Go through here rather than using
// targetPreview_ directly, or it may work on what an earlier call bound.
fight::TargetPreview& GameManager::Preview() {
  const RaidUIManager* screen = m_RaidUIManager.Get();
  targetPreview_.Bind(m_Simulator.get(), m_CharacterManager.Get(),
                      screen != nullptr ? fight::TargetingEffectsSlot(GetEngine()).Get() : nullptr);
  return targetPreview_;
}

void GameManager::PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag) {
  Preview().PreviewSkillTargets(skill, onTimeline, areaFlag, m_ControllingPlayer2);
}

Raid::CharacterPtr GameManager::StageCharacter(const std::string& id) const {
  if (m_Simulator == nullptr) return nullptr;
  for (const Raid::CharacterPtr& character : m_Simulator->m_StageCharacters) {
    if (character != nullptr && character->m_Id == id) return character;
  }
  return nullptr;
}

std::uint8_t GameManager::GetByteIndexOfCharacter(const Raid::Character* character) {
  return m_Simulator != nullptr ? fight::GetByteIndexOfCharacter(m_Simulator->m_StageCharacters, character) : 255;
}

// Points into the simulator's board, so don't keep it beyond the current use. The enemy list is
// chosen only in a sandbox with m_ControllingPlayer2 set; null means there is no simulator or no
// board.
const Raid::CharacterList* GameManager::ControlledCharacters() const {
  if (m_Simulator == nullptr || m_Simulator->m_SimBoard == nullptr) return nullptr;
  const bool sandbox = m_Simulator->HasConfig() && m_Simulator->Config().IsSandbox();
  const Raid::SimBoard& board = *m_Simulator->m_SimBoard;
  return sandbox && m_ControllingPlayer2 ? &board.m_EnemyCharacters : &board.m_AllyCharacters;
}

int GameManager::PendingCharacters() {
  const Raid::CharacterList* controlled = ControlledCharacters();
  return controlled != nullptr ? fight::PendingCharacters(*controlled, m_HeroesWithChosenSkill.size()) : 0;
}

Raid::CharacterPtr GameManager::NextPendingCharacter() {
  const Raid::CharacterList* controlled = ControlledCharacters();
  if (controlled == nullptr) return nullptr;
  const fight::CharacterManager* characters = m_CharacterManager.Get();
  const auto shown = [characters](const Raid::Character& character) {
    // Without a character manager everyone counts as shown, so the turn can still go on; with one,
    // a character needs an object active in the scene.
    if (characters == nullptr) return true;
    const fight::CharacterManager::View* view = characters->Find(character.m_Id, character.m_IsPlayer);
    const engine::Object* object = view != nullptr ? view->object.Get() : nullptr;
    return object != nullptr && object->ActiveInTree();
  };
  // m_Simulator needs no check of its own: ControlledCharacters gives a list only when there is
  // one.
  return fight::NextPendingCharacter(*controlled, m_HeroesWithChosenSkill.size(), m_Simulator->m_PlayerAttemptedActions,
                                     shown);
}

void GameManager::ShowControllableSkillButtons() {
  const fight::CharacterManager* characters = m_CharacterManager.Get();
  if (characters == nullptr || m_Simulator == nullptr) return;
  const bool sandbox = m_Simulator->HasConfig() && m_Simulator->Config().IsSandbox();
  const std::vector<fight::CharacterManager::View>& views =
      sandbox && m_ControllingPlayer2 ? characters->m_EnemyViews : characters->m_PlayerViews;
  for (const fight::CharacterManager::View& view : views) {
    const engine::Object* object = view.object.Get();
    fight::CharacterHandler* handler = object != nullptr ? object->Get<fight::CharacterHandler>() : nullptr;
    const Raid::CharacterPtr character = StageCharacter(view.id);
    // A view can lack its object or handler, or name a character no longer on stage; such views
    // are skipped and the rest still get their buttons.
    if (handler == nullptr || character == nullptr || !IsLocalSide(*character)) continue;
    if (character->m_IsAlive) {
      handler->ShowSkillButtons(m_Simulator->m_StageCharacters, nullptr);
    } else {
      handler->HideSkillButtons(m_Simulator->m_StageCharacters);
    }
  }
  // Comes last, so that costs, sorting and visibility are set on the cards as the handlers have
  // left them.
  ReloadSkillButtons();
}

void GameManager::ReloadSkillButtons() {
  const RaidUIManager* screen = m_RaidUIManager.Get();
  if (screen == nullptr) return;
  // Both answers are taken once before the loop, since each call builds the list of chosen cards
  // anew and nothing in the loop changes the timeline.
  const bool instantFree = IsInstantSlotFree();
  const bool otherFree = IsNonInstantSlotFree();
  const std::vector<fight::SkillHandler*> cards = screen->GetSkillButtons(-1);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    fight::SkillHandler& card = *cards[i];
    if (card.m_Skill == nullptr) continue;
    card.RefreshCostAndIndicators(instantFree, otherFree);
    // The order repeats 1, 2, 3 by position in the list, so cards 0 to 5 get 1, 2, 3, 1, 2, 3. A
    // card without a skill is skipped but still uses up its position.
    card.SetBaseCanvasSortingOrder(static_cast<int>(i % 3) + 1);
    card.GetObject().SetActive(!card.m_InPlay);
  }
  RotateCards();
}

void GameManager::OnHandInputClosing() {
  // Drags are broken off before the shared dragging flag is cleared and the selection dropped, so
  // no card is still being dragged when those are reset.
  for (fight::SkillHandler* card : AllHandCards()) card->InterruptDrag();
  if (InputControl* input = FindCurrent(&ManagerSlots::input)) input->SetDraggingAnything(false);
  if (SkillsManager* skills = m_SkillsManager.Get()) skills->ClearSelectedSkills();
  if (const RaidUIManager* screen = m_RaidUIManager.Get()) {
    if (PredictionModeManager* prediction = screen->m_PredictionModeManager.Get()) prediction->ClearPredictions();
  }
}

}  // namespace fight
