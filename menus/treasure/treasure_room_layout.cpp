/*
 * Builds the treasure room's screen and the label of a revealed item as trees of UI objects. Each
 * control is placed from the centre of its parent, wired by method name to the screen's manager,
 * and stored in that manager's fields so it can be shown, hidden or filled later. The manager
 * component is therefore added to the root before the parts that refer to it. Desktop and phone
 * share one build path and differ in the metrics and in the place of the main button.
 */
#include "menus/treasure/treasure_room_layout.h"

#include "engine/assets/asset_sprite.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_group.h"
#include "menus/treasure/container_chest_item_handler.h"
#include "menus/treasure/treasure_room_ui_manager.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = TreasureRoomControls;

constexpr engine::Vec2 kScreenSize{1920.0f, 1080.0f};
constexpr engine::Vec2 kArrow{90.0f, 90.0f};
constexpr engine::Color kBand{0.08f, 0.07f, 0.12f, 0.85f};
constexpr engine::Color kChosen{0.95f, 0.8f, 0.35f, 1.0f};
constexpr engine::Color kAside{0.75f, 0.75f, 0.8f, 1.0f};
// The clear look of a button or an image that only takes the pointer.
constexpr engine::Color kHitArea{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kAmountColour{1.0f, 0.95f, 0.8f, 1.0f};

// The measures that differ between the two forms. MetricsFor fills them by position, so a field
// added or moved here has to be added or moved in both of its lists.
struct Metrics {
  float carouselY;
  float slot;         // distance between two carousel labels
  engine::Vec2 kind;  // a carousel label
  float eloY;
  float buttonsY;
  engine::Vec2 button;
};

// The carousel band is 40 higher than its labels, which fixes how close the ELO band may come. On
// the phone the carousel spans 335 to 465 and the 90 high ELO band 235 to 325; on the desktop they
// span 365 to 475 and 275 to 365, so there they just touch.
Metrics MetricsFor(bool mobile) {
  if (mobile) return {400.0f, 330.0f, {310.0f, 90.0f}, 280.0f, -400.0f, {520.0f, 130.0f}};
  return {420.0f, 330.0f, {310.0f, 70.0f}, 320.0f, -420.0f, {440.0f, 100.0f}};
}

engine::Object& Band(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size) {
  engine::Object& band = kit::Panel(parent, id, at, size);
  band.Add<engine::Image>().SetColor(kBand);
  return band;
}

void BuildCarousel(engine::Object& root, TreasureRoomUIManager& screen, const Metrics& m) {
  engine::Object& carousel = Band(root, C::kCarousel, {0.0f, m.carouselY}, {1920.0f, m.kind.y + 40.0f});
  screen.m_ContainerCarousel = &carousel;
  // Labels 0 to 4 from left to right, the chosen kind (2) in the middle.
  for (int i = 0; i < TreasureRoomUIManager::kCarouselLabels; ++i) {
    // With a slot of 330 the labels sit at -660, -330, 0, 330 and 660. Each is 310 wide, which
    // leaves a gap of 20 between neighbours.
    const float x = static_cast<float>(i - 2) * m.slot;
    engine::Label& label = kit::TextLine(carousel, C::ChestType(i), {x, 0.0f}, m.kind, i == 2 ? 32.0f : 24.0f);
    label.SetColor(i == 2 ? kChosen : kAside);
    screen.m_ChestTypes.emplace_back(&label);
  }
  // Buttons over labels 0, 1, 3 and 4: two left, one left, one right, two
  // right.
  const int labelOf[TreasureRoomUIManager::kCarouselButtons] = {0, 1, 3, 4};
  // Each step is the button's distance from the middle label, so a click brings the label under it
  // to the middle: button 0 lies over label 0 and moves two to the left, button 3 over label 4 and
  // moves two to the right.
  const float step[TreasureRoomUIManager::kCarouselButtons] = {2.0f, 1.0f, 1.0f, 2.0f};
  for (int i = 0; i < TreasureRoomUIManager::kCarouselButtons; ++i) {
    const float x = static_cast<float>(labelOf[i] - 2) * m.slot;
    engine::Button& button = kit::Button(carousel, C::ChestTypeButton(i), "", {x, 0.0f}, m.kind);
    kit::OnClick(button, screen, i < 2 ? "MoveLeft" : "MoveRight", step[i]);
    // The button stays active and only its graphic turns clear, so the label beneath shows through
    // and the click still lands.
    if (auto* graphic = button.GetObject().Get<engine::Graphic>()) graphic->SetColor(kHitArea);
    screen.m_ChestTypeButtons.emplace_back(&button);
  }
  // Beside the outer labels, inside the screen.
  const float edge = 2.0f * m.slot + m.kind.x * 0.5f + kArrow.x * 0.6f;
  // The edge comes to 660 + 155 + 54 = 869. The arrow, 90 wide, then runs from 824 to 914: clear
  // of the outer label, which ends at 815, and inside the half width of 960.
  engine::Button& left = kit::Button(carousel, C::kTypeArrowLeft, "", {-edge, 0.0f}, kArrow);
  kit::OnClick(left, screen, "MoveLeft", 1.0f);
  kit::Label(left.GetObject(), "Caption", "", {0.0f, 0.0f}, kArrow).SetText("<");
  screen.m_TypeArrowL = &left.GetObject();
  engine::Button& right = kit::Button(carousel, C::kTypeArrowRight, "", {edge, 0.0f}, kArrow);
  kit::OnClick(right, screen, "MoveRight", 1.0f);
  kit::Label(right.GetObject(), "Caption", "", {0.0f, 0.0f}, kArrow).SetText(">");
  screen.m_TypeArrowR = &right.GetObject();
}

void BuildEloSelector(engine::Object& root, TreasureRoomUIManager& screen, const Metrics& m) {
  engine::Object& elo = Band(root, C::kElo, {0.0f, m.eloY}, {760.0f, 90.0f});
  screen.m_ContainerElo = &elo;
  engine::Image& icon = kit::Image(elo, C::kEloIcon, {-260.0f, 0.0f}, {70.0f, 70.0f});
  screen.m_EloIcon = &icon;
  screen.m_EloTag = &kit::TextLine(elo, C::kEloTag, {40.0f, 0.0f}, {480.0f, 70.0f}, 30.0f);
  // The arrow's outer side lies at 340 + 35 = 375, just inside the band's half width of 380.
  engine::Button& left = kit::Button(elo, C::kEloArrowLeft, "", {-340.0f, 0.0f}, {70.0f, 70.0f}, screen, "LeftElo");
  kit::Label(left.GetObject(), "Caption", "", {0.0f, 0.0f}, {70.0f, 70.0f}).SetText("<");
  screen.m_EloArrowL = &left.GetObject();
  engine::Button& right = kit::Button(elo, C::kEloArrowRight, "", {340.0f, 0.0f}, {70.0f, 70.0f}, screen, "RightElo");
  kit::Label(right.GetObject(), "Caption", "", {0.0f, 0.0f}, {70.0f, 70.0f}).SetText(">");
  screen.m_EloArrowR = &right.GetObject();
  screen.m_LeagueSpriteBronze = engine::Sprite::Make("league_bronze", 70.0f, 70.0f);
  screen.m_LeagueSpriteSilver = engine::Sprite::Make("league_silver", 70.0f, 70.0f);
  screen.m_LeagueSpriteGold = engine::Sprite::Make("league_gold", 70.0f, 70.0f);
  screen.m_LeagueSpriteQuillmar = engine::Sprite::Make("league_quillmar", 70.0f, 70.0f);
  // The icon needs some sprite from the start; the four league sprites are kept on the screen so
  // that it can be changed later.
  icon.SetSprite(screen.m_LeagueSpriteBronze);
}

}  // namespace

void BuildTreasureRoomLayout(engine::Object& root, bool mobile, const TreasureRoomUIServices& services) {
  const Metrics m = MetricsFor(mobile);
  root.SetName(C::kScreen);
  root.Add<engine::RectNode>().SetSizeDelta(kScreenSize);
  auto& screen = root.Add<TreasureRoomUIManager>(services);
  // This group covers the whole screen. The open-loot and main buttons carry groups of their own
  // that ignore it, so hiding the screen through it leaves those two visible.
  screen.m_GUICanvasGroup = &root.Add<engine::UiGroup>();
  BuildCarousel(root, screen, m);
  BuildEloSelector(root, screen, m);

  engine::Object& footer = Band(root, C::kFooter, {0.0f, -500.0f}, {1920.0f, 80.0f});
  kit::Label(footer, "Hint", "TREASURE/TID_TAP_TO_OPEN", {0.0f, 0.0f}, {1400.0f, 60.0f}).SetFontSize(26.0f);
  screen.m_ContainerFooter = &footer;

  // Seen while the rest of the screen is hidden in a forced visit.
  engine::Button& openLoot = kit::Button(root, C::kOpenLoot, "TREASURE/TID_OPEN_CHEST", {0.0f, m.buttonsY}, m.button,
                                         screen, "OpenLootButtonPressed");
  // Without this the button would vanish along with the screen's group, and a forced visit would
  // leave the player nothing to open the chest with.
  openLoot.GetObject().Add<engine::UiGroup>().SetIgnoreParentGroups(true);
  screen.m_OpenLootButton = &openLoot.GetObject();

  // On the desktop the main button stands to the right of the open-loot button, from 400 to 840
  // against -220 to 220. On the phone both have the same place and size, so they must not be shown
  // together there.
  engine::Button& main = kit::Button(root, C::kMainButton, "", {mobile ? 0.0f : 620.0f, m.buttonsY}, m.button, screen,
                                     "MainButtonClicked");
  kit::TextLine(main.GetObject(), "Text", {0.0f, 0.0f}, m.button, 36.0f);
  // Paged and claimed while the screen is hidden during the reveal.
  main.GetObject().Add<engine::UiGroup>().SetIgnoreParentGroups(true);
  // It starts inactive, which also keeps ClaimButton in the room manager at null until it is
  // shown.
  main.GetObject().SetActive(false);
  screen.m_ClaimButton = &main.GetObject();

  screen.m_BackButton = &kit::Button(root, C::kBack, "ACCOUNT/TID_BUTTON_BACK", {-760.0f, m.buttonsY}, {260.0f, 100.0f},
                                     screen, "BackToMenu");

  engine::Object& message = Band(root, C::kTutorialMessage, {0.0f, 120.0f}, {900.0f, 140.0f});
  kit::Label(message, "Text", "TREASURE/TID_TUTORIAL_OPEN_CHEST", {0.0f, 0.0f}, {860.0f, 120.0f});
  message.SetActive(false);
  screen.m_TutorialMessage = &message;
}

// The root carries the handler whose card the room manager looks up for the tutorial in
// ShownLootCard. The card reaches down to -70 and the amount line spans -150 to -90, so the number
// stands below the card.
void BuildItemTextLayout(engine::Object& root) {
  root.SetName(C::kItemText);
  root.Add<engine::RectNode>().SetSizeDelta({260.0f, 420.0f});
  engine::Object& card = kit::Panel(root, C::kItemCard, {0.0f, 80.0f}, {260.0f, 300.0f});
  auto& container = root.Add<ContainerChestItemHandler>();
  // The handler refers to the card's own rect and not to the root's, so whatever points at the
  // item frames the card without the amount.
  container.m_CardTransform = card.Get<engine::RectNode>();
  engine::Label& amount = kit::TextLine(root, "Amount", {0.0f, -120.0f}, {260.0f, 60.0f}, 34.0f);
  amount.SetColor(kAmountColour);
  // The label takes the pointer for the item, over the card.
  engine::Image& hit = kit::Image(root, "Hit", {0.0f, 0.0f}, {260.0f, 420.0f});
  hit.SetColor(kHitArea);
}

}  // namespace menus
