/*
 * Keeps the chosen cards' counts and turns each change into a slide of their container.
 * `AddCardChosen` and `DeleteCardChosen` both go through `CountChosen`, which picks the step and
 * starts a slide that replaces any running one. `m_TargetHeight` carries the intended height from
 * slide to slide, so interrupted movement loses no step. `SetupTimelineRest` has to run first,
 * while the container is at rest, because resets return to the height it reads.
 */
#include "fight/screen/screen_timeline.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/links/chosen_cards_links.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

// Passes the child count, which is one past the last index: 5 for a parent with five children. An
// object without a parent stays where it is.
void MoveLast(engine::Object& object) {
  if (const engine::Object* parent = object.Parent()) object.SetSiblingIndex(static_cast<int>(parent->ChildCount()));
}

void SetPanelAlpha(const engine::Ref<engine::Image>& panel, float alpha) {
  if (engine::Image* image = panel.Get()) image->SetAlpha(alpha);
}

}  // namespace

// Reads the container's current height, so a call in mid-slide would make a passing height the
// resting one. Without a container the previous rest height stays, 0 at first.
void ScreenTimeline::SetupTimelineRest() {
  if (const engine::RectNode* container = screen_->m_ContainerUIChosenCards.Get())
    m_RestHeight = container->AnchoredPosition().y;
  ResetTimeline();
}

void ScreenTimeline::ResetTimeline() {
  RaidUIManager& screen = *screen_;
  // Stopped first, or the running slide would overwrite the rest position on its next frame.
  screen.GetEngine().StopTask(m_TimelineSlide);
  if (engine::RectNode* container = screen.m_ContainerUIChosenCards.Get())
    container->SetAnchoredPosition({0.0f, m_RestHeight});
  m_TargetHeight = m_RestHeight;
  ResetChosenContainers();
  m_NormalCount = 0;
  m_InstantCount = 0;
  m_TotalCount = 0;
  SetPanelAlpha(screen.m_ChosenCardsPanelBackground, 0.0f);
}

void ScreenTimeline::ResetChosenContainers() {
  for (const engine::Ref<engine::RectNode>* group :
       {&screen_->m_ContainerInstantCardsChosen, &screen_->m_ContainerNormalCardsChosen}) {
    if (engine::RectNode* node = group->Get()) node->SetSizeDelta(RaidUIManager::kEmptyGroupSize);
  }
}

// `change` is +1 or -1. The panel tests use the total from before the change: 0 means the first
// card is joining, 1 that the last is leaving.
void ScreenTimeline::CountChosen(bool instant, int change) {
  const engine::Ref<engine::Image>& panel = screen_->m_ChosenCardsPanelBackground;
  if (change > 0 && m_TotalCount == 0) SetPanelAlpha(panel, RaidUIManager::kBackgroundAlpha);
  if (change < 0 && m_TotalCount == 1) SetPanelAlpha(panel, 0.0f);
  const bool before = m_NormalCount >= 1 && m_InstantCount > 0;
  (instant ? m_InstantCount : m_NormalCount) += change;
  m_TotalCount += change;
  const bool after = m_InstantCount > 0 && m_NormalCount > 0;
  // The wider step applies when the change starts or ends the sharing. With two normal cards, a
  // first instant card takes `kBothKindsStep` and a second one `kCardStep`; removing them takes
  // the same steps back in reverse, so the target height depends on the counts and not on the
  // order of play.
  const float step = before != after ? RaidUIManager::kBothKindsStep : RaidUIManager::kCardStep;
  SlideTimeline(change > 0 ? step : -step);
}

void ScreenTimeline::SlideTimeline(float delta) {
  screen_->GetEngine().StopTask(m_TimelineSlide);
  m_TimelineSlide = engine::StartTask(*screen_, Slide(delta));
}

engine::Task ScreenTimeline::Slide(float delta) {
  RaidUIManager& screen = *screen_;
  engine::RectNode* container = screen.m_ContainerUIChosenCards.Get();
  if (container == nullptr) co_return;
  const engine::Vec2 origin = container->AnchoredPosition();
  // Builds on the previous target, not on the container's position. With steps of 100 from rest at
  // 0, a slide stopped at 40 is followed by one from 40 to 200. The target is stored before the
  // first wait, so stopping this task later does not lose the step.
  const engine::Vec2 target{0.0f, m_TargetHeight + delta};
  m_TargetHeight = target.y;
  // Judged from where the container is, not from the sign of `delta`. If it has only reached 40 of
  // 200 when a card leaves, the new target of 100 is still above it, so the delay and the grow
  // curve apply.
  const bool grows = origin.y < target.y;
  const engine::Curve& curve = grows ? screen.m_TimelineGrowCurve : screen.m_TimelineUngrowCurve;
  if (grows) co_await engine::Seconds(screen.m_TimelineDelay);
  const float& seconds = screen.m_AnimationTime;
  // The `<=` gives even a zero animation time one pass, in which the curve is read at 1 and
  // nothing is divided by zero.
  for (float elapsed = 0.0f; elapsed <= seconds;) {
    container = screen.m_ContainerUIChosenCards.Get();
    if (container == nullptr) co_return;
    const float t = std::clamp(curve.Evaluate(seconds > 0.0f ? elapsed / seconds : 1.0f), 0.0f, 1.0f);
    container->SetAnchoredPosition({origin.x + (target.x - origin.x) * t, origin.y + (target.y - origin.y) * t});
    elapsed += screen.GetEngine().GetTime().Delta();
    co_await engine::NextFrame();
  }
  // The last pass usually falls short of the full time, so the exact target is set here.
  if (engine::RectNode* last = screen.m_ContainerUIChosenCards.Get()) last->SetAnchoredPosition(target);
}

void ScreenTimeline::AddCardChosen(const std::string& casterId, const Raid::SkillPtr& skill,
                                   engine::Vec3 worldPosition) {
  if (skill == nullptr) return;
  RaidUIManager& screen = *screen_;
  CountChosen(skill->m_Instant, +1);
  fight::SkillChosenHandler* slot = nullptr;
  for (const engine::Ref<fight::SkillChosenHandler>& ref : screen.m_ChosenCards) {
    fight::SkillChosenHandler* card = ref.Get();
    // A slot must be free, not a ghost, and of the skill's own kind; instant and normal slots
    // never stand in for each other.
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
  const engine::Canvas* root = screen.m_Canvas.Get();
  engine::StartTask(screen,
                    slot->AnimatedSetup(casterId, skill, root != nullptr ? root->ScaleFactor() : 1.0f, worldPosition));
  MoveLast(slot->GetObject());
  RefreshCardChosenComboIndicators();
}

// Frees the first match in the pool, so another card of the same skill stays. Without a match only
// the combo marks are refreshed.
void ScreenTimeline::DeleteCardChosen(const std::string& skillDefId) {
  std::vector<engine::Ref<fight::SkillChosenHandler>>& pool = screen_->m_ChosenCards;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    fight::SkillChosenHandler* card = pool[i].Get();
    if (card == nullptr || !card->m_InUse || card->m_PlayedSkill == nullptr ||
        card->m_PlayedSkill->m_SkillDefId != skillDefId)
      continue;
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
    engine::Ref<fight::SkillChosenHandler> freed = pool[i];
    // Freeing B among A, B, C, D leaves A, C, D, B. The handle is copied beforehand because the
    // erase moves the next slot into this position.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    pool.push_back(freed);
    // Going on would skip the slot that moved into position `i` and could free a second card of
    // the same skill.
    break;
  }
  RefreshCardChosenComboIndicators();
}

void ScreenTimeline::RefreshCardChosenComboIndicators() {
  if (fight::ChosenCardsLinks* chosen = ui::kit::Seated(screen_->m_Timeline))
    chosen->RefreshCardChosenComboIndicators();
}

void ScreenTimeline::ResetCardsChosen() {
  // Zeroes the counts in one go, so the deletions below do not pass through `CountChosen` and
  // start no slides.
  ResetTimeline();
  for (const engine::Ref<fight::SkillChosenHandler>& ref : screen_->m_ChosenCards) {
    if (fight::SkillChosenHandler* card = ref.Get()) card->Delete();
  }
}

void ScreenTimeline::HideChosenCard(bool hide) {
  for (const engine::Ref<fight::SkillChosenHandler>& ref : screen_->m_ChosenCards) {
    if (fight::SkillChosenHandler* card = ref.Get()) card->OffsetCanvasSortingOrder(hide ? -4 : 4);
  }
}

fight::SkillChosenHandler* ScreenTimeline::GetChosenCard(const std::string& skillDefId) const {
  // An empty id never matches, not even a played skill whose own id is empty.
  if (skillDefId.empty()) return nullptr;
  for (const engine::Ref<fight::SkillChosenHandler>& ref : screen_->m_ChosenCards) {
    fight::SkillChosenHandler* card = ref.Get();
    if (card != nullptr && card->m_InUse && card->m_PlayedSkill != nullptr &&
        card->m_PlayedSkill->m_SkillDefId == skillDefId)
      return card;
  }
  return nullptr;
}

}  // namespace fight
