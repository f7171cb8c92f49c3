/*
 * Builds a clipped, horizontally scrolling strip and fills it with one card per live skin tile.
 * BuildSkinCarousel runs once to make the viewport, the content row and a template card; ShowSkins
 * can then run repeatedly, dropping the earlier cards and copying the template anew. The cards
 * take their name and cost from the labels of the tiles, so the tiles have to be filled before
 * ShowSkins is called.
 */
#include "menus/hero_details/skin_carousel.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "menus/hero_details/carousel_cosmetic_card_handler.h"
#include "menus/hero_details/skin_selector_slot.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = SkinCarouselControls;

// The size of a card; C::kCard is the start of a card's object name.
constexpr engine::Vec2 kCard{160.0f, 80.0f};
constexpr engine::Color kCardColour{0.16f, 0.18f, 0.26f, 1.0f};

// An unbound or expired label reads as empty text.
std::string TextOf(const engine::Ref<engine::Label>& label) {
  const engine::Label* shown = label.Get();
  return shown != nullptr ? shown->Text() : std::string();
}

}  // namespace

void SkinCarousel::ShowSkins(const std::vector<engine::Ref<SkinSelectorSlot>>& tiles,
                             const std::optional<Model::HeroId>& active) {
  // Each old card is hidden before it is destroyed, so it does not show beside the new ones even
  // if its removal is not immediate.
  for (const engine::Ref<CarouselCosmeticCardHandler>& made : m_Cards) {
    if (CarouselCosmeticCardHandler* card = made.Get()) {
      card->GetObject().SetActive(false);
      GetEngine().Destroy(card->GetObject());
    }
  }
  m_Cards.clear();
  const engine::Object* original = m_CardTemplate.Get();
  engine::RectNode* content = m_ContentPanel.Get();
  if (original == nullptr || content == nullptr) return;
  // Carries "the previous card was the worn one" to the next turn of the loop. With tiles A, B and
  // C and B worn, B is made current and C the next tier; when the last tile is worn, no card is
  // next.
  bool afterCurrent = false;
  for (const engine::Ref<SkinSelectorSlot>& ref : tiles) {
    const SkinSelectorSlot* tile = ref.Get();
    if (tile == nullptr) continue;
    engine::Object& object = engine::Instantiate(*original, &content->GetObject());
    // Cards are numbered by those already made, so a dead tile leaves no gap: the names run Card0,
    // Card1, and m_Tier holds the same number.
    object.SetName(C::kCard + std::to_string(m_Cards.size()));
    object.SetActive(true);
    auto* card = object.Get<CarouselCosmeticCardHandler>();
    if (card == nullptr) continue;
    card->m_Tier = static_cast<int>(m_Cards.size());
    ui::kit::SetText(card->m_TextTier, TextOf(tile->m_SkinName));
    ui::kit::SetText(card->m_TextCost, TextOf(tile->m_TextCost));
    // Both ids must be present: a tile to get has no hero id and is never the worn one.
    const bool worn =
        active.has_value() && tile->m_HeroId.has_value() && Model::HeroId::AreEqual(&*tile->m_HeroId, &*active);
    card->MakeCurrent(worn);
    card->MakeNextTier(afterCurrent);
    afterCurrent = worn;
    m_Cards.emplace_back(card);
  }
}

SkinCarousel& BuildSkinCarousel(engine::Object& parent, engine::Vec2 at, engine::Vec2 size) {
  engine::Object& viewport = kit::Panel(parent, C::kCarousel, at, size);
  // Cuts off the cards that reach past the viewport's edges.
  viewport.Add<engine::RectClip>();
  auto& carousel = viewport.Add<SkinCarousel>();
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(true);
  scroll.SetVertical(false);
  scroll.SetViewport(viewport.Get<engine::RectNode>());
  engine::Object& content = kit::Panel(viewport, "Content", {0.0f, 0.0f}, size);
  content.Add<engine::HorizontalLayout>().SetSpacing(10.0f);
  scroll.SetContent(content.Get<engine::RectNode>());
  carousel.m_ScrollRect = &scroll;
  carousel.m_ContentPanel = content.Get<engine::RectNode>();

  // The template hangs under the viewport, not the content, so the row's layout does not place it
  // and ShowSkins never destroys it. ShowSkins sets just the tier, the two texts and the two flags
  // on a copy, so anything else a card needs is set up here.
  engine::Object& card = kit::Panel(viewport, "CardTemplate", {0.0f, 0.0f}, kCard, false);
  kit::Image(card, "Background", {0.0f, 0.0f}, kCard).SetColor(kCardColour);
  auto& handler = card.Add<CarouselCosmeticCardHandler>();
  handler.m_ScrollRect = &scroll;
  handler.m_ContentPanel = content.Get<engine::RectNode>();
  handler.m_TextTier = &kit::TextLine(card, C::kTier, {0.0f, 14.0f}, {150.0f, 30.0f}, 18.0f);
  handler.m_TextCost = &kit::TextLine(card, C::kCost, {0.0f, -16.0f}, {150.0f, 26.0f}, 16.0f);
  engine::Label& currentText = kit::Label(card, C::kCurrent, "HERO/TID_SKIN_CURRENT", {0.0f, 34.0f}, {150.0f, 20.0f});
  currentText.SetFontSize(14.0f);
  currentText.GetObject().SetActive(false);
  handler.m_TextCurrent = &currentText;
  carousel.m_CardTemplate = &card;
  return carousel;
}

}  // namespace menus
