// A played card's arrival on the timeline and the growing and shrinking of
// its area: the fight screen owns the areas, their curves and timings; the
// card eases its area's height and keeps the timeline's column laid out on
// the same frame.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/timeline_screen_links.h"
#include "sim/combat/skill.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

// The in-use cards of one area of the timeline.
int InUseCards(const fight::TimelineScreenLinks& screen, bool instant) {
  int count = 0;
  for (const engine::Ref<SkillChosenHandler>& ref : screen.ChosenCards()) {
    const SkillChosenHandler* card = ref.Get();
    if (card != nullptr && card->m_InUse && !card->m_IsGhost && card->m_IsInstantSlot == instant) ++count;
  }
  return count;
}

void Relayout(const fight::TimelineScreenLinks& screen) {
  engine::LayoutGroup* layout = screen.ChosenCardsLayout();
  if (layout == nullptr) return;
  layout->CalculateLayoutInputVertical();
  layout->SetLayoutVertical();
}

}  // namespace

engine::Task SkillChosenHandler::AnimatedSetup(std::string casterId, Raid::SkillPtr skill, float scaleFactor,
                                               engine::Vec3 /*from*/) {
  Setup(casterId, skill, scaleFactor);
  GetObject().SetActive(true);
  SetGroups(0.0f, false, false);
  const fight::TimelineScreenLinks* screen = ui::kit::Seated(m_TimelineScreen);
  co_await engine::Seconds(screen != nullptr ? screen->ChosenCardsDelaySeconds() : 0.0f);
  // Emptied (or given another skill) while it waited: nothing to show.
  if (!m_InUse || m_PlayedSkill != skill) co_return;
  const bool instant = skill != nullptr && skill->m_Instant;
  if (instant) {
    if (engine::Object* wrapper = GetObject().Parent()) wrapper->SetActive(true);
    ChangeInstantSlotSize(true);
  } else {
    ChangeNonInstantSlotSize(true);
  }
  SetGroups(1.0f, true, true);
  if (ui::UIAnimationHandler* show = m_AnimationHandler.Get()) show->PlaySequence();
}

void SkillChosenHandler::ChangeInstantSlotSize(bool grow) { ChangeSlotSize(grow); }

void SkillChosenHandler::ChangeNonInstantSlotSize(bool grow) { ChangeSlotSize(grow); }

void SkillChosenHandler::ChangeSlotSize(bool grow) {
  const fight::TimelineScreenLinks* screen = ui::kit::Seated(m_TimelineScreen);
  engine::Ref<engine::RectNode> area;
  if (screen != nullptr) area = screen->ChosenCardsArea(m_IsInstantSlot);
  if (grow) GetObject().SetActive(true);
  if (!IsActiveAndEnabled()) {
    // Under a hidden timeline (the actions are playing) nothing animates: a
    // late arrival stays as it is, a card taken off leaves at once, and the
    // timeline's reset at the round's end sets its areas right.
    if (!grow) {
      Cancelable(false);
      SetupGhostCard(false);
      SetSlotShown(false);
    }
    return;
  }
  engine::StartTask(*this, ChangeTimelineSize(area, grow, m_IsInstantSlot ? kInstantSlotHeight : kNormalSlotHeight));
}

engine::Task SkillChosenHandler::ChangeTimelineSize(engine::Ref<engine::RectNode> rect, bool grow, float increase) {
  SetGroups(0.0f, false, false);
  const fight::TimelineScreenLinks* screen = ui::kit::Seated(m_TimelineScreen);
  const engine::Curve* curve = nullptr;
  float duration = 0.0f;
  if (screen != nullptr) {
    curve = &screen->ChosenCardsCurve(grow);
    duration = screen->ChosenCardsAnimationSeconds();
  }
  engine::Vec2 start{};
  if (const engine::RectNode* node = rect.Get()) start = node->SizeDelta();
  // Changes of one area may overlap: each eases towards the height the
  // area's in-use cards need, read every frame, so the last one to end
  // leaves the area right whatever the order.
  const auto target = [&] {
    const fight::TimelineScreenLinks* now = ui::kit::Seated(m_TimelineScreen);
    if (now == nullptr) return start.y + (grow ? increase : -increase);
    return increase * static_cast<float>(InUseCards(*now, m_IsInstantSlot));
  };
  for (float elapsed = 0.0f; elapsed < duration;) {
    engine::RectNode* node = rect.Get();
    if (node == nullptr) break;
    const float t = std::clamp(curve->Evaluate(elapsed / duration), 0.0f, 1.0f);
    node->SetSizeDelta({start.x, start.y + (target() - start.y) * t});
    if (const fight::TimelineScreenLinks* now = ui::kit::Seated(m_TimelineScreen)) Relayout(*now);
    elapsed += GetEngine().GetTime().Delta();
    co_await engine::NextFrame();
  }
  if (engine::RectNode* node = rect.Get()) {
    node->SetSizeDelta({start.x, target()});
    if (const fight::TimelineScreenLinks* now = ui::kit::Seated(m_TimelineScreen)) Relayout(*now);
  }
  if (grow) co_return;
  // Taken again while its area shrank: the new arrival keeps it.
  if (m_InUse) co_return;
  Cancelable(false);
  SetupGhostCard(false);
  SetSlotShown(false);
}

}  // namespace fight
