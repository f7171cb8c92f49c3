/*
 * Builds the object tree of the progression road section in code and binds its parts to the
 * handlers that drive them. BuildProgressionSection adds the PopupProgressionHandler to the root
 * first, then hands it to the builders, which fill its fields and use it as the target of their
 * buttons. The arena part holds the scrolling track; the chest screen and the three info windows
 * are its siblings and start hidden. Reward slots, skill rows and item tiles exist here only as
 * hidden templates, bound to handler fields for later copies.
 */
#include "menus/progression/road/progression_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_hint.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_graphic.h"
#include "fight/cards/card_layouts.h"
#include "menus/progression/picture.h"
#include "menus/progression/progression_widgets_layout.h"
#include "menus/progression/road/info_progression_handler.h"
#include "menus/progression/road/popup_progression_handler.h"
#include "menus/progression/road/progression_reward_slot.h"
#include "menus/progression/road/progression_unlock_spells_slots.h"
#include "menus/progression/widgets/item_collection_slot.h"
#include "menus/progression/widgets/item_collection_slot_layout.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = ProgressionControls;
using S = ProgressionSprites;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
// The slot parts are placed by hand inside this size. The unlock amount, centred at -155 and 30
// high, ends exactly at the lower edge of -170, so a lower slot would cut into it.
constexpr engine::Vec2 kSlot{200.0f, 340.0f};
constexpr engine::Vec2 kViewport{1800.0f, 560.0f};
constexpr engine::Color kMaxBarFill{0.3f, 0.75f, 1.0f, 0.45f};
// Alpha 0 makes the frame fully transparent until something gives it another colour.
constexpr engine::Color kBarFrame{1.0f, 1.0f, 1.0f, 0.0f};
// The places of the skill cards: the hero panel's six, the arena panel's
// grid cells.
constexpr engine::Vec2 kHeroCard{130.0f, 179.0f};
// Serves as both the size of the card template and the cell size of the arena panel's grid. The
// two must agree, because the card inside is scaled once for this width.
constexpr engine::Vec2 kUnlockedCard{120.0f, 165.0f};

// The menus' skill card, scaled to the width of `place` (of `size`).
void SkillCardIn(engine::Object& place, engine::Vec2 size) {
  engine::Engine& engine = place.GetEngine();
  // Must come before the lookup below, which needs the card templates to be registered.
  fight::RegisterCardTemplates(engine);
  const engine::Object* face = engine.GetTemplates().Get(fight::CardTemplates::kSkillSlotCard);
  const engine::RectNode* faceRect = face != nullptr ? face->Get<engine::RectNode>() : nullptr;
  // Without a template, or with one of no width, the place stays empty. The width check also
  // protects the division below.
  if (faceRect == nullptr || faceRect->SizeDelta().x <= 0.0f) return;
  engine::Object& card = engine::Instantiate(*face, &place);
  card.SetName("Card");
  // Only the width decides the scale, and both axes share it so the card isn't distorted. A face
  // 260 wide in a place 130 wide gets 0.5, and its height is halved too, whatever size.y says.
  const float scale = size.x / faceRect->SizeDelta().x;
  card.GetTransform().SetLocalScale({scale, scale, 1.0f});
}

engine::Image& FillBar(engine::Object& parent, const std::string& id, engine::Color colour) {
  engine::Image& bar = kit::Image(parent, id, {0.0f, 0.0f}, {0.0f, 24.0f});
  auto& rect = engine::RectNode::Of(bar.GetObject());
  // Anchored to both ends of the parent with a width delta of 0, the bar is as wide as its parent
  // and follows it when the track grows. Its height stays 24.
  rect.SetAnchorMin({0.0f, 0.5f});
  rect.SetAnchorMax({1.0f, 0.5f});
  // The visible length comes from the fill amount, not from the rectangle, so progress can change
  // without touching the anchors.
  bar.SetType(engine::ImageType::Filled);
  bar.SetFillMethod(engine::FillMethod::Horizontal);
  bar.SetColor(colour);
  return bar;
}

engine::Object& Window(engine::Object& parent, const std::string& id, engine::Vec2 size) {
  // Created hidden; the handler that receives the window has to show it.
  engine::Object& window = kit::Panel(parent, id, {0.0f, 0.0f}, size, false);
  window.Add<engine::Image>().SetColor(kit::palette::kProgressionWindow);
  return window;
}

// Pictures and texts over a slot's button let its taps through.
void LetTapsThrough(engine::Object& object, const engine::Object& button) {
  // Returning here leaves the button and everything below it untouched, so the button still
  // receives taps while its siblings and their descendants give them up.
  if (&object == &button) return;
  if (auto* graphic = object.Get<engine::Graphic>()) graphic->SetRaycastTarget(false);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) LetTapsThrough(object.Child(i), button);
}

// A slot template; every kind has the same parts.
ProgressionRewardSlot& SlotTemplate(engine::Object& templates, const std::string& id,
                                    const ProgressionRewardSlotServices& services) {
  engine::Object& slot = kit::Panel(templates, id, {0.0f, 0.0f}, kSlot);
  auto& h = slot.Add<ProgressionRewardSlot>(services);
  engine::Button& button = kit::Button(slot, C::kSlotButton, "", {0.0f, 20.0f}, {190.0f, 250.0f}, h, "OnClick");
  // The button's own image is bound next to it, along with the two sprites it can wear, so the
  // slot can restyle the button without searching for its image.
  h.m_ClaimButton = button;
  h.m_ClaimButtonImage = button.GetObject().Get<engine::Image>();
  h.m_ClaimeableSprite = S::kClaimHighlighted;
  h.m_BaseSprite = S::kClaimPlain;
  h.m_LockedFrameImage = &kit::Image(slot, "Frame", {0.0f, 40.0f}, {170.0f, 170.0f});
  h.m_GoldFrameSprite = "road_frame_gold";
  h.m_ImageLoot = &kit::Image(slot, "Loot", {0.0f, 40.0f}, {150.0f, 150.0f});
  engine::Image& defaultHero = kit::Image(slot, "DefaultHero", {0.0f, 40.0f}, {140.0f, 140.0f});
  engine::Image& defaultFrame = kit::Image(slot, "DefaultHeroFrame", {0.0f, 40.0f}, {160.0f, 160.0f});
  // Only the image components are switched off; their objects stay active. Showing the default
  // hero therefore means enabling the components, not the objects.
  defaultHero.SetEnabled(false);
  defaultFrame.SetEnabled(false);
  h.m_DefaultHeroImage = defaultHero;
  h.m_DefaultHeroFrame = defaultFrame;
  h.m_TextName = &kit::TextLine(slot, C::kSlotName, {0.0f, -70.0f}, {190.0f, 40.0f}, 22.0f);
  h.m_TextLevel = &kit::TextLine(slot, C::kSlotLevel, {70.0f, 130.0f}, {40.0f, 30.0f}, 20.0f);
  h.m_InfoImage = &kit::Image(slot, "Info", {75.0f, -30.0f}, {30.0f, 30.0f});
  // The node's height of -125 matches that of the bars panel in BuildTrack. Slots are centred
  // vertically on the track, so the nodes sit on the progress bar; move one and the other has to
  // follow.
  engine::Image& node = kit::Image(slot, C::kSlotNode, {0.0f, -125.0f}, {36.0f, 36.0f});
  // Gives a fresh copy the locked look; the three sprites bound below let the slot change it
  // later.
  ShowPicture(&node, S::kNodeLocked);
  h.m_ImageNode = node;
  h.m_SpriteLocked = S::kNodeLocked;
  h.m_SpriteClaimeable = S::kNodeClaimable;
  h.m_SpriteClaimed = S::kNodeClaimed;
  h.m_TextUnlockAmount = &kit::TextLine(slot, C::kSlotUnlock, {0.0f, -155.0f}, {190.0f, 30.0f}, 22.0f);
  h.m_ClaimedVFX = &kit::Panel(slot, "ClaimedVFX", {0.0f, 40.0f}, {190.0f, 190.0f}, false);
  // The contents bubble is a hidden child of the slot, placed above it: centred at 230 and 160
  // high, it starts at 150 while the slot itself ends at 170.
  engine::Object& contents = kit::Panel(slot, "ChestContents", {0.0f, 230.0f}, {300.0f, 160.0f}, false);
  h.m_ContainerChestContents = &contents;
  h.m_TextChestContentsName = &kit::TextLine(contents, "ChestName", {0.0f, 60.0f}, {300.0f, 30.0f}, 20.0f);
  h.m_TextChestContentsDescription = &kit::Label(contents, "ChestLoot", "", {0.0f, -20.0f}, {300.0f, 110.0f});
  // Has to stay after the last part is added, since it walks the children that exist at this
  // moment. A picture added later would keep its raycast target and could swallow taps meant for
  // the button.
  for (std::size_t i = 0; i < slot.ChildCount(); ++i) LetTapsThrough(slot.Child(i), button.GetObject());
  return h;
}

void BuildTrack(engine::Object& section, PopupProgressionHandler& h) {
  engine::Object& viewport = kit::Panel(section, C::kTrack, {0.0f, -40.0f}, kViewport);
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(true);
  scroll.SetVertical(false);
  scroll.SetMovement(engine::MovementType::Clamped);
  // The panel serves as its own viewport. Together with SetContent below this satisfies
  // ScrollToPosition, which returns without moving if either is null.
  scroll.SetViewport(&engine::RectNode::Of(viewport));
  h.m_ScrollRect = scroll;

  engine::Object& slots = kit::Panel(viewport, C::kSlots, {0.0f, 0.0f}, {kViewport.x, kViewport.y});
  auto& content = engine::RectNode::Of(slots);
  // Anchors and pivot all lie on the left edge, so at position 0 the content starts flush with the
  // viewport and extra width extends to the right only. A centred pivot would push the first slots
  // out on the left.
  content.SetAnchorMin({0.0f, 0.5f});
  content.SetAnchorMax({0.0f, 0.5f});
  content.SetPivot({0.0f, 0.5f});
  content.SetAnchoredPosition({0.0f, 0.0f});
  scroll.SetContent(&content);
  auto& layout = slots.Add<engine::HorizontalLayout>();
  // With child size control off below, slots keep their own width of 200. The spacing makes
  // neighbours start 260 apart, which any conversion from slot index to track position has to
  // respect.
  layout.SetSpacing(60.0f);
  layout.SetPadding({80, 80, 0, 0});
  layout.SetChildAlignment(engine::Alignment::MiddleLeft);
  layout.SetChildControlWidth(false);
  layout.SetChildControlHeight(false);
  layout.SetChildForceExpandWidth(false);
  layout.SetChildForceExpandHeight(false);
  h.m_Layout = layout;
  // ClearProgressTrack empties this container except for child 0, so the bars panel below must be
  // created before any slot is added. Were a slot first, it would survive the clearing and the
  // bars would be destroyed.
  h.m_ContainerRewardSlots = &slots;

  // The template's first child: the bars and the bubble, across the track.
  engine::Object& bars = kit::Panel(slots, C::kBars, {0.0f, -125.0f}, {0.0f, 60.0f});
  // Keeps the bars out of the horizontal layout, which would otherwise give them a slot's place
  // and shift the real slots along.
  bars.Add<engine::LayoutHint>().SetIgnoreLayout(true);
  auto& barsRect = engine::RectNode::Of(bars);
  // Stretches the panel over the whole content width, so the bars grow with the number of slots
  // without being resized by hand.
  barsRect.SetAnchorMin({0.0f, 0.5f});
  barsRect.SetAnchorMax({1.0f, 0.5f});
  h.m_ImageProgressBarBackground = &FillBar(bars, "BarBackground", kit::palette::kBarBack);
  h.m_ImageProgressBarMaxElo = &FillBar(bars, C::kMaxBar, kMaxBarFill);
  h.m_ImageProgressBar = &FillBar(bars, C::kBar, kit::palette::kTrophyBar);
  engine::Image& frame = kit::Image(bars, "BarFrame", {0.0f, 0.0f}, {0.0f, 30.0f});
  engine::RectNode::Of(frame.GetObject()).SetAnchorMin({0.0f, 0.5f});
  engine::RectNode::Of(frame.GetObject()).SetAnchorMax({1.0f, 0.5f});
  frame.SetColor(kBarFrame);
  h.m_ProgressBarFrame = frame;
  // The gold bar sits in a hidden panel of its own, 40 below the main bar. Showing it means
  // showing the panel, not the fill image inside.
  engine::Object& gold = kit::Panel(bars, C::kGoldBar, {0.0f, -40.0f}, {0.0f, 12.0f}, false);
  engine::RectNode::Of(gold).SetAnchorMin({0.0f, 0.5f});
  engine::RectNode::Of(gold).SetAnchorMax({1.0f, 0.5f});
  h.m_ContianerGoldProgressBar = &gold;
  h.m_GoldProgressBar = &FillBar(gold, "GoldFill", kit::palette::kTrophyGold);
  engine::Object& bubble = kit::Panel(bars, C::kBubble, {0.0f, -60.0f}, {170.0f, 50.0f});
  auto& bubbleRect = engine::RectNode::Of(bubble);
  // Both anchors are on the left end, so the bubble's x is its distance from the start of the
  // track and can be set directly from a position in the content.
  bubbleRect.SetAnchorMin({0.0f, 0.5f});
  bubbleRect.SetAnchorMax({0.0f, 0.5f});
  bubble.Add<engine::Image>().SetColor(kit::palette::kTrophyGold);
  h.m_ContainerEloBubble = &bubble;
  h.m_CurrentEloText = &kit::TextLine(bubble, C::kBubbleText, {0.0f, 0.0f}, {160.0f, 44.0f}, 26.0f);
}

void BuildChestScreen(engine::Object& root, PopupProgressionHandler& h) {
  // A sibling of the arena section rather than a child, so either can be shown without the other.
  engine::Object& chest = kit::Panel(root, C::kChestSection, {0.0f, -40.0f}, {1600.0f, 700.0f}, false);
  h.m_ChestSection = &chest;
  h.m_ImageQuillmarChest = &kit::Image(chest, C::kChestImage, {-350.0f, 40.0f}, {420.0f, 420.0f});
  h.m_TextNumberRaidChests = &kit::TextLine(chest, C::kChestTier, {-350.0f, -250.0f}, {420.0f, 60.0f}, 40.0f);
  engine::Label& elo = kit::TextLine(chest, C::kChestElo, {-350.0f, -320.0f}, {420.0f, 60.0f}, 36.0f);
  // Rich text lets the string carry markup such as colours or inline sprites; without it the tags
  // would appear as plain characters.
  elo.SetRichText(true);
  h.m_TextCurrentChestELO = elo;
  engine::Label& content = kit::Label(chest, C::kChestContent, "", {350.0f, 40.0f}, {700.0f, 460.0f});
  content.SetRichText(true);
  h.m_CurrentQuillmarChestContent = content;
  // The action is given as text, so renaming the method on the handler brings no compile error
  // here; the same holds for the other buttons.
  kit::Button(chest, C::kChestInfo, "POPUPS/TID_INFORMATION", {350.0f, -290.0f}, {360.0f, 90.0f}, h,
              "ShowQuillmarChestInfo");
}

void BuildRewardInfo(engine::Object& root, PopupProgressionHandler& h) {
  engine::Object& info = Window(root, C::kRewardInfo, {900.0f, 640.0f});
  // The base class's ShowRewardInfo shows and hides exactly this object, so it must be the whole
  // window and not an inner panel.
  h.m_ContainerRewardInfo = &info;
  h.m_ImageLoot = &kit::Image(info, "RewardLoot", {-250.0f, 100.0f}, {260.0f, 260.0f});
  h.m_TextName = &kit::TextLine(info, C::kRewardName, {150.0f, 230.0f}, {520.0f, 60.0f}, 34.0f);
  // The amount has a panel around it, so the whole unlock line can be hidden through one object.
  engine::Object& unlock = kit::Panel(info, C::kRewardUnlock, {150.0f, 160.0f}, {520.0f, 60.0f});
  h.m_ContainerUnlock = &unlock;
  engine::Label& amount = kit::TextLine(unlock, C::kRewardUnlockAmount, {0.0f, 0.0f}, {520.0f, 60.0f}, 30.0f);
  amount.SetRichText(true);
  h.m_TextUnlockAmount = amount;
  engine::Label& contents = kit::Label(info, C::kRewardContents, "", {150.0f, -60.0f}, {520.0f, 340.0f});
  contents.SetRichText(true);
  h.m_TextChestContentsDescription = contents;
  h.m_QuillmarChestInfo = &kit::Label(info, C::kQuillmarInfo, "", {-250.0f, -170.0f}, {340.0f, 150.0f});
  // The {0} is a placeholder to be filled with a number before display; the sprite tag after it
  // adds the trophy icon.
  h.m_QuillmarChestInfoFormat = "+1 chest every {0}<sprite name=trophy_icon>";
  kit::Button(info, C::kCloseRewardInfo, "MISC/TID_BUTTON_CLOSE", {300.0f, 270.0f}, {260.0f, 70.0f}, h,
              "CloseRewardInfo");
}

void BuildHeroInfo(engine::Object& root, PopupProgressionHandler& h) {
  engine::Object& info = Window(root, C::kHeroInfo, {1400.0f, 760.0f});
  h.m_HeroInfoPopup = &info;
  h.m_ImageHero = &kit::Image(info, "HeroImage", {-480.0f, 120.0f}, {340.0f, 420.0f});
  h.m_TextHeroName = &kit::TextLine(info, C::kHeroName, {180.0f, 310.0f}, {900.0f, 60.0f}, 40.0f);
  h.m_TextHeroLore = &kit::Label(info, C::kHeroLore, "", {180.0f, 190.0f}, {900.0f, 160.0f});
  engine::Object& skills = kit::Panel(info, "HeroSkills", {180.0f, -110.0f}, {900.0f, 340.0f});
  h.m_ContainerHeroBaseSpells = &skills;
  for (int k = 0; k < 6; ++k) {
    // Centres run from -375 to 375 in steps of 150, symmetrical about the panel. Cards 130 wide
    // leave gaps of 20, and the outer edges at 440 stay within the panel's half width of 450.
    // Another number of cards needs a new start value.
    const engine::Vec2 at{-375.0f + 150.0f * static_cast<float>(k), 0.0f};
    SkillCardIn(kit::Panel(skills, "Skill" + std::to_string(k + 1), at, kHeroCard), kHeroCard);
  }
  kit::Button(info, C::kCloseHeroInfo, "MISC/TID_BUTTON_CLOSE", {550.0f, 330.0f}, {260.0f, 70.0f}, h, "CloseHeroInfo");
}

ui::ButtonVisuals& Tab(engine::Object& parent, const char* id, const char* textId, float x,
                       InfoProgressionHandler& info, const char* call) {
  engine::Button& button = kit::Button(parent, id, textId, {x, 300.0f}, {280.0f, 80.0f}, info, call);
  auto& visuals = button.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = button;
  // The background is the button's own image, looked up on the same object, so the visuals restyle
  // the picture the user taps.
  visuals.m_ButtonBackground = button.GetObject().Get<engine::Image>();
  return visuals;
}

void BuildArenaInfo(engine::Object& root, PopupProgressionHandler& h) {
  engine::Object& window = Window(root, C::kArenaInfo, {1400.0f, 800.0f});
  auto& info = window.Add<InfoProgressionHandler>(h.m_Info);
  // Links the two handlers both ways: the window can reach the road, and the road can open the
  // window. The tabs below call the window's handler, while its close button calls the road's.
  info.m_Road = h;
  h.m_InfoPopup = info;
  // Tab centres are 300 apart and the tabs 280 wide, which leaves gaps of 20. A fifth tab would
  // need new positions for them all.
  info.m_ButtonSpells = Tab(window, C::kTabSkills, "HERO/TID_BUTTON_SKILLS", -450.0f, info, "OnInfoSpellsClicked");
  info.m_ButtonItems = Tab(window, C::kTabItems, "", -150.0f, info, "OnInfoItemsClicked");
  info.m_ButtonLore = Tab(window, C::kTabLore, "HERO/TID_BUTTON_LORE", 150.0f, info, "OnInfoLoreClicked");
  info.m_ButtonInformation =
      Tab(window, C::kTabInformation, "POPUPS/TID_INFORMATION", 450.0f, info, "OnInfoInformationClicked");

  // The four panels share one place and size and all start hidden, so opening the window isn't
  // enough: one of them has to be shown as well, and the others kept hidden to avoid overlap.
  engine::Object& skills = kit::Panel(window, C::kPanelSkills, {0.0f, -40.0f}, {1300.0f, 560.0f}, false);
  info.m_PanelSpells = &skills;
  engine::Object& rows = kit::Panel(skills, "Rows", {0.0f, 0.0f}, {1300.0f, 560.0f});
  auto& rowLayout = rows.Add<engine::VerticalLayout>();
  rowLayout.SetSpacing(10.0f);
  rowLayout.SetChildAlignment(engine::Alignment::UpperCenter);
  // Rows keep the size of their template; the layout only stacks them, 10 apart, from the top.
  rowLayout.SetChildControlWidth(false);
  rowLayout.SetChildControlHeight(false);
  rowLayout.SetChildForceExpandWidth(false);
  rowLayout.SetChildForceExpandHeight(false);
  info.m_ContainerInfoSpells = &rows;
  engine::Object& items = kit::Panel(window, "PanelItems", {0.0f, -40.0f}, {1300.0f, 560.0f}, false);
  info.m_PanelItems = &items;
  info.m_ContainerInfoItems = &kit::Panel(items, "Items", {0.0f, 0.0f}, {1300.0f, 560.0f});
  engine::Object& lore = kit::Panel(window, C::kPanelLore, {0.0f, -40.0f}, {1300.0f, 560.0f}, false);
  info.m_PanelLore = &lore;
  info.m_LoreText = &kit::Label(lore, C::kLoreText, "", {0.0f, 0.0f}, {1200.0f, 520.0f});
  engine::Object& information = kit::Panel(window, C::kPanelInformation, {0.0f, -40.0f}, {1300.0f, 560.0f}, false);
  info.m_PanelInformation = &information;
  kit::Image(information, "InformationImage", {-420.0f, 0.0f}, {360.0f, 360.0f});
  info.m_InformationText = &kit::Label(information, C::kInformationText, "", {200.0f, 0.0f}, {800.0f, 520.0f});
  kit::Button(window, C::kCloseArenaInfo, "MISC/TID_BUTTON_CLOSE", {0.0f, -362.0f}, {300.0f, 64.0f}, h,
              "CloseInfoPanel");

  // The row and item templates, hidden.
  engine::Object& templates = kit::Panel(window, "Templates", {0.0f, 0.0f}, {0.0f, 0.0f}, false);
  // The height is one card plus 10 above and below: 165 + 20 = 185. A second line of cards would
  // need 340 and wouldn't fit.
  engine::Object& row = kit::Panel(templates, "HeroRow", {0.0f, 0.0f}, {1280.0f, kUnlockedCard.y + 20.0f});
  auto& slots = row.Add<ProgressionUnlockSpellsSlots>();
  slots.m_HeroImage = &kit::Image(row, "HeroPortrait", {-560.0f, 0.0f}, {140.0f, 140.0f});
  // The cards start at 90 - 530 = -440, clear of the portrait, which ends at -490. The width holds
  // seven columns (7 * 120 + 6 * 20 = 960) but not eight, which need 1100; check this when
  // kColumns changes.
  engine::Object& cards = kit::Panel(row, "Cards", {90.0f, 0.0f}, {1060.0f, kUnlockedCard.y + 20.0f});
  auto& grid = cards.Add<engine::GridLayout>();
  grid.SetCellSize(kUnlockedCard);
  grid.SetSpacing({20.0f, 10.0f});
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
  grid.SetConstraintCount(ProgressionUnlockSpellsSlots::kColumns);
  slots.m_SpellContainer = grid;
  engine::Object& card = kit::Panel(templates, "SkillCard", {0.0f, 0.0f}, kUnlockedCard);
  SkillCardIn(card, kUnlockedCard);
  // The card to copy is bound on the row template, next to the grid that will hold the copies.
  slots.m_SpellPrefab = &card;
  info.m_PrefabSkillsUnlocked = &row;
  info.m_PrefabItemsUnlocked =
      &BuildItemCollectionSlot(templates, "ItemSlot", {0.0f, 0.0f}, true, info.m_ItemTiles).GetObject();
}

}  // namespace

void BuildProgressionSection(engine::Object& root, const PopupProgressionServices& services) {
  engine::RectNode::Of(root).SetSizeDelta(kScreen);
  // Comes before the builders because they write into this handler and register it as the target
  // of their buttons.
  auto& h = root.Add<PopupProgressionHandler>(services);
  h.m_ImageBackground = &root.Add<engine::Image>();
  // Each tier list ascends and has one picture fewer than its picture list needs as a minimum: a
  // soft amount of 500 gets reward_soft_1, 501 gets reward_soft_2 and 1001 the extra last one. Add
  // a tier and its picture together.
  h.m_SoftCurrencyTiers = {100, 500, 1000};
  h.m_SoftCurrencyImages = {"reward_soft_0", "reward_soft_1", "reward_soft_2", "reward_soft_3"};
  h.m_HardCurrencyTiers = {20, 100, 500};
  h.m_HardCurrencyImages = {"reward_hard_0", "reward_hard_1", "reward_hard_2", "reward_hard_3"};
  h.m_CosmeticXpTiers = {100, 500};
  h.m_CosmeticXpImages = {"reward_vanity_0", "reward_vanity_1", "reward_vanity_2"};
  h.m_HeroOrbsImage = "reward_hero_orbs";
  h.m_DefaultProgressBarSprite = "road_bar_frame";
  h.m_DefaultProgressBarFrameSprite = "road_bar";
  h.m_GoldProgressBarSprite = "road_bar_frame_gold";
  h.m_GoldProgressBarFrameSprite = "road_bar_gold";

  h.m_TextArenaName = &kit::TextLine(root, C::kTitle, {0.0f, 460.0f}, {1200.0f, 90.0f}, 56.0f);
  kit::Button(root, C::kBack, "HERO/TID_BUTTON_BACK", {-800.0f, 460.0f}, {240.0f, 90.0f}, h, "GoBack");
  h.m_TextEndsIn = BuildSeasonCountdown(root, C::kEndsIn, {0.0f, 385.0f}, {800.0f, 50.0f}, 28.0f,
                                        DisplaySeasonTime::TimerType::SEASON, true, services.m_Countdown)
                       .m_Label;

  // Holds what belongs to the arena view alone: the track, the glow and the information button.
  // Title, back button and arrows hang on the root, so they stay when this section is hidden.
  engine::Object& arena = kit::Panel(root, C::kArenaSection, {0.0f, 0.0f}, kScreen);
  h.m_ArenaSection = &arena;
  // Spans x from 800 to 920, across the viewport's right edge at 900, and starts hidden.
  engine::Object& glow = kit::Panel(arena, C::kLockedGlow, {860.0f, -40.0f}, {120.0f, 600.0f}, false);
  glow.Add<engine::Image>().SetColor(kit::palette::kTrophyGold.WithAlpha(0.35f));
  h.m_QuillmarRoadLockedGlow = glow;
  kit::Button(arena, C::kInfo, "POPUPS/TID_INFORMATION", {780.0f, 460.0f}, {300.0f, 90.0f}, h, "OnInfoButtonClicked");
  BuildTrack(arena, h);
  BuildChestScreen(root, h);

  // The button's object is kept rather than the button itself, so the arrow can disappear
  // completely when there is nowhere to go; the next arrow is bound the same way.
  h.m_ContainerPreviousArena = &kit::Button(root, C::kPrevious, "HERO/TID_BUTTON_BACK", {-820.0f, -420.0f},
                                            {200.0f, 90.0f}, h, "OnPreviousArenaClicked")
                                    .GetObject();
  h.m_ContainerNextArena =
      &kit::Button(root, C::kNext, "MISC/TID_NEXT", {820.0f, 330.0f}, {200.0f, 90.0f}, h, "OnNextArenaClicked")
           .GetObject();

  BuildRewardInfo(root, h);
  BuildHeroInfo(root, h);
  BuildArenaInfo(root, h);

  // The hidden parent keeps the templates off the screen while the section owns them. It is
  // separate from the track's container, so ClearProgressTrack can't destroy them.
  engine::Object& templates = kit::Panel(root, "SlotTemplates", {0.0f, 0.0f}, {0.0f, 0.0f}, false);
  // The four templates are built alike and differ only in name, but each has its own field, so one
  // kind of slot can be changed without affecting the rest.
  h.m_PrefabRewardSlot = &SlotTemplate(templates, "RewardSlot", services.m_Slots).GetObject();
  h.m_PrefabAvatarSlot = &SlotTemplate(templates, "AvatarSlot", services.m_Slots).GetObject();
  h.m_PrefabDioramaSlot = &SlotTemplate(templates, "DioramaSlot", services.m_Slots).GetObject();
  h.m_PrefabHeroSlot = &SlotTemplate(templates, "HeroSlot", services.m_Slots).GetObject();
}

}  // namespace menus
