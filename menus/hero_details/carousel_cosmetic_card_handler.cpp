/*
 * Marks a carousel card as current and scrolls the carousel's content to it, measuring both in the
 * scroll view's own space.
 */
#include "menus/hero_details/carousel_cosmetic_card_handler.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/controls.h"

namespace menus {

// Nothing can be centred before this has run, as PutSlotInCenter returns without a card.
void CarouselCosmeticCardHandler::OnStart() { m_CardRoot = GetObject().Get<engine::RectNode>(); }

void CarouselCosmeticCardHandler::MakeCurrent(bool current) {
  m_IsCurrent = current;
  ui::kit::SetShown(m_TextCurrent, current);
}

void CarouselCosmeticCardHandler::PutSlotInCenter(bool centre) {
  if (!centre) return;
  engine::RectNode* content = m_ContentPanel.Get();
  engine::RectNode* card = m_CardRoot.Get();
  engine::ScrollView* scroll = m_ScrollRect.Get();
  if (content == nullptr || card == nullptr || scroll == nullptr) return;
  // The layout first, so that the card stands where it will be seen.
  if (auto* root = scroll->GetObject().Get<engine::RectNode>()) engine::RebuildLayoutNow(*root);
  const engine::Transform& view = scroll->GetObject().GetTransform();
  const float contentX = view.InverseTransformPoint(content->GetObject().GetTransform().Position()).x;
  const float cardX = view.InverseTransformPoint(card->GetObject().GetTransform().Position()).x;
  const engine::Vec2 at = content->AnchoredPosition();
  // Only the distance between card and content counts, so the present scroll position cancels out
  // and a second call changes nothing: a card 300 to the right of the content gives 860 - 300 =
  // 560.
  content->SetAnchoredPosition({contentX - cardX + kCentreOffset, at.y});
}

}  // namespace menus
