// The fight screen's input area: the skill buttons by hero, the layout of
// the timeline of chosen cards (its slides, counts and resets) and the mana
// displays. The played cards themselves are the card widgets'; the
// timeline's answers about combos and mana are the fight controller's.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/log/game_log.h"
#include "core/slots/engine_slot.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/mulligan_card_handler.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/links/chosen_cards_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// May be null, so callers check the result before using it.
fight::ChosenCardsLinks* Chosen() { return CurrentOf<fight::ChosenCardsLinks>(); }

// The local side's mana on the board: player 1's when this client is
// player 1.
int LocalMana() {
  // Gives 0 when the controller, the simulator or the board is missing, so the mana bar can be set
  // up before a match exists.
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  const Raid::SimBoard* board = simulator != nullptr ? simulator->m_SimBoard.get() : nullptr;
  if (board == nullptr) return 0;
  return board->m_Player1 ? board->m_ManaPlayer1 : board->m_ManaPlayer2;
}

// Passes the child count, which is one past the last index: 3 for a parent whose children are 0 to
// 2. An object without a parent stays as it is.
void MoveLast(engine::Object& object) {
  if (const engine::Object* parent = object.Parent()) object.SetSiblingIndex(static_cast<int>(parent->ChildCount()));
}

void SetPanelAlpha(const engine::Ref<engine::Image>& panel, float alpha) {
  if (engine::Image* image = panel.Get()) image->SetAlpha(alpha);
}

}  // namespace

// ---- the skill buttons ----

std::vector<fight::SkillHandler*> RaidUIManager::GetSkillButtons(int heroSlot) const {
  // Buttons come out hand by hand, from 1 to 3, and empty references are dropped, so callers need
  // no null check. The pointers are borrowed from the hands.
  const std::array<const engine::Ref<fight::HandHandler>*, 3> hands = {&m_HandCharacter1, &m_HandCharacter2,
                                                                       &m_HandCharacter3};
  std::vector<fight::SkillHandler*> buttons;
  for (int slot = 1; slot <= 3; ++slot) {
    // A slot from 1 to 3 narrows the result to that hand: 2 skips hands 1 and 3. Any other value,
    // such as the -1 used below, skips nothing.
    if (heroSlot >= 1 && heroSlot <= 3 && slot != heroSlot) continue;
    const fight::HandHandler* hand = hands[static_cast<std::size_t>(slot - 1)]->Get();
    if (hand == nullptr) continue;
    for (const engine::Ref<fight::SkillHandler>& button : hand->m_SkillHandlers) {
      if (fight::SkillHandler* handler = button.Get()) buttons.push_back(handler);
    }
  }
  return buttons;
}

// Buttons without a skill are passed over. If two buttons hold the same skill, the first in hand
// order wins.
fight::SkillHandler* RaidUIManager::GetSkillButton(const std::string& skillDefId) const {
  for (fight::SkillHandler* button : GetSkillButtons(-1)) {
    if (button->m_Skill != nullptr && button->m_Skill->m_SkillDefId == skillDefId) return button;
  }
  return nullptr;
}

// Showing only reveals the hand itself; it neither fills nor activates its buttons. A slot outside
// 1 to 3 therefore does nothing when shown.
void RaidUIManager::ShowCharacterSkillButtons(bool show, int heroSlot) {
  const engine::Ref<fight::HandHandler>* hand = heroSlot == 1   ? &m_HandCharacter1
                                                : heroSlot == 2 ? &m_HandCharacter2
                                                : heroSlot == 3 ? &m_HandCharacter3
                                                                : nullptr;
  if (hand != nullptr) ui::kit::SetShown(*hand, show);
  if (show) return;
  // Hiding clears the buttons of that hero, or of every hero for a slot
  // outside 1 to 3.
  for (fight::SkillHandler* button : GetSkillButtons(heroSlot)) {
    // With its skill gone, a button stays hidden on a later ShowSkillButtons(true) and
    // GetSkillButton no longer finds it.
    button->SetSkill(nullptr);
    button->GetObject().SetActive(false);
  }
}

// Hiding here keeps each button's skill, so a later call with true brings the same buttons back.
void RaidUIManager::ShowSkillButtons(bool show) {
  for (fight::SkillHandler* button : GetSkillButtons(-1))
    button->GetObject().SetActive(show && button->m_Skill != nullptr);
}

void RaidUIManager::MakeSkillButtonsInteractable(bool interactable) {
  for (fight::SkillHandler* button : GetSkillButtons(-1)) {
    if (button->m_Skill != nullptr) button->SetInteractable(interactable);
  }
}

void RaidUIManager::RefreshCardsVisualIndicators() {
  const fight::ChosenCardsLinks* chosen = Chosen();
  if (chosen == nullptr) return;
  // Both answers are taken once, before the loop, so all buttons are judged against the same state
  // of the slots.
  const bool instant = chosen->IsInstantSlotFree();
  const bool normal = chosen->IsNonInstantSlotFree();
  for (fight::SkillHandler* button : GetSkillButtons(-1)) button->RefreshVisualIndicators(instant, normal);
}

void RaidUIManager::UnselectMulligan() {
  for (const engine::Ref<fight::MulliganCardHandler>& ref : m_MulliganCards) {
    if (fight::MulliganCardHandler* card = ref.Get()) card->SelectMulligan(false);
  }
}

// Starts the hands side by side and finishes when the last one has reported back. Each hand must
// call its callback exactly once, or the count never settles at 0.
engine::Task RaidUIManager::MoveHands(bool down) {
  // Shared with the hands' callbacks, which may outlive this task.
  const auto pending = std::make_shared<int>(0);
  for (const engine::Ref<fight::HandHandler>* ref : {&m_HandCharacter1, &m_HandCharacter2, &m_HandCharacter3}) {
    fight::HandHandler* hand = ref->Get();
    if (hand == nullptr) continue;
    ++*pending;
    std::function<void()> done = [pending] { --*pending; };
    engine::StartTask(*hand, hand->MoveHand(down, std::move(done)));
  }
  // The reference stays valid during the wait because this task holds its own share of the
  // counter. With no hands the count is 0 and there is nothing to wait for.
  const int& left = *pending;
  co_await engine::Until([&left] { return left <= 0; });
}

// ---- the timeline of chosen cards ----

void RaidUIManager::SetupTimelineRest() {
  // Takes the container's present height as the rest height, so this must run while the timeline
  // is at rest. Run in mid-slide, it would make a passing height the new rest.
  if (const engine::RectNode* container = m_ContainerUIChosenCards.Get())
    m_RestHeight = container->AnchoredPosition().y;
  ResetTimeline();
}

void RaidUIManager::ResetTimeline() {
  // The slide is stopped first, since a running one would move the container off its rest position
  // again on a later frame.
  GetEngine().StopTask(m_TimelineSlide);
  if (engine::RectNode* container = m_ContainerUIChosenCards.Get())
    container->SetAnchoredPosition({0.0f, m_RestHeight});
  // Slides add to the target height, not to the container's position, so the target has to return
  // to rest as well.
  m_TargetHeight = m_RestHeight;
  ResetChosenContainers();
  m_NormalCount = 0;
  m_InstantCount = 0;
  m_TotalCount = 0;
  SetPanelAlpha(m_ChosenCardsPanelBackground, 0.0f);
}

void RaidUIManager::ResetChosenContainers() {
  for (const engine::Ref<engine::RectNode>* group : {&m_ContainerInstantCardsChosen, &m_ContainerNormalCardsChosen}) {
    if (engine::RectNode* node = group->Get()) node->SetSizeDelta(kEmptyGroupSize);
  }
}

// Expects a change of +1 or -1: the slide takes only the sign, while the counts take the full
// value. The two background checks rely on the total before the change, where 0 means the first
// card is coming and 1 means the last is leaving.
void RaidUIManager::CountChosen(bool instant, int change) {
  if (change > 0 && m_TotalCount == 0) SetPanelAlpha(m_ChosenCardsPanelBackground, kBackgroundAlpha);
  if (change < 0 && m_TotalCount == 1) SetPanelAlpha(m_ChosenCardsPanelBackground, 0.0f);
  const bool before = m_NormalCount >= 1 && m_InstantCount > 0;
  (instant ? m_InstantCount : m_NormalCount) += change;
  m_TotalCount += change;
  const bool after = m_InstantCount > 0 && m_NormalCount > 0;
  // The larger question is whether both kinds are present before and after. With one normal card,
  // adding an instant one turns false into true and moves by kBothKindsStep; removing it turns
  // true into false and moves back by the same step. A second normal card changes neither and
  // moves by kCardStep.
  const float step = before != after ? kBothKindsStep : kCardStep;
  SlideTimeline(change > 0 ? step : -step);
}

// One slide runs at a time. Slide adds its delta to m_TargetHeight before its first wait, so a
// slide cut short midway still counts: with steps of 10 from 0, the second one aims at 20 even if
// the container has only reached 4.
void RaidUIManager::SlideTimeline(float delta) {
  GetEngine().StopTask(m_TimelineSlide);
  m_TimelineSlide = engine::StartTask(*this, Slide(delta));
}

engine::Task RaidUIManager::Slide(float delta) {
  engine::RectNode* container = m_ContainerUIChosenCards.Get();
  if (container == nullptr) co_return;
  const engine::Vec2 origin = container->AnchoredPosition();
  const engine::Vec2 target{0.0f, m_TargetHeight + delta};
  m_TargetHeight = target.y;
  const bool grows = origin.y < target.y;
  const engine::Curve& curve = grows ? m_TimelineGrowCurve : m_TimelineUngrowCurve;
  // Only a growing timeline waits; a shrinking one starts at once.
  if (grows) co_await engine::Seconds(m_TimelineDelay);
  for (float elapsed = 0.0f; elapsed <= m_AnimationTime;) {
    // Looked up again on each pass, because the container may be gone after a wait.
    container = m_ContainerUIChosenCards.Get();
    if (container == nullptr) co_return;
    // A time of 0 goes straight to the curve's end and avoids dividing by zero. The clamp keeps a
    // curve that overshoots from carrying the container past its target. From 10 to 30, a t of
    // 0.25 gives 15.
    const float t = std::clamp(curve.Evaluate(m_AnimationTime > 0.0f ? elapsed / m_AnimationTime : 1.0f), 0.0f, 1.0f);
    container->SetAnchoredPosition({origin.x + (target.x - origin.x) * t, origin.y + (target.y - origin.y) * t});
    elapsed += GetEngine().GetTime().Delta();
    co_await engine::NextFrame();
  }
  // The frames rarely land on the exact end. With a time of 0.25 and frames of 0.1, the last pass
  // is at 0.2, so this line covers the remaining distance.
  if (engine::RectNode* last = m_ContainerUIChosenCards.Get()) last->SetAnchoredPosition(target);
}

void RaidUIManager::AddCardChosen(const std::string& casterId, const Raid::SkillPtr& skill,
                                  engine::Vec3 worldPosition) {
  if (skill == nullptr) return;
  CountChosen(skill->m_Instant, +1);
  fight::SkillChosenHandler* slot = nullptr;
  for (const engine::Ref<fight::SkillChosenHandler>& ref : m_ChosenCards) {
    fight::SkillChosenHandler* card = ref.Get();
    // A slot serves one kind only, so an instant skill never takes a free normal slot. Ghost cards
    // are not free slots either.
    if (card != nullptr && !card->m_InUse && !card->m_IsGhost && card->m_IsInstantSlot == skill->m_Instant) {
      slot = card;
      break;
    }
  }
  if (slot == nullptr) {
    // The layout keeps the count: the controller's slot rules make this a
    // fault of the screen's pool, not of the player's choice.
    GameUtils::GameLog::LogError("SkillChosenHandler not found", true);
    return;
  }
  slot->GetObject().SetActive(true);
  // Without a canvas the setup runs with a scale of 1.
  const engine::Canvas* root = m_Canvas.Get();
  engine::StartTask(*this,
                    slot->AnimatedSetup(casterId, skill, root != nullptr ? root->ScaleFactor() : 1.0f, worldPosition));
  MoveLast(slot->GetObject());
  RefreshCardChosenComboIndicators();
}

// Removes at most one card, the first in use with this skill, so a skill chosen twice needs two
// calls. An unknown id leaves the timeline alone and only refreshes the combo indicators.
void RaidUIManager::DeleteCardChosen(const std::string& skillDefId) {
  for (std::size_t i = 0; i < m_ChosenCards.size(); ++i) {
    fight::SkillChosenHandler* card = m_ChosenCards[i].Get();
    if (card == nullptr || !card->m_InUse || card->m_PlayedSkill == nullptr ||
        card->m_PlayedSkill->m_SkillDefId != skillDefId)
      continue;
    // Decides both which area shrinks and which count drops, so it must match the kind that
    // AddCardChosen counted.
    const bool instant = card->m_PlayedSkill->m_Instant;
    // The card turns invisible at once and hides once its area has shrunk.
    if (instant)
      card->ChangeInstantSlotSize(false);
    else
      card->ChangeNonInstantSlotSize(false);
    CountChosen(instant, -1);
    MoveLast(card->GetObject());
    card->m_InUse = false;
    // Free slots collect at the end of the pool.
    engine::Ref<fight::SkillChosenHandler> freed = m_ChosenCards[i];
    // The reference is copied before the erase and appended after it: removing B from A, B, C
    // leaves A, C, B. The loop must end here, as index i now names the next card.
    m_ChosenCards.erase(m_ChosenCards.begin() + static_cast<std::ptrdiff_t>(i));
    m_ChosenCards.push_back(freed);
    break;
  }
  RefreshCardChosenComboIndicators();
}

void RaidUIManager::RefreshCardChosenComboIndicators() {
  if (fight::ChosenCardsLinks* chosen = Chosen()) chosen->RefreshCardChosenComboIndicators();
}

// The counts are zeroed in one go and the cards deleted directly. Going through DeleteCardChosen
// would take 1 off counts that are already 0 and start a slide for each card.
void RaidUIManager::ResetCardsChosen() {
  ResetTimeline();
  for (const engine::Ref<fight::SkillChosenHandler>& ref : m_ChosenCards) {
    if (fight::SkillChosenHandler* card = ref.Get()) card->Delete();
  }
}

// The two offsets cancel out, so calls should alternate. Hiding twice and showing once passes -4,
// -4 and 4, which adds up to -4.
void RaidUIManager::HideChosenCard(bool hide) {
  for (const engine::Ref<fight::SkillChosenHandler>& ref : m_ChosenCards) {
    if (fight::SkillChosenHandler* card = ref.Get()) card->OffsetCanvasSortingOrder(hide ? -4 : 4);
  }
}

// ---- the mana displays ----

void RaidUIManager::SetManaBar() {
  if (fight::ManaBarHandler* bar = ManaBar()) bar->Setup(LocalMana());
}

void RaidUIManager::RefillManaBar() {
  // The mana is read when the task is created, so a change on the board during the refill is not
  // picked up by it.
  if (fight::ManaBarHandler* bar = ManaBar()) engine::StartTask(*bar, bar->SetupCoroutine(LocalMana()));
}

void RaidUIManager::SetMana(int current, int maximum) {
  if (fight::ManaBallHandler* ball = m_ManaBallHandler.Get()) ball->SetMana(current, maximum);
}

void RaidUIManager::ShowManaEffect(int amount, int max, int cost) {
  if (fight::ManaBallHandler* ball = m_ManaBallHandler.Get()) ball->ShowManaEffect(amount, max, cost);
}

void RaidUIManager::ShowFloatingManaGained(int amount, bool spent) {
  const engine::Object* prefab = m_AnimatedFloatingTextPrefab.Get();
  engine::UiGroup* layer = m_CanvasInGame.Get();
  if (prefab == nullptr || layer == nullptr) return;
  engine::Object& text = engine::Instantiate(*prefab, &layer->GetObject());
  const engine::Vec3 pointer = GameUtils::GetPointerPosition();
  // The text appears where the pointer is at the time of the call, at a fixed depth of 5, and does
  // not follow the pointer afterwards.
  text.GetTransform().SetPosition({pointer.x, pointer.y, 5.0f});
  // The sign comes from the flag alone, so the amount should not be negative. Spending 3 gives
  // "-3" followed by the icon tag.
  std::string caption(spent ? "-" : "+");
  caption += std::to_string(amount);
  caption += "<sprite name=mana_icon>";
  if (fight::CombatFloatingText* floating = text.Get<fight::CombatFloatingText>()) floating->Setup(caption, true);
  // The delayed removal is set here for any prefab, even one without a CombatFloatingText.
  GetEngine().Destroy(text, kFloatingManaSeconds);
}

}  // namespace fight
