/*
 * Fills a pooled card with a skill and a caster, then turns pointer events into requests to the
 * fight's services. Setup has to run first, since the cost, combo, details and drag code work from
 * the skill, caster and flags it stores. A drag runs from OnBeginDrag through OnDrag to Drop,
 * which swaps the card, asks the timeline to take it off, or puts it back where it started. The
 * position saved at the start of the drag, the interactable flag and the last computed mana cost
 * are the state these steps share. A service that is not seated makes the step that needs it do
 * nothing or answer no.
 */
#include "fight/cards/skill_chosen_handler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/mana_cost_text.h"
#include "fight/links/card_screen_links.h"
#include "fight/links/chosen_cards_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/links/hand_mana_links.h"
#include "fight/links/hand_play_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/links/target_preview_links.h"
#include "fight/links/timeline_screen_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/records/condition_data.h"
#include "sim/records/skill_condition.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using ActionType = TutorialData::RoundActions::ActionType;

using Card = SkillChosenHandler;

// These lookups run on every use instead of being stored, and may give null, so callers test the
// result before using it.
fight::ChosenCardsLinks* Timeline(const Card& c) { return ui::kit::Seated(c.m_ChosenCards); }
fight::TargetPreviewLinks* TargetPreview(const Card& c) { return ui::kit::Seated(c.m_TargetPreview); }
fight::TutorialRulesLinks* TutorialRules(const Card& c) { return ui::kit::Seated(c.m_TutorialRules); }

// What the card asks of the running fight, each nothing (or "no") without
// one.
Raid::CharacterPtr StageCharacter(const Card& c, const std::string& id) {
  const fight::TargetPreviewLinks* targets = TargetPreview(c);
  return targets != nullptr ? targets->StageCharacter(id) : nullptr;
}

void CancelTargetChoice(const Card& c) {
  if (fight::TargetPreviewLinks* targets = TargetPreview(c)) targets->CancelSkillAskingForTarget();
}

// Without tutorial rules nothing is forced, so the details popup stays available and swaps skip
// the check on the pair of cards.
bool TutorialForcesAction(const Card& c) {
  const fight::TutorialRulesLinks* rules = TutorialRules(c);
  return rules != nullptr && rules->CheckTutorialForcedAction();
}

// Here missing rules mean "not allowed". SwapAllowed and RemovalAllowed then both fail, and
// OnBeginDrag stops before the card moves.
bool TutorialAllows(const Card& c, ActionType kind, const std::string& skillId, const std::string& otherId = {}) {
  const fight::TutorialRulesLinks* rules = TutorialRules(c);
  return rules != nullptr && rules->IsTutorialActionLegal(kind, skillId, otherId);
}

// Null in two cases: no controller is seated, or the controller has no tutorial at the moment.
fight::FightTutorialLinks* Tutorial(const Card& c) {
  const fight::FightControllerLinks* game = ui::kit::Seated(c.m_Controller);
  return game != nullptr ? game->FightTutorial() : nullptr;
}

void ShowRefusal(const Card& c, std::string_view textId) {
  if (fight::FightControllerLinks* game = ui::kit::Seated(c.m_Controller)) game->ShowRefusal(textId);
}

fight::TimelineScreenLinks* Screen(const Card& c) { return ui::kit::Seated(c.m_TimelineScreen); }

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

HandManaLinks* ManaBar(const Card& c) {
  const fight::CardScreenLinks* screen = ui::kit::Seated(c.m_CardScreen);
  return screen != nullptr ? screen->ManaBar() : nullptr;
}

// Journal form of the two sorting orders, card first: a card at rest reads "4/5".
std::string Orders(int card, int mana) { return std::to_string(card) + "/" + std::to_string(mana); }

}  // namespace

// Looks up just the handles that are still empty, so bindings made by the layout win and a second
// call changes nothing. Setup relies on that when it calls this again.
void SkillChosenHandler::OnCreate() {
  if (m_Canvas.Get() == nullptr) m_Canvas = GetObject().Get<engine::Canvas>();
  if (m_CanvasGroup.Get() == nullptr) m_CanvasGroup = GetObject().Get<engine::UiGroup>();
  if (m_CardRect.Get() == nullptr) m_CardRect = GetObject().Get<engine::RectNode>();
}

// Empty both for a card without a skill and for a skill without a definition id, so two such cards
// compare as equal.
std::string SkillChosenHandler::SkillId() const {
  return m_PlayedSkill != nullptr ? m_PlayedSkill->m_SkillDefId.value_or(std::string()) : std::string();
}

// ---- layers and groups ----

void SkillChosenHandler::SetOrders(int card, int mana) {
  // The two canvases sort separately. Callers here pass the mana canvas one order more than the
  // card, which keeps the cost drawn above the face.
  if (engine::Canvas* layer = m_Canvas.Get()) layer->SetSortingOrder(card);
  if (engine::Canvas* layer = m_CanvasMana.Get()) layer->SetSortingOrder(mana);
}

int SkillChosenHandler::CardOrder() const {
  const engine::Canvas* layer = m_Canvas.Get();
  return layer != nullptr ? layer->OwnSortingOrder() : 0;
}

int SkillChosenHandler::ManaOrder() const {
  const engine::Canvas* layer = m_CanvasMana.Get();
  return layer != nullptr ? layer->OwnSortingOrder() : 0;
}

// Applies the same values to the card's group and the mana group, so the cost fades and ignores
// the pointer together with the face.
void SkillChosenHandler::SetGroups(float alpha, bool hits, bool interactable) {
  for (engine::UiGroup* group : {m_CanvasGroup.Get(), m_CanvasGroupMana.Get()}) {
    if (group == nullptr) continue;
    group->SetAlpha(alpha);
    group->SetBlocksHits(hits);
    group->SetInteractable(interactable);
  }
  // Recorded even when both groups are missing, because the pointing and details code tests this
  // flag and not the groups.
  m_IsInteractable = interactable;
}

void SkillChosenHandler::SetSlotShown(bool shown) {
  GetObject().SetActive(shown);
  // An instant card is shown and hidden with its slot wrapper.
  if (m_IsInstantSlot && GetObject().Parent() != nullptr) GetObject().Parent()->SetActive(shown);
}

void SkillChosenHandler::OffsetCanvasSortingOrder(int order) {
  if (engine::Canvas* layer = m_Canvas.Get()) layer->SetSortingOrder(order);
}

// ---- set-up, cost and combo ----

void SkillChosenHandler::Setup(const std::string& casterId, const Raid::SkillPtr& skill, float scaleFactor) {
  // Binds the handles here as well, so SetOrders and SetGroups below find their targets even if
  // the creation hook has not run yet.
  OnCreate();
  const fight::TutorialRulesLinks* rules = TutorialRules(*this);
  if (rules != nullptr && rules->IsAnyTraining()) {
    // An empty optional means the rules have no opinion, and the flag keeps its earlier value.
    // Outside training it is not touched either.
    if (const std::optional<bool> disabled = rules->TutorialDisablesTimelineInteraction()) {
      m_TimelineInteractionDisabled = *disabled;
    }
  }
  m_PlayedSkill = skill;
  m_CasterId = casterId;
  m_ScaleFactor = scaleFactor;
  SetOrders(kRestOrder, kRestOrder + 1);
  ui::kit::SetShown(m_ComboActive, false);
  ui::kit::SetShown(m_ComboMissing, false);
  // Pooled cards are reused, so the element of the previous skill must go before the new condition
  // is read. Otherwise a skill without a combo would still show a combo marker.
  m_ComboElement = Raid::Element::UNDEFINED;
  if (m_IsGhost) {
    // A ghost is half transparent and lets the pointer through. It also skips the combo branch, so
    // its element stays UNDEFINED.
    SetGroups(0.5f, false, false);
  } else if (skill != nullptr && skill->IsConditional() && skill->m_SkillCondition->m_ConditionData &&
             skill->m_SkillCondition->m_ConditionData->m_Condition == Raid::ConditionType::COMBO) {
    m_ComboElement = skill->m_SkillCondition->m_ConditionData->m_ConditionalElement;
  }
  m_SkillDef = nullptr;
  if (skill != nullptr && skill->m_SkillDefId) {
    try {
      m_SkillDef = &GameUtils::GameData().GetSkillById(*skill->m_SkillDefId);
    } catch (const std::exception&) {
      // An id that the game data does not know leaves the definition null. The card is still set
      // up, but GetHoveredSkill passes over it, so nothing can be dropped on it for a swap.
      m_SkillDef = nullptr;
    }
  }
  if (skill != nullptr) SetupVisuals(*skill, true, false, true);
  const Raid::CharacterPtr caster = StageCharacter(*this, casterId);
  if (skill != nullptr && caster != nullptr) {
    // Uses the discount from the last UpdateManaCost call. Setup does not recompute
    // finalManaPaid_, so UpdateManaCost has to follow once the card's place in the order is known.
    SetupGameplay(skill, caster->GetBaseStats(), caster->GetTotalStatChanges(), skill->m_ManaCost - m_ManaDiscount);
  } else {
    HideCombatValues();
  }
  // The height of the card's timeline area is computed from the cards with this flag, ghosts
  // excluded.
  m_InUse = true;
  SetSlotShown(true);
  ui::kit::SetShown(m_InstantImage, skill != nullptr && skill->m_Instant);
  Cancelable(false);
  // A ghost is set up again at each drag that shows it, so it is kept out of the journal.
  if (!m_IsGhost) {
    const int slot = GetObject().SiblingIndex();
    const SkillChosenHandler* ghost = m_GhostCard.Get();
    GetEngine().GetJournal().Info(
        kChannel, "timeline",
        {{"slot", std::to_string(slot)},
         {"card", SkillId()},
         {"orders", Orders(CardOrder(), ManaOrder())},
         {"ghost", ghost != nullptr ? Orders(ghost->CardOrder(), ghost->ManaOrder()) : std::string("none")}});
  }
}

void SkillChosenHandler::UpdateManaCost(int discount) {
  if (m_PlayedSkill == nullptr) return;
  const Raid::CharacterPtr owner =
      m_PlayedSkill->m_OwnerId ? StageCharacter(*this, *m_PlayedSkill->m_OwnerId) : nullptr;
  // Without its owner in the current state the card keeps what it shows.
  if (owner == nullptr) return;
  // The owner's cost for the skill can differ from the cost stored on the skill, so both are
  // needed: this one to pay, the stored one to choose the colour below.
  m_BaseManaCost = owner->GetSkillManaCost(*m_PlayedSkill);
  m_ManaDiscount = discount;
  // Clamped at zero: a base of 3 with a discount of 5 gives 0, not -2. The result is also what
  // drags and removals report to the mana bar.
  finalManaPaid_ = std::max(0, m_BaseManaCost - discount);
  if (engine::Label* text = m_TextManaCost.Get()) {
    text->SetText(std::to_string(finalManaPaid_));
    const int own = m_PlayedSkill->m_ManaCost;
    // Compared with the skill's own cost, not with the base above. With an own cost of 3, a base
    // of 5 and a discount of 1, the card shows 4 in the dearer colour although it was discounted.
    text->SetColor(finalManaPaid_ < own ? kCheaperCostColor : (finalManaPaid_ > own ? kDearerCostColor : kWhite));
  }
}

// Leaves both markers hidden for a card without any of the three conditions; otherwise exactly one
// of the two is switched on. The result depends on the neighbours, so it goes stale when the order
// changes.
void SkillChosenHandler::RefreshComboStatus(Raid::Element previous, bool triforce) {
  const bool combo = m_ComboElement != Raid::Element::UNDEFINED;
  const bool triforceCard = m_PlayedSkill != nullptr && m_PlayedSkill->HasCondition(Raid::ConditionType::TRIFORCE);
  const bool melt = m_PlayedSkill != nullptr && m_PlayedSkill->HasCondition(Raid::ConditionType::MANA_MELT);
  if (!combo && !triforceCard && !melt) {
    ui::kit::SetShown(m_ComboActive, false);
    ui::kit::SetShown(m_ComboMissing, false);
    return;
  }
  // The combo test is needed as well as the comparison: without it a card with no combo element
  // would match a previous element of UNDEFINED.
  bool met = (triforceCard && triforce) || (combo && m_ComboElement == previous);
  // The timeline is asked about the mana condition just when the other two have not already
  // settled the answer.
  if (!met && melt) {
    const fight::ChosenCardsLinks* timeline = Timeline(*this);
    met = timeline != nullptr && timeline->IsEmpowerEnabled(*m_PlayedSkill);
  }
  ui::kit::SetShown(m_ComboActive, met);
  ui::kit::SetShown(m_ComboMissing, !met);
}

// Takes the card off at once, without shrinking its area. The played skill stays stored, so code
// that walks the pool must test m_InUse and not the skill pointer.
void SkillChosenHandler::Delete() {
  Cancelable(false);
  m_InUse = false;
  SetupGhostCard(false);
  SetSlotShown(false);
}

// ---- indicators, ghost, targets, details ----

void SkillChosenHandler::Cancelable(bool show) {
  // The marker's current state decides whether a preview has to be ended, so it must be read
  // before SetShown changes it at the end.
  const engine::Object* indicator = m_ContainerCancelSkill.Get();
  // What a removal would give back, previewed on every call with true.
  HandManaLinks* bar = ManaBar(*this);
  if (bar != nullptr && show) {
    bar->OnSpellChosenStartDrag(finalManaPaid_, m_PlayedSkill.get());
  } else if (bar != nullptr && indicator != nullptr && indicator->ActiveSelf()) {
    // Sent just when the marker was showing. Repeated calls with false therefore do not reach the
    // mana bar again.
    bar->OnSpellEndDrag(finalManaPaid_, m_PlayedSkill.get());
  }
  ui::kit::SetShown(m_ContainerCancelSkill, show);
}

void SkillChosenHandler::Swapeable(bool show) { ui::kit::SetShown(m_ContainerSwapSkill, show); }

// Does nothing for a card without a ghost, which then keeps the sorting orders its caller gave it.
void SkillChosenHandler::SetupGhostCard(bool show) {
  SkillChosenHandler* ghost = m_GhostCard.Get();
  if (ghost == nullptr) return;
  if (show) {
    ghost->Setup(m_CasterId, m_PlayedSkill, m_ScaleFactor);
    ghost->GetObject().SetActive(true);
    // The ghost marks the place the card was taken from, so m_DragStartPosition must be saved
    // before this is called with true.
    ghost->GetObject().GetTransform().SetPosition(m_DragStartPosition);
    // The ghost's Setup has just put it at 4/5; the dragged card goes to 5/6, right above it. This
    // replaces the higher dragged orders set by OnBeginDrag.
    SetOrders(kOverGhostOrder, kOverGhostOrder + 1);
    return;
  }
  if (m_Canvas.Get() != nullptr) SetOrders(kRestOrder, kRestOrder + 1);
  ghost->GetObject().SetActive(false);
}

void SkillChosenHandler::ShowTargets(bool show) {
  fight::TargetPreviewLinks* targets = TargetPreview(*this);
  if (targets == nullptr) return;
  if (show) {
    targets->PreviewSkillTargets(m_PlayedSkill, true, false);
  } else {
    targets->HideAllTargetSelectors(true);
  }
}

void SkillChosenHandler::ShowSkillDetails() {
  // The interactable flag is off during a drag and while the card arrives invisibly, so a click
  // then opens nothing.
  if (Timeline(*this) == nullptr || !GameUtils::CanProcessInput() || !m_IsInteractable ||
      !GameUtils::IsGameplaySceneLoaded()) {
    return;
  }
  if (m_PlayedSkill == nullptr || m_CasterId.empty() || TutorialForcesAction(*this)) return;
  const Raid::CharacterPtr caster = StageCharacter(*this, m_CasterId);
  if (caster == nullptr) return;
  GameUtils::PlaySound(SoundId::BUTTON_1);
  // The stats are read at the click, so the popup reflects the caster's state at that moment and
  // not the one at Setup.
  const Raid::CharacterStats base = caster->GetBaseStats();
  const Raid::CharacterStats changes = caster->GetTotalStatChanges();
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups)) {
    popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *m_PlayedSkill, base, changes, nullptr, false,
                                        false, true);
  }
}

void SkillChosenHandler::ShakeOtherCards() {
  if (m_PlayedSkill == nullptr || !m_PlayedSkill->m_IsUltimate) return;
  const fight::TimelineScreenLinks* screen = Screen(*this);
  if (screen == nullptr) return;
  for (std::size_t i = 0; i < screen->ChosenCards().size(); ++i) {
    SkillChosenHandler* card = screen->ChosenCards()[i].Get();
    // Comparing ids leaves out this card itself, together with any other card that holds the same
    // skill.
    if (card == nullptr || !card->m_InUse || card->SkillId() == SkillId()) continue;
    // Neighbours in the pool get different shakes. The index counts empty slots too: if this card
    // is at 1, cards 0 and 2 play the first animation and card 3 the second.
    ui::UIAnimationHandler* shake = (i % 2 == 0 ? card->m_AnimationShake1 : card->m_AnimationShake2).Get();
    if (shake != nullptr) shake->PlaySequence();
  }
}

// ---- pointing ----

void SkillChosenHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  const fight::HandPlayLinks* hand = ui::kit::Seated(m_HandPlay);
  // While a hand card is dragged the target preview is left alone, so passing over a played card
  // does not replace or hide it.
  if (hand != nullptr && !hand->IsDraggingSkill() && m_IsInteractable) ShowTargets(true);
}

void SkillChosenHandler::OnPointerExit(engine::PointerEvent& /*event*/) {
  const fight::HandPlayLinks* hand = ui::kit::Seated(m_HandPlay);
  if (hand != nullptr && !hand->IsDraggingSkill() && m_IsInteractable) ShowTargets(false);
}

void SkillChosenHandler::OnPointerClick(engine::PointerEvent& event) {
  if (event.button == engine::PointerButton::Left) ShowSkillDetails();
}

// ---- dragging ----

SkillChosenHandler* SkillChosenHandler::GetHoveredSkill(const engine::PointerEvent& event) const {
  for (const engine::PointerHit& hit : event.hits) {
    if (hit.object == nullptr) continue;
    // A hit may land on a child such as an icon or text, so the card is searched for up the
    // parents.
    SkillChosenHandler* card = hit.object->GetInParent<SkillChosenHandler>();
    // Cards with the same id are passed over because SwapWithSkill finds the two places by id and
    // could not tell them apart.
    if (card != nullptr && card != this && card->m_SkillDef != nullptr && !card->m_IsGhost &&
        card->SkillId() != SkillId()) {
      return card;
    }
  }
  return nullptr;
}

// Any played card counts as timeline, as does the background layer. The background can be hit just
// while it is a raycast target, which OnBeginDrag arranges.
bool SkillChosenHandler::IsPointerOverTimeline(const engine::PointerEvent& event) const {
  for (const engine::PointerHit& hit : event.hits) {
    const engine::Object* object = hit.object;
    if (object == nullptr) continue;
    if (object->Layer() == kBackgroundSkillsLayer || object->Name() == GetObject().Name()) return true;
    if (object->GetInParent<SkillChosenHandler>() != nullptr) return true;
  }
  return false;
}

// Asked without a second id, this tells whether the card may be swapped at all. SwapWithSkill asks
// again with the actual partner when the tutorial forces an action.
bool SkillChosenHandler::SwapAllowed() const { return TutorialAllows(*this, ActionType::SWAP_SKILLS, SkillId()); }

bool SkillChosenHandler::RemovalAllowed() const { return TutorialAllows(*this, ActionType::REMOVE_SKILL, SkillId()); }

// Without a seated input phase the card counts as blocked, so no drag can start.
bool SkillChosenHandler::Blocked() const {
  const fight::InputPhaseLinks* phase = ui::kit::Seated(m_InputPhase);
  return !GameUtils::CanProcessInput() || phase == nullptr || !phase->IsWaitingForPlayerInput();
}

void SkillChosenHandler::OnBeginDrag(engine::PointerEvent& event) {
  if (!GameUtils::TryBeginMainDrag(*this, event, Blocked())) return;
  if (!SwapAllowed() && !RemovalAllowed()) return;
  if (m_TimelineInteractionDisabled) {
    ShowRefusal(*this, "TUTORIALS/TID_CANT_DO_YET");
    return;
  }
  CancelTargetChoice(*this);
  SetOrders(kDraggedOrder, kDraggedOrder + 1);
  // Must come before the first OnDrag moves the card and before the ghost is placed; Drop also
  // returns the card to this point.
  m_DragStartPosition = GetObject().GetTransform().Position();
  // With hits off, the pointer reaches the cards and the background beneath the dragged card,
  // which both hover tests need.
  SetGroups(1.0f, false, false);
  Cancelable(false);
  SetupGhostCard(true);
  SetTimelineCatchesPointer(true);
  m_IsDragging = true;
  if (fight::TimelineScreenLinks* screen = Screen(*this)) screen->HideTutorialHandRemove();
}

void SkillChosenHandler::OnDrag(engine::PointerEvent& event) {
  if (!GameUtils::IsMainDragEvent(*this, event, Blocked() || m_TimelineInteractionDisabled)) return;
  if (!SwapAllowed() && !RemovalAllowed()) return;
  CancelTargetChoice(*this);
  GetObject().GetTransform().SetPosition({event.position.x, event.position.y, 0.0f});
  // Over another card the swap marker replaces the removal marker, so the two are not shown
  // together. The kind of slot is not compared here; Drop does that.
  if (GetHoveredSkill(event) != nullptr) {
    Cancelable(false);
    Swapeable(true);
    return;
  }
  Swapeable(false);
  Cancelable(!IsPointerOverTimeline(event));
}

void SkillChosenHandler::OnEndDrag(engine::PointerEvent& event) { Drop(event); }

void SkillChosenHandler::SetTimelineCatchesPointer(bool catches) const {
  const fight::TimelineScreenLinks* screen = Screen(*this);
  if (engine::Image* background = screen != nullptr ? screen->ChosenCardsBackground() : nullptr) {
    background->SetRaycastTarget(catches);
  }
}

// Serves both a real release and a loss of focus. The background is released before any early
// return, since it would otherwise go on covering what lies beneath it.
void SkillChosenHandler::Drop(const engine::PointerEvent& event) {
  // The release's hits were taken while the background still caught them.
  if (m_IsDragging) SetTimelineCatchesPointer(false);
  if (!GameUtils::EndMainDrag(*this, event, Blocked() || m_TimelineInteractionDisabled)) return;
  fight::ChosenCardsLinks* timeline = Timeline(*this);
  if (timeline == nullptr) return;
  if (fight::TimelineScreenLinks* screen = Screen(*this)) screen->HideTutorialHandRemove();
  // Taken before the removal changes the timeline, so the mana bar can be given the order as it
  // was.
  const std::vector<Raid::SkillPtr> before = timeline->GetOrderedChosenSkills();
  if (HandManaLinks* bar = ManaBar(*this)) bar->OnSpellEndDrag(finalManaPaid_, m_PlayedSkill.get());
  if (m_IsInstantSlot) {
    // Puts the card back at its anchor inside the slot wrapper. After a successful removal no
    // later step here restores its position.
    if (engine::RectNode* rect = m_CardRect.Get()) rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  // Asked again at the release because the tutorial's answer may have changed since the drag
  // began.
  if (!SwapAllowed() && !RemovalAllowed()) {
    m_IsDragging = false;
    return;
  }
  CancelTargetChoice(*this);
  SetOrders(kRestOrder, kRestOrder + 1);
  SetupGhostCard(false);
  Swapeable(false);
  SkillChosenHandler* target = GetHoveredSkill(event);
  SetGroups(1.0f, true, true);
  if (target != nullptr && target->m_IsInstantSlot == m_IsInstantSlot) {
    // A swap exchanges what the two cards hold, not their objects, so this one goes back to its
    // own slot first.
    GetObject().GetTransform().SetPosition(m_DragStartPosition);
    Cancelable(false);
    SwapWithSkill(*target);
  } else {
    if (target != nullptr) ShowRefusal(*this, "GAMEPLAY/TID_YOU_CANT_DO_THAT");
    // Three cases send the card home: a target of the other kind, a release over the timeline, and
    // a tutorial that does not permit removal.
    if (target != nullptr || IsPointerOverTimeline(event) || !RemovalAllowed()) {
      GetObject().GetTransform().SetPosition(m_DragStartPosition);
      Cancelable(false);
    } else {
      Cancelable(false);
      // Cost, id and skill are copied first, because taking the skill off may clear or refill this
      // card while the journal and the mana bar still need the old values.
      const int mana = finalManaPaid_;
      const std::string id = SkillId();
      const Raid::SkillPtr removed = m_PlayedSkill;
      if (timeline->CancelChosenSkill(m_PlayedSkill)) {
        GetEngine().GetJournal().Info(kChannel, "timeline remove", {{"card", id}, {"mana", std::to_string(mana)}});
        if (HandManaLinks* bar = ManaBar(*this)) bar->OnSpellCancelled(mana, removed.get(), &before);
      } else {
        // The timeline declined the removal, so the card stays played and returns to its place.
        GetObject().GetTransform().SetPosition(m_DragStartPosition);
      }
    }
  }
  m_IsDragging = false;
}

// Treats losing focus in mid-drag as a release, so the drag does not wait for an end event that
// may not come. The event is built here with no hits filled in.
void SkillChosenHandler::OnFocus(bool focused) {
  if (focused || !m_IsDragging) return;
  engine::PointerEvent event;
  event.pointerId = -1;
  event.button = engine::PointerButton::Left;
  Drop(event);
}

// Returns false when the two cards were left as they were. The new order is tried on a copy first,
// and the cards are set up again after its cost has passed.
bool SkillChosenHandler::SwapWithSkill(SkillChosenHandler& other) {
  Swapeable(false);
  fight::ChosenCardsLinks* timeline = Timeline(*this);
  if (timeline == nullptr) return false;
  if (TutorialForcesAction(*this)) {
    if (!TutorialAllows(*this, ActionType::SWAP_SKILLS, SkillId(), other.SkillId())) {
      if (fight::FightTutorialLinks* tutorial = Tutorial(*this)) tutorial->Refused(ActionType::SWAP_SKILLS);
      return false;
    }
    if (fight::FightTutorialLinks* tutorial = Tutorial(*this)) tutorial->NextAction();
  }
  std::vector<Raid::SkillPtr> ordered = timeline->GetOrderedChosenSkills();
  const int oldCost = timeline->GetManaCostOfOrderedSkills(ordered);
  const std::string mine = SkillId();
  const std::string theirs = other.SkillId();
  // Exchanges the two skills in the copy: with this card holding A and the other C, the order A,
  // B, C becomes C, B, A. Each entry is visited once, so a replaced one is not swapped back.
  for (Raid::SkillPtr& skill : ordered) {
    const std::string id = skill != nullptr ? skill->m_SkillDefId.value_or(std::string()) : std::string();
    if (id == mine) {
      skill = other.m_PlayedSkill;
    } else if (id == theirs) {
      skill = m_PlayedSkill;
    }
  }
  // The total has to be computed again because a card's cost can depend on the one before it, so
  // the same skills in another order may cost more.
  const int newCost = timeline->GetManaCostOfOrderedSkills(ordered);
  // Equality passes: with 5 mana available a new order costing 5 is accepted and one costing 6 is
  // refused.
  if (timeline->GetMaxManaAvailable() < newCost) {
    ShowRefusal(*this, "GAMEPLAY/TID_NOT_ENOUGH_MANA");
    return false;
  }
  // Saved before the other card's Setup overwrites these fields; without the copies both cards
  // would end up with this card's skill.
  const std::string otherCaster = other.m_CasterId;
  const Raid::SkillPtr otherSkill = other.m_PlayedSkill;
  const float otherScale = other.m_ScaleFactor;
  other.Setup(m_CasterId, m_PlayedSkill, m_ScaleFactor);
  Setup(otherCaster, otherSkill, otherScale);
  // The entry names both slots by sibling index and gives the cost as old>new, for example "5>4".
  GetEngine().GetJournal().Info(kChannel,
                                "timeline swap " + std::to_string(GetObject().SiblingIndex()) + " " +
                                    std::to_string(other.GetObject().SiblingIndex()),
                                {{"cost", std::to_string(oldCost) + ">" + std::to_string(newCost)}});
  if (HandManaLinks* bar = ManaBar(*this)) bar->OnSpellSwapped(newCost, oldCost);
  // Both Setup calls are done, so each argument is already the skill its card holds after the
  // swap.
  timeline->SwapChosenSkills(m_PlayedSkill, other.m_PlayedSkill);
  // Both cards have new neighbours, and so may the cards after them, so the combo markers are
  // refreshed once the timeline has the new order.
  timeline->RefreshCardChosenComboIndicators();
  return true;
}

}  // namespace fight
