/*
 * Builds the hero details popup in code and stores references to its widgets in one
 * `PopupCharacterDetailsHandler`. `BuildCharacterDetailsLayout` adds that handler first, because
 * the builders for the hero column, the skins column and the side panels all write into its
 * fields. Buttons are tied to the handler by method name, given as a string, so renaming a handler
 * method means changing the string here too. Build order matters as well: what is made later lies
 * above what was made earlier, so the drag area comes first and the side panels last.
 */
#include "menus/hero_details/character_details_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/spell_progression_handler.h"
#include "fight/tutorials/tutorial_highlight_component_handler.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/hero_details/button_level_up_hero_handler.h"
#include "menus/hero_details/panel_hero_level_up_handler.h"
#include "menus/hero_details/panel_hero_level_up_layout.h"
#include "menus/hero_details/panel_tracking_handler.h"
#include "menus/hero_details/panel_tracking_layout.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/hero_details/skill_selector_slot.h"
#include "menus/hero_details/skin_carousel.h"
#include "menus/hero_details/skin_selector_slot.h"
#include "menus/hero_details/stats_visor_handler.h"
#include "menus/hero_details/stats_visor_layout.h"
#include "menus/perks/mastery_slot.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/panel_perks_layout.h"
#include "menus/perks/perk_slot_layout.h"
#include "menus/perks/perks_visor_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = CharacterDetailsControls;
using H = PopupCharacterDetailsHandler;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Vec2 kSmallButton{200.0f, 60.0f};
constexpr engine::Vec2 kTile{150.0f, 180.0f};
// The number of skill holders in the deck. `SetupSkillSlots` pairs holder i with skill i of the
// loadout and blanks the holders that have no skill, so a shorter loadout still shows six places.
constexpr int kSkillSlots = 6;
constexpr engine::Color kPanelColour{0.08f, 0.09f, 0.13f, 0.85f};
constexpr engine::Color kSkinFrameColour{0.55f, 0.55f, 0.6f, 1.0f};
constexpr engine::Color kRunedFrameColour{0.55f, 0.35f, 0.95f, 0.35f};

// A part the hero details tour lifts above its dimming; `interactable`
// when the player presses it while lifted.
fight::TutorialHighlightComponentHandler& Liftable(engine::Object& part, bool interactable) {
  // The deck, the perks visor and the skins pass false for `interactable`, so the tour only shows
  // them. The level-up button passes true, because the player presses it while it is lifted.
  auto& lift = part.Add<fight::TutorialHighlightComponentHandler>();
  lift.m_SortingOrder = kTourLiftSortingOrder;
  lift.m_Interactable = interactable;
  return lift;
}

// A panel button: dark, with a caption that fits it.
engine::Button& PanelButton(engine::Object& parent, const char* id, const char* textId, engine::Vec2 at, H& h,
                            const char* call) {
  // `call` is the name of a method of `h`, and the caption is passed as a text id. The background
  // and the caption are looked up on the finished button and styled only if found.
  engine::Button& button = kit::Button(parent, id, textId, at, kSmallButton, h, call);
  if (auto* background = button.GetObject().Get<engine::Image>()) background->SetColor(kit::palette::kButton);
  if (auto* caption = button.GetObject().GetInChildren<engine::Label>(true)) caption->SetFontSize(26.0f);
  return button;
}

// Makes the template for a skin tile. The name, cost, level and copies labels start empty and
// belong to the slot's data; only the badge has a fixed caption.
engine::Object& SkinTile(engine::Object& parent, const HeroDetailsTileServices& services) {
  engine::Object& tile = kit::Panel(parent, "SkinTile", {0.0f, 0.0f}, kTile, false);
  auto& slot = tile.Add<SkinSelectorSlot>(services);
  slot.m_Frame = &tile.Add<engine::Image>();
  slot.m_Frame.Get()->SetColor(kSkinFrameColour);
  slot.m_SkinImage = &kit::Image(tile, "Picture", {0.0f, 20.0f}, {130.0f, 110.0f});
  slot.m_SkinName = &kit::Label(tile, C::kTileName, "", {0.0f, -55.0f}, {146.0f, 30.0f});
  slot.m_SkinName.Get()->SetFontSize(18.0f);
  slot.m_TextCost = &kit::Label(tile, C::kTileCost, "", {0.0f, -78.0f}, {146.0f, 24.0f});
  slot.m_TextCost.Get()->SetFontSize(16.0f);
  // The cost and, below, the copies count are switched off explicitly, so a tile shows neither
  // until its slot turns them on.
  slot.m_TextCost.Get()->GetObject().SetActive(false);
  slot.m_TextLevel = &kit::Label(tile, C::kTileLevel, "", {-55.0f, 72.0f}, {36.0f, 30.0f});
  slot.m_CopiesOwnedAmount = &kit::Label(tile, C::kTileCopies, "", {50.0f, 72.0f}, {46.0f, 30.0f});
  slot.m_CopiesOwnedAmount.Get()->GetObject().SetActive(false);
  engine::Object& badge = kit::Panel(tile, C::kTileBadge, {50.0f, 40.0f}, {40.0f, 24.0f}, false);
  kit::Label(badge, "Text", "HERO/TID_TILE_COLLECTIBLE", {0.0f, 0.0f}, {40.0f, 24.0f}).SetFontSize(14.0f);
  slot.m_NFTIcon = badge;
  slot.m_SelectedFrame = &kit::Panel(tile, "Selected", {0.0f, -88.0f}, {150.0f, 6.0f}, false);
  slot.m_SelectedFrame.Get()->Add<engine::Image>().SetColor(kit::palette::kHighlight);
  slot.m_Notification = &kit::Panel(tile, "Notification", {65.0f, 80.0f}, {16.0f, 16.0f}, false);
  slot.m_ContainerChosen = &kit::Panel(tile, "Chosen", {-60.0f, 40.0f}, {20.0f, 20.0f}, false);
  return tile;
}

engine::Object& MarketplaceTile(engine::Object& parent, H& h) {
  engine::Object& tile = kit::Panel(parent, "MarketplaceTile", {0.0f, 0.0f}, kTile, false);
  // The button is as large as the tile, so a press anywhere on it opens the marketplace.
  engine::Button& open =
      kit::Button(tile, "Open", "HERO/TID_BUTTON_MARKETPLACE", {0.0f, 0.0f}, kTile, h, "OpenMarketplace");
  // The tile is narrow: the caption is smaller than a panel button's.
  if (auto* caption = open.GetObject().GetInChildren<engine::Label>(true)) caption->SetFontSize(20.0f);
  return tile;
}

// Returns the inner "Tiles" panel, not the block around it. Tiles must be added to that panel: the
// title sits beside the grid in the block, so the grid does not lay it out as a cell.
engine::Object& SkinRow(engine::Object& parent, const char* id, const char* titleId, float y) {
  engine::Object& block = kit::Panel(parent, id, {0.0f, y}, {640.0f, 230.0f});
  kit::Label(block, "Title", titleId, {-200.0f, 100.0f}, {240.0f, 30.0f}).SetFontSize(20.0f);
  engine::Object& row = kit::Panel(block, "Tiles", {0.0f, -15.0f}, {640.0f, kTile.y});
  auto& grid = row.Add<engine::GridLayout>();
  grid.SetCellSize(kTile);
  grid.SetSpacing({8.0f, 8.0f});
  // One fixed row makes the tiles run on sideways instead of wrapping into the row below. Four
  // tiles take 4 * 150 + 3 * 8 = 624 of the 640 units; a fifth would need 782 and reach past the
  // panel.
  grid.SetConstraint(engine::GridConstraint::FixedRowCount);
  grid.SetConstraintCount(1);
  return row;
}

void HeroColumn(engine::Object& root, H& h) {
  engine::Engine& engine = root.GetEngine();
  engine::Object& left = kit::Panel(root, "Left", {-480.0f, -40.0f}, {900.0f, 900.0f});
  h.m_ContainerLeft = left;
  engine::Object& hero = kit::Panel(left, "HeroPanel", {0.0f, 0.0f}, {900.0f, 900.0f});
  h.m_ContainerHeroPanel = hero;
  // Made before the labels and the deck so that it lies behind them.
  kit::Image(hero, "Background", {0.0f, 0.0f}, {900.0f, 900.0f}).SetColor(kPanelColour);
  kit::Label(hero, "LevelCaption", "HERO/TID_LEVEL", {-380.0f, 400.0f}, {120.0f, 40.0f});
  h.m_TextLevel = &kit::Label(hero, "Level", "", {-290.0f, 400.0f}, {60.0f, 40.0f});
  h.m_TextRarity = &kit::Label(hero, "Rarity", "", {-120.0f, 400.0f}, {200.0f, 40.0f});
  h.m_TextVariantHeroName = &kit::Label(hero, "VariantName", "", {120.0f, 400.0f}, {300.0f, 40.0f});
  h.m_TextVariantHeroName.Get()->SetRichText(true);
  h.m_ImageEdition = &kit::Image(hero, "EditionImage", {300.0f, 400.0f}, {40.0f, 40.0f});
  h.m_TextEdition = &kit::Label(hero, "Edition", "", {380.0f, 400.0f}, {120.0f, 40.0f});
  engine::Object& collectible = kit::Panel(hero, "CollectibleId", {-330.0f, 350.0f}, {160.0f, 40.0f}, false);
  // The button has no caption of its own. The number label made next has the same place and size
  // and serves as its text.
  kit::Button(collectible, "Open", "", {0.0f, 0.0f}, {160.0f, 40.0f}, h, "OnCollectibleIdClicked");
  h.m_TextCollectibleId = &kit::Label(collectible, "Number", "", {0.0f, 0.0f}, {160.0f, 40.0f});
  h.m_ContainerCollectibleId = collectible;

  // Registration has to come before the template lookups in this function. Each lookup is still
  // checked, and a missing template only leaves its part out: the slot card, the progression bar
  // or the ultimate card.
  fight::RegisterCardTemplates(engine);
  const engine::Object* slotCard = engine.GetTemplates().Get(fight::CardTemplates::kSkillSlotCard);
  engine::Object& deck = kit::Panel(hero, C::kDeck, {0.0f, 190.0f}, {800.0f, 200.0f});
  h.m_DeckContainer = &Liftable(deck, false);
  for (int i = 0; i < kSkillSlots; ++i) {
    // Six holders centred on the deck: i = 0 gives -330 and i = 5 gives 330. The step of 132
    // leaves 8 units between holders 124 wide.
    const float x = -330.0f + 132.0f * static_cast<float>(i);
    engine::Object& holder = kit::Panel(deck, C::kSkillSlot + std::to_string(i), {x, 0.0f}, {124.0f, 172.0f});
    auto& slot = holder.Add<SkillSelectorSlot>(h.m_Tiles);
    holder.Add<engine::Image>().SetColor(kit::palette::kSkillSlotBack);
    // The slot needs its way back to the handler, since a press on it acts on the whole details
    // screen.
    slot.m_Details = &h;
    // A press opens the skill book and the card's details there; a slot of
    // a hero not owned takes no presses and shows the plain card instead.
    slot.m_OpenSkillbook = true;
    slot.m_ShowPopupSkillDetailsOnClick = true;
    slot.m_Blank = &kit::Panel(holder, "Blank", {0.0f, 0.0f}, {120.0f, 168.0f}, false);
    slot.m_SelectedFrame = &kit::Panel(holder, "Selected", {0.0f, -92.0f}, {124.0f, 6.0f}, false);
    slot.m_SelectedFrame.Get()->Add<engine::Image>().SetColor(kit::palette::kHighlight);
    slot.m_UpgradeMark = &kit::Panel(holder, "Upgradeable", {50.0f, 74.0f}, {18.0f, 18.0f}, false);
    slot.m_UpgradeMark.Get()->Add<engine::Image>().SetColor(kit::palette::kUpgradeMark);
    if (slotCard != nullptr) {
      // Each holder gets its own copy of the card, so the slots can show different skills at once.
      engine::Object& card = engine::Instantiate(*slotCard, &holder);
      card.SetName("Card");
      card.GetTransform().SetLocalScale({0.66f, 0.66f, 1.0f});
      DropFaceDetailsButton(card);
      // Without this component on the card, `m_Card` stays unset and the slot has no card face to
      // fill.
      if (auto* face = card.Get<fight::SkillVisualsHandler>()) {
        // A press selects the slot instead of opening the card's details.
        face->m_ClickToOpenDetails = false;
        slot.m_Card = face;
      }
    }
    // Made after the card so that the tint lies over it.
    slot.m_RunedFrame = &kit::Panel(holder, "Runed", {0.0f, 0.0f}, {124.0f, 172.0f}, false);
    engine::Image& runed = slot.m_RunedFrame.Get()->Add<engine::Image>();
    runed.SetColor(kRunedFrameColour);
    // The frame covers the whole holder. As a raycast target it would take the presses meant for
    // the slot beneath it.
    runed.SetRaycastTarget(false);
    if (const engine::Object* bar = engine.GetTemplates().Get(fight::CardTemplates::kSpellProgression)) {
      engine::Object& progression = engine::Instantiate(*bar, &holder);
      progression.SetName("Progression");
      // The holder reaches 86 units below its centre, so at -112 the middle of the bar stands 26
      // units under its lower edge.
      if (auto* rect = progression.Get<engine::RectNode>()) rect->SetAnchoredPosition({0.0f, -112.0f});
      progression.GetTransform().SetLocalScale({0.46f, 0.46f, 1.0f});
      slot.m_SpellProgressionHandler = progression.Get<fight::SpellProgressionHandler>();
    }
    // The order of this list is the order of the skills: `SetupSkillSlots` uses the position here
    // as the index into the loadout and as the slot's number.
    h.m_SkillSelectorSlots.emplace_back(&slot);
  }
  if (const engine::Object* menuCard = engine.GetTemplates().Get(fight::CardTemplates::kMenuCard)) {
    engine::Object& ultimate = engine::Instantiate(*menuCard, &hero);
    ultimate.SetName(C::kUltimate);
    // The ultimate card is the handler's own, outside the deck and the slot list, so
    // `SetupUltimateCard` fills it separately and lifting the deck leaves it in place.
    if (auto* rect = ultimate.Get<engine::RectNode>()) rect->SetAnchoredPosition({-330.0f, -120.0f});
    ultimate.GetTransform().SetLocalScale({0.7f, 0.7f, 1.0f});
    h.m_UltimateCard = ultimate.Get<fight::SkillVisualsHandler>();
  }
  h.m_StatsVisor = &BuildStatsVisor(hero, C::kStats, {0.0f, -80.0f}, false);
  engine::Object& perksVisor = kit::Panel(hero, C::kPerksVisor, {300.0f, -80.0f}, {200.0f, 260.0f});
  kit::Label(perksVisor, "Title", "HERO/TID_BUTTON_PERKS", {0.0f, 110.0f}, {200.0f, 40.0f});
  auto& visor = perksVisor.Add<PerksVisorHandler>();
  for (int i = 0; i < 3; ++i) {
    // The three slots stand at y = 50, -25 and -100. With a step of 75 and a height of 64, 11
    // units stay free between them.
    engine::Object& slot = kit::Panel(perksVisor, std::string(C::kPerkSlot) + std::to_string(i),
                                      {0.0f, 50.0f - 75.0f * static_cast<float>(i)}, {64.0f, 64.0f});
    BuildPerkSlot(slot, 64.0f);
    visor.m_PerkSlots.emplace_back(slot.Get<fight::PerkSlotHandler>());
  }
  // The visor panel is 260 high and ends at -130, so this slot, centred at -175, hangs below its
  // lower edge. It is still the panel's child and is lifted together with it by the tour.
  engine::Object& mastery = kit::Panel(perksVisor, "MasterySlot", {0.0f, -175.0f}, {64.0f, 64.0f});
  BuildMasterySlot(mastery, 64.0f);
  visor.m_MasterySlot = mastery.Get<MasterySlot>();
  h.m_PerksVisor = &visor;
  h.m_PerkContainer = &Liftable(perksVisor, false);

  // Each row holds the control's name, the caption's text id and the handler method to call. The
  // loop below picks buttons by row number, so moving a row means changing those checks as well.
  const char* buttons[][3] = {{C::kInfo, "HERO/TID_BUTTON_INFO", "OnInfoButtonClicked"},
                              {C::kSkillbook, "HERO/TID_BUTTON_SKILLS", "ShowSkillbook"},
                              {C::kLore, "HERO/TID_BUTTON_LORE", "ShowLore"},
                              {C::kTracking, "HERO/TID_BUTTON_RECORD", "ShowTrackingPanel"},
                              {C::kPerks, "HERO/TID_BUTTON_PERKS", "ShowPerksPanel"},
                              {C::kRecommend, "HERO/TID_BUTTON_RECOMMEND", "OnRecommendRecommendBuildButtonClicked"}};
  for (int i = 0; i < 6; ++i) {
    // Four buttons to a row: i = 3 lands at (330, -300), i = 4 starts the second row at (-330,
    // -380) and i = 5 follows at (-110, -380). The level-up button takes the fourth place of that
    // row, and the third stays empty.
    const float x = -330.0f + 220.0f * static_cast<float>(i % 4);
    const float y = -300.0f - 80.0f * static_cast<float>(i / 4);
    engine::Button& button = PanelButton(hero, buttons[i][0], buttons[i][1], {x, y}, h, buttons[i][2]);
    // The handler keeps references to only some of the buttons. The others work through their call
    // name alone.
    if (i == 0) h.m_ButtonInfo = button.GetObject();
    if (i == 1) h.m_ButtonMySpells = button.GetObject();
    if (i == 3) h.m_ButtonTracking = button.GetObject();
    // The tour has the deck and the perks edited with these.
    if (i == 1) h.m_EditDeckButton = button.GetObject().Get<engine::RectNode>();
    if (i == 4) h.m_EditPerkButton = button.GetObject().Get<engine::RectNode>();
  }
  // Last in the rows, with its cost line below it; only for an owned hero
  // that can still rise.
  ButtonLevelUpHeroHandler& levelUp = BuildLevelUpButton(hero, C::kLevelUp, "HERO/TID_BUTTON_LEVEL_UP",
                                                         {330.0f, -380.0f}, h, "OnOpenLevelUpPanelClicked");
  h.m_ButtonLevelUpHeroHandler = &levelUp;
  Liftable(levelUp.GetObject(), true);
}

void SkinsColumn(engine::Object& root, H& h) {
  engine::Object& right = kit::Panel(root, "Right", {500.0f, -40.0f}, {700.0f, 900.0f});
  h.m_ContainerRight = right;
  engine::Object& skinsPanel = kit::Panel(right, "SkinsPanel", {0.0f, 0.0f}, {700.0f, 900.0f});
  h.m_ContainerSkinsPanel = skinsPanel;
  kit::Image(skinsPanel, "Background", {0.0f, 0.0f}, {700.0f, 900.0f}).SetColor(kPanelColour);
  engine::Object& skins = kit::Panel(skinsPanel, "Skins", {0.0f, 100.0f}, {680.0f, 700.0f});
  h.m_ContainerSkins = skins;
  h.m_HeroesScroll = &Liftable(skins, false);
  // The tour's hand runs down the rows.
  h.TransformHeroDragOrigin = kit::Panel(skins, C::kHeroDragOrigin, {0.0f, 230.0f}, {10.0f, 10.0f});
  // The two marks stand at the heights of the first and last rows, 230 and -230, so the hand's
  // path crosses all three.
  h.TransformHeroDragEnd = kit::Panel(skins, C::kHeroDragEnd, {0.0f, -230.0f}, {10.0f, 10.0f});
  // The rows are 230 apart and each block is 230 high, so they touch without overlapping. A change
  // to the block height in `SkinRow` has to be matched here and in the drag marks above.
  h.m_OwnedContainerSkinSlots = SkinRow(skins, "Owned", "HERO/TID_SKINS_OWNED", 230.0f);
  h.m_UnlockedContainerSkinSlots = SkinRow(skins, "Unlocked", "HERO/TID_SKINS_UNLOCKED", 0.0f);
  h.m_LockedContainerSkinSlots = SkinRow(skins, "Locked", "HERO/TID_SKINS_LOCKED", -230.0f);

  engine::Button& shop =
      PanelButton(skinsPanel, C::kShop, "GAMEPLAY/TID_BUTTON_SHOP", {-220.0f, -330.0f}, h, "OnShopButtonClicked");
  h.m_ButtonShop = shop.GetObject();
  h.m_ButtonShopText = shop.GetObject().GetInChildren<engine::Label>(true);
  // Has the same position and size as the shop button, so the two cannot be used side by side; the
  // handler holds a reference to each in order to switch them.
  h.m_ButtonMarketplace = PanelButton(skinsPanel, C::kMarketplace, "HERO/TID_BUTTON_MARKETPLACE", {-220.0f, -330.0f}, h,
                                      "OnMarketplaceButtonClicked")
                              .GetObject();
  engine::Button& mint = PanelButton(skinsPanel, C::kMint, "WEB3/TID_MINT", {0.0f, -330.0f}, h, "OnMintButtonClicked");
  h.m_ButtonMint = &mint;
  h.m_ButtonMintText = mint.GetObject().GetInChildren<engine::Label>(true);
  // A child of the mint button, so hiding the button hides the loading mark as well.
  h.m_ButtonMintLoading = &kit::Panel(mint.GetObject(), "Loading", {0.0f, 0.0f}, {40.0f, 40.0f}, false);
  PanelButton(skinsPanel, C::kSelectSkin, "HERO/TID_BUTTON_USE_SKIN", {220.0f, -330.0f}, h,
              "OnSelectSkinButtonClicked");

  // The tile templates, outside the rows.
  h.m_SkinCarousel = &BuildSkinCarousel(skinsPanel, {0.0f, -405.0f}, {680.0f, 84.0f});
  // Made under `root` because a template inside a row would be laid out by its grid as one more
  // tile. The tile services come from the handler, which must therefore exist already.
  h.m_SkinSelectorSlotPrefab = SkinTile(root, h.m_Tiles);
  h.m_MarketplaceSelectorSlotPrefab = MarketplaceTile(root, h);
}

// Built after both columns so that an open panel covers the column behind it. Lore and information
// stand over the hero column at x = -480; tracking, perks and level-up share one place over the
// skins at x = 500.
void SidePanels(engine::Object& root, H& h, const PanelPerksServices& perks) {
  engine::Object& lore = kit::Panel(root, C::kLorePanel, {-480.0f, -40.0f}, {900.0f, 900.0f}, false);
  kit::Image(lore, "Background", {0.0f, 0.0f}, {900.0f, 900.0f}).SetColor(kPanelColour);
  h.m_TextLoreHeroName = &kit::Label(lore, "HeroName", "", {0.0f, 380.0f}, {800.0f, 60.0f});
  h.m_TextLoreQuote = &kit::Label(lore, "Quote", "", {0.0f, 280.0f}, {800.0f, 100.0f});
  h.m_TextLoreFull = &kit::Label(lore, "Lore", "", {0.0f, -50.0f}, {800.0f, 500.0f});
  // The lore is running text, so it has to wrap within the 800 units of its label.
  h.m_TextLoreFull.Get()->SetWrapping(true);
  h.m_ContainerLorePanel = lore;

  engine::Object& info = kit::Panel(root, C::kInfoPanel, {-480.0f, -40.0f}, {900.0f, 600.0f}, false);
  kit::Image(info, "Background", {0.0f, 0.0f}, {900.0f, 600.0f}).SetColor(kPanelColour);
  kit::Label(info, "Title", "HERO/TID_BUTTON_INFO", {0.0f, 250.0f}, {800.0f, 60.0f});
  h.m_ContainerPanelHeroInfo = info;

  h.m_PanelTracking = &BuildPanelTracking(root, C::kTrackingPanel, {500.0f, -40.0f});
  h.m_PanelPerks = &BuildPanelPerks(root, C::kPerksPanel, {500.0f, -40.0f}, perks);
  h.m_PanelHeroLevelUp = &BuildPanelHeroLevelUp(root, C::kLevelUpPanel, {500.0f, -40.0f}, h);
  h.m_TutorialPopup = &kit::Panel(root, "TutorialPopup", {0.0f, 0.0f}, {600.0f, 300.0f}, false);
}

}  // namespace

void BuildCharacterDetailsLayout(engine::Object& root, const PopupCharacterDetailsServices& services) {
  // Hidden until shown, as every popup.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kScreen);
  // Has to come before every builder call below: they fill this handler's fields and bind their
  // buttons to it.
  auto& h = root.Add<PopupCharacterDetailsHandler>(services);
  engine::Object& header = kit::Panel(root, "Header", {0.0f, 480.0f}, {1920.0f, 100.0f});
  h.m_HeaderTitle = &kit::Label(header, "Title", "", {0.0f, 0.0f}, {900.0f, 80.0f});
  h.m_HeaderTitle.Get()->SetFontSize(44.0f);
  h.m_ContainerHeaderButtons = &kit::Panel(header, "Currencies", {700.0f, 0.0f}, {400.0f, 80.0f});
  // Under every control: a drag where nothing else takes it turns the hero.
  engine::Object& turn = kit::Panel(root, C::kRotator, {0.0f, -40.0f}, kScreen);
  // A fully transparent image gives the panel a surface that takes drags across the whole screen
  // without being seen.
  kit::Image(turn, "Area", {0.0f, 0.0f}, kScreen).SetColor(engine::Color::Clear());
  auto& rotator = turn.Add<ContainerCharacterRotator>();
  // Starts disabled, so drags turn nothing until the rotator is enabled.
  rotator.SetEnabled(false);
  h.m_ContainerCharacterRotator = &rotator;
  // Where the skill book's own back control stands.
  h.m_EscButton =
      PanelButton(root, C::kClose, "HERO/TID_BUTTON_BACK", {-820.0f, 480.0f}, h, "OnCharacterDetailsClose").GetObject();
  HeroColumn(root, h);
  SkinsColumn(root, h);
  // The perks panel gets only its own part of the services, while the other side panels need none.
  SidePanels(root, h, services.m_Perks);
}

}  // namespace menus
