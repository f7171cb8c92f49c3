/*
 * Builds the object tree of the battle pass screen in code and binds its parts to the handlers
 * that run it. `BuildBattlepassPopupLayout` adds the screen's handler first, because buttons,
 * slots and side panels all need it, then works through header, track, panels and pictures. The
 * reward slots are not placed in the track: they are built under an inactive holder and bound to
 * the handler as templates. Buttons name their action by string, which must match a call
 * registered by the component they are given. Marks lying over a button are taken out of hit
 * testing once their children exist.
 */
#include "menus/battle_pass/battlepass_layout.h"

#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_graphic.h"
#include "menus/badges/todo_handler.h"
#include "menus/badges/todo_layout.h"
#include "menus/battle_pass/battlepass_cyclic_reward_slot.h"
#include "menus/battle_pass/battlepass_info_handler.h"
#include "menus/battle_pass/battlepass_reward_slot.h"
#include "menus/battle_pass/battlepass_reward_visuals.h"
#include "menus/battle_pass/go_to_battlepass_slot_handler.h"
#include "menus/battle_pass/popup_battlepass_handler.h"
#include "menus/progression/progression_widgets_layout.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/popups/popup_kind.h"
#include "ui/toolkit/animation/ui_animation_handler.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = BattlepassControls;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Vec2 kView{1760.0f, 700.0f};
// The rows have to fit the 700 of the view: 330 and 250 with a margin of 10 at the top and bottom
// edges take 600, which leaves a band of 100 between them for the track's fill. The tallest slots,
// 320 and 240, stay within their rows.
constexpr float kPayingHeight = 330.0f;
constexpr float kFreeHeight = 250.0f;
constexpr engine::Vec2 kPayingSlot{kBattlepassSlotWidth, 300.0f};
constexpr engine::Vec2 kFreeSlot{kBattlepassSlotWidth, 220.0f};
constexpr engine::Vec2 kCyclicSlot{kBattlepassSlotWidth, 560.0f};
constexpr engine::Color kBackground{0.07f, 0.08f, 0.14f, 1.0f};
constexpr engine::Color kFreeColour{0.22f, 0.30f, 0.42f, 1.0f};
constexpr engine::Color kPremiumColour{0.45f, 0.32f, 0.12f, 1.0f};
constexpr engine::Color kVipColour{0.36f, 0.16f, 0.42f, 1.0f};
constexpr engine::Color kPanelColour{0.10f, 0.12f, 0.20f, 0.98f};
constexpr engine::Color kBackdropTint{1.0f, 1.0f, 1.0f, 0.15f};
// A reward slot's button, its hero frame and its marks.
constexpr engine::Color kTapColour{0.0f, 0.0f, 0.0f, 0.2f};
constexpr engine::Color kCyclicTapColour{0.30f, 0.22f, 0.10f, 1.0f};
constexpr engine::Color kHeroFrameColour{0.9f, 0.8f, 0.4f, 1.0f};
constexpr engine::Color kClaimedColour{0.1f, 0.5f, 0.2f, 0.9f};
constexpr engine::Color kLockedColour{0.2f, 0.2f, 0.2f, 0.9f};
constexpr engine::Color kMainGlowColour{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color kSecondaryGlowColour{0.5f, 0.8f, 1.0f, 1.0f};
constexpr engine::Color kClaimEffectColour{1.0f, 1.0f, 1.0f, 0.25f};
// The experience bar and the track of the tiers.
constexpr engine::Color kExperienceFill{0.3f, 0.7f, 1.0f, 1.0f};
constexpr engine::Color kTrackColour{0.05f, 0.06f, 0.10f, 1.0f};
constexpr engine::Color kTrackFill{1.0f, 0.8f, 0.25f, 1.0f};

// Turns off hit testing for the object and everything below it, so that a tap reaches the button
// they cover. It works on the children present at the time of the call; one added later still
// catches taps, so call it last.
void NotATarget(engine::Object& object) {
  if (auto* graphic = object.Get<engine::Graphic>()) graphic->SetRaycastTarget(false);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) NotATarget(object.Child(i));
}

engine::Object& Hidden(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size,
                       engine::Color colour) {
  // The `false` makes the panel start inactive; its handler turns it on when the mark or panel is
  // due.
  engine::Object& panel = kit::Panel(parent, id, at, size, false);
  panel.Add<engine::Image>().SetColor(colour);
  return panel;
}

// A translated caption filling `parent`, at `fontSize`.
engine::Label& Caption(engine::Object& parent, const char* textId, engine::Vec2 size, float fontSize,
                       engine::Vec2 at = {0.0f, 0.0f}) {
  engine::Label& label = kit::Label(parent, "Text", textId, at, size);
  label.SetFontSize(fontSize);
  return label;
}

engine::Button& ColouredButton(engine::Object& parent, const char* id, const char* textId, engine::Vec2 at,
                               engine::Vec2 size, engine::Component& handler, const char* call) {
  engine::Button& button = kit::Button(parent, id, textId, at, size, handler, call);
  if (auto* background = button.GetObject().Get<engine::Image>()) background->SetColor(kit::palette::kConfirmButton);
  return button;
}

// One reward's picture, texts and marks, on `object` (sized `size`).
BattlepassRewardVisuals& BuildVisual(PopupBattlepassHandler& screen, engine::Object& object, engine::Vec2 size,
                                     engine::Color colour) {
  // The visual keeps handles to its parts and the parts start in their neutral state: the plain
  // picture on, the hero pictures off, and claimed, locked, glows and claim effect hidden. A part
  // added here needs both its handle and a resting state.
  auto& v = object.Add<BattlepassRewardVisuals>();
  v.m_Screen = &screen;
  engine::Image& frame = kit::Image(object, C::kFrame, {0.0f, 0.0f}, size);
  frame.SetColor(colour);
  v.m_FrameImage = &frame;
  // The side comes from the width for both axes, so the picture stays square in slots of any
  // height. A reward 0.8 of the slot wide gets a picture 0.48 of the slot's width.
  const engine::Vec2 picture{size.x * 0.6f, size.x * 0.6f};
  v.m_RewardImage = &kit::Image(object, C::kPicture, {0.0f, size.y * 0.08f}, picture);
  engine::Image& heroFrame = kit::Image(object, C::kHeroFrame, {0.0f, size.y * 0.08f}, picture);
  heroFrame.SetColor(kHeroFrameColour);
  // The hero frame and hero picture lie exactly over the plain picture, and are switched by
  // disabling the image component rather than by hiding the object.
  heroFrame.SetEnabled(false);
  v.m_HeroFrameImage = &heroFrame;
  engine::Image& hero = kit::Image(object, C::kHero, {0.0f, size.y * 0.08f}, picture);
  hero.SetEnabled(false);
  v.m_HeroImage = &hero;
  v.m_TierText = &kit::TextLine(object, C::kTier, {0.0f, size.y * 0.42f}, {size.x, 30.0f}, 20.0f);
  v.m_RewardNameText = &kit::TextLine(object, C::kName, {0.0f, -size.y * 0.36f}, {size.x, 40.0f}, 20.0f);
  engine::Object& claimed = Hidden(object, C::kClaimed, {0.0f, 0.0f}, {size.x * 0.5f, 40.0f}, kClaimedColour);
  Caption(claimed, "BATTLEPASS/TID_CLAIMED", {size.x * 0.5f, 40.0f}, 18.0f);
  v.m_ClaimedImage = &claimed;
  // Has the same place and size as the claimed mark, so the two are meant to be shown one at a
  // time.
  engine::Object& locked = Hidden(object, C::kLocked, {0.0f, 0.0f}, {size.x * 0.5f, 40.0f}, kLockedColour);
  Caption(locked, "MISC/TID_LOCKED", {size.x * 0.5f, 40.0f}, 18.0f);
  v.m_LockedImage = &locked;
  // A strip 12 high whose centre is 6 above the bottom edge sits flush with it: for a height of
  // 180 the centre is -84 and the strip runs from -90 to -78. The secondary glow uses the same
  // strip.
  v.m_MainGlow = &Hidden(object, C::kMainGlow, {0.0f, -size.y * 0.5f + 6.0f}, {size.x, 12.0f}, kMainGlowColour);
  v.m_SecondaryGlow =
      &Hidden(object, C::kSecondaryGlow, {0.0f, -size.y * 0.5f + 6.0f}, {size.x, 12.0f}, kSecondaryGlowColour);
  v.m_ClaimVFX = &Hidden(object, C::kClaimEffect, {0.0f, 0.0f}, size, kClaimEffectColour);
  // The punch scales the reward's own object, so picture, texts and marks move together. One beat
  // lasts 0.8 and repeats for as long as the animation is left playing.
  engine::SequencerStep punch;
  punch.kind = engine::SequencerStep::Kind::PunchScale;
  punch.object = &object;
  punch.vector = {0.06f, 0.06f, 0.0f};
  punch.duration = 0.8f;
  ui::UIAnimationHandler& attention = ui::AddAnimationOnRequest(object, {punch});
  attention.m_PlayOnLoop = true;
  v.m_ItemAnimator = &attention;
  // Runs after the last child is in place, captions included; the slot's tap button is outside
  // this object and keeps its hits.
  NotATarget(object);
  return v;
}

// A reward slot: the tap area, its rewards' container, the level and the
// pay-to-advance button.
BattlepassRewardSlot& BuildSlot(PopupBattlepassHandler& screen, engine::Object& templates, const char* id,
                                engine::Vec2 size, const std::vector<Raid::BattlePassTier>& places, bool levels) {
  // `places` lists the rewards from front to back and must hold one or two entries: the first goes
  // to the main place, a later one to the secondary. `levels` adds the level text and the
  // experience icon, which the free templates have and the paying ones lack.
  engine::Object& root = kit::Panel(templates, id, {0.0f, 0.0f}, size);
  // The slot gets the services the screen holds for its slots, so claims made from templates and
  // from the screen work with the same set.
  auto& slot = root.Add<BattlepassRewardSlot>(screen.m_Slots);
  slot.m_Screen = &screen;
  // The tap area covers the whole slot and lies under the rewards and the node, which is why both
  // are taken out of hit testing.
  engine::Button& tap = kit::Button(root, C::kTap, "", {0.0f, 0.0f}, size, slot, "OnPointerClick");
  if (auto* background = tap.GetObject().Get<engine::Image>()) background->SetColor(kTapColour);
  engine::Object& rewards = kit::Panel(root, C::kRewards, {0.0f, 0.0f}, {size.x, size.y - 40.0f});
  slot.m_SlotContianer = rewards;
  slot.m_HasSecondary = places.size() > 1;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Raid::BattlePassTier tier = places[i];
    // Two rewards are made smaller so that both can be seen when staggered: in a slot 300 high the
    // container has 260, and a shared place gets 182 of it and 0.8 of the width. A single reward
    // fills the container.
    const engine::Vec2 own =
        places.size() > 1 ? engine::Vec2{size.x * 0.8f, (size.y - 40.0f) * 0.7f} : engine::Vec2{size.x, size.y - 40.0f};
    const engine::Color colour = tier == Raid::BattlePassTier::VIP       ? kVipColour
                                 : tier == Raid::BattlePassTier::PREMIUM ? kPremiumColour
                                                                         : kFreeColour;
    const char* name = tier == Raid::BattlePassTier::VIP       ? "Vip"
                       : tier == Raid::BattlePassTier::PREMIUM ? "Premium"
                                                               : "Free";
    engine::Object& place = kit::Panel(rewards, name, {0.0f, 0.0f}, own);
    BattlepassRewardVisuals& visual = BuildVisual(screen, place, own, colour);
    BattlepassRewardSlot::BattlePassSlot& held = i == 0 ? slot.m_MainBattlepassSlot : slot.m_SecondaryBattlepassSlot;
    held.m_BattlePassTier = tier;
    held.m_BattlePassRewardVisual = &visual;
  }
  if (slot.m_HasSecondary) {
    // The names `premium` and `vip` hold because the one caller with two places passes them in
    // that order; the code itself goes by position in the list.
    if (auto* premium = slot.m_MainBattlepassSlot.m_BattlePassRewardVisual.Get()) premium->SetToMainPosition();
    if (auto* vip = slot.m_SecondaryBattlepassSlot.m_BattlePassRewardVisual.Get()) vip->SetToSecondaryPosition();
    // The two rewards take the front in turn.
    engine::SequencerStep wait;
    // The loop waits 1.5 and then calls the slot by name, so the front reward changes every 1.5
    // while it plays. With the wait first, the main reward keeps the front for a full turn at the
    // start.
    wait.kind = engine::SequencerStep::Kind::Interval;
    wait.duration = 1.5f;
    engine::SequencerStep swap;
    swap.kind = engine::SequencerStep::Kind::Callback;
    swap.component = &slot;
    swap.call = "ChangeSlotPosition";
    ui::UIAnimationHandler& alternation = ui::AddAnimationOnRequest(rewards, {wait, swap});
    alternation.m_PlayOnLoop = true;
    slot.m_AnimationHandler = &alternation;
  }
  // Half of the 36 high node above the lower edge, which puts it flush with the bottom: in a slot
  // 300 high the centre is -132 and the node runs from -150 to -114.
  const float bottom = -size.y * 0.5f + 18.0f;
  engine::Object& node = kit::Panel(root, C::kNode, {0.0f, bottom}, {size.x, 36.0f});
  slot.m_ContainerNode = node;
  // Without levels these two handles stay empty, so code that uses them must allow for it. The
  // text and the icon share the centre of the node.
  if (levels) {
    slot.m_TextLevel = &kit::TextLine(node, C::kLevel, {0.0f, 0.0f}, {size.x, 36.0f}, 24.0f);
    engine::Image& icon = kit::Image(node, C::kExperienceIcon, {0.0f, 0.0f}, {36.0f, 36.0f});
    icon.SetSprite(engine::Sprite::Make("sprite_bp_experience", 36.0f, 36.0f));
    slot.m_ImageExperienceCurrency = icon.GetObject();
  }
  // The pay button below is a child of the root, not of the node, so it is untouched by this call
  // and can still be pressed.
  NotATarget(node);
  engine::Button& pay =
      kit::Button(root, C::kPayToAdvance, "", {0.0f, bottom}, {size.x, 36.0f}, slot, "OnPayToAdvanceButtonClicked");
  // Lies exactly where the node is and starts hidden, so the level shows until there is an advance
  // to pay for.
  pay.GetObject().SetActive(false);
  engine::Image* background = pay.GetObject().Get<engine::Image>();
  if (background != nullptr) background->SetColor(kit::palette::kConfirmButton);
  auto& visuals = pay.GetObject().Add<ui::ButtonVisuals>();
  // The visuals recolour the button's background between the confirm and the spent colour, so they
  // need the same image that was coloured above.
  visuals.m_Button = &pay;
  visuals.m_ButtonBackground = background;
  visuals.m_ChangeBaseColor = true;
  visuals.m_BaseColorBackground = kit::palette::kConfirmButton;
  visuals.m_DisabledColorBackground = kit::palette::kSpentButton;
  engine::Label& cost = kit::TextLine(pay.GetObject(), C::kPayToAdvanceCost, {0.0f, 0.0f}, {size.x, 36.0f}, 20.0f);
  // Rich text lets the cost carry markup. The label covers the whole button, so it must not take
  // the press itself.
  cost.SetRichText(true);
  cost.SetRaycastTarget(false);
  slot.m_PayToAdvanceButton = &pay;
  slot.m_PayToAdvanceCostText = &cost;
  return slot;
}

// The slot's visible parts go under one "Marks" panel beside the tap button, which lets a single
// call take them out of hit testing. The starting state is that of a slot with nothing to claim:
// info shown, both glows and the badge hidden.
BattlepassCyclicRewardSlot& BuildCyclicSlot(PopupBattlepassHandler& screen, engine::Object& templates) {
  engine::Object& root = kit::Panel(templates, C::kCyclicSlot, {0.0f, 0.0f}, kCyclicSlot);
  auto& slot = root.Add<BattlepassCyclicRewardSlot>(screen.m_Slots);
  slot.m_Screen = &screen;
  engine::Button& tap = kit::Button(root, C::kTap, "", {0.0f, 0.0f}, kCyclicSlot, slot, "OnPointerClick");
  if (auto* background = tap.GetObject().Get<engine::Image>()) background->SetColor(kCyclicTapColour);
  engine::Object& marks = kit::Panel(root, "Marks", {0.0f, 0.0f}, kCyclicSlot);
  Caption(marks, "BATTLEPASS/TID_CYCLIC_REWARD", {kCyclicSlot.x, 60.0f}, 26.0f, {0.0f, 220.0f});
  // Centre -270 and height 12 give a strip from -276 to -264, just inside the lower edge at -280.
  slot.m_MainGlow = &Hidden(marks, C::kMainGlow, {0.0f, -270.0f}, {kCyclicSlot.x, 12.0f}, kMainGlowColour);
  slot.m_SecondaryGlow =
      &Hidden(marks, C::kSecondaryGlow, {0.0f, -270.0f}, {kCyclicSlot.x, 12.0f}, kSecondaryGlowColour);
  engine::Object& info = kit::Panel(marks, C::kCyclicInfo, {0.0f, 0.0f}, {kCyclicSlot.x, 120.0f});
  Caption(info, "BATTLEPASS/TID_CYCLIC_REWARD_INFO", {kCyclicSlot.x - 20.0f, 120.0f}, 20.0f);
  slot.m_InfoObject = info;
  ToDoHandler& badge = BuildToDo(marks, ToDoType::NONE, {70.0f, 250.0f});
  badge.GetObject().SetActive(false);
  slot.m_ToDoHandler = &badge;
  // Comes after the badge is built, so that a tap on the badge counts as a tap on the slot.
  NotATarget(marks);
  return slot;
}

// Makes one rail of the track. Anchor and pivot sit on the same edge, top or bottom, so the row
// keeps its margin of 10 from that edge and its height extends towards the middle. It starts with
// no width and is anchored at the left.
engine::Object& Row(engine::Object& content, const char* id, bool top, float height) {
  engine::Object& row = kit::Panel(content, id, {0.0f, 0.0f}, {0.0f, height});
  auto& rect = *row.Get<engine::RectNode>();
  const float y = top ? 1.0f : 0.0f;
  rect.SetAnchors({0.0f, y}, {0.0f, y});
  rect.SetPivot({0.0f, y});
  rect.SetAnchoredPosition({0.0f, top ? -10.0f : 10.0f});
  auto& layout = row.Add<engine::HorizontalLayout>();
  // Both rails use the same spacing and padding, and the slot templates share one width, so slots
  // with the same index stand in one column. Changing either value for one rail alone would break
  // the columns.
  layout.SetSpacing(static_cast<float>(kBattlepassTrackSpacing));
  layout.SetPadding({kBattlepassTrackPadding, kBattlepassTrackPadding, 0, 0});
  // The group only places its children. Without these four settings it could stretch slots to fill
  // the row, and their widths would no longer match across the rails.
  layout.SetChildControlWidth(false);
  layout.SetChildControlHeight(false);
  layout.SetChildForceExpandWidth(false);
  layout.SetChildForceExpandHeight(false);
  layout.SetChildAlignment(engine::Alignment::MiddleLeft);
  return row;
}

GoToBattlepassSlotHandler& BuildGoTo(PopupBattlepassHandler& screen, engine::Object& root, const char* id,
                                     engine::Vec2 at) {
  // The jump button starts hidden. It carries two faces in the same spot, a level number and a
  // picture; the number is on at first and the picture off.
  engine::Object& holder = kit::Panel(root, id, at, {120.0f, 120.0f}, false);
  auto& button = holder.Add<GoToBattlepassSlotHandler>();
  button.m_Screen = &screen;
  engine::Button& press =
      kit::Button(holder, C::kGoToPress, "", {0.0f, 0.0f}, {120.0f, 120.0f}, button, "OnPointerClick");
  if (auto* background = press.GetObject().Get<engine::Image>()) background->SetColor(kit::palette::kConfirmButton);
  engine::Object& level = kit::Panel(holder, C::kGoToLevel, {0.0f, 0.0f}, {120.0f, 120.0f});
  button.m_LevelText = &kit::TextLine(level, "Text", {0.0f, 0.0f}, {120.0f, 120.0f}, 40.0f);
  button.m_LevelContainer = level;
  engine::Image& icon = kit::Image(holder, C::kGoToIcon, {0.0f, 0.0f}, {90.0f, 90.0f});
  icon.SetSprite(engine::Sprite::Make("sprite_bp_hero_skin", 90.0f, 90.0f));
  icon.GetObject().SetActive(false);
  button.m_Icon = &icon;
  // Both faces cover the press area completely, so neither may catch the tap.
  NotATarget(level);
  NotATarget(icon.GetObject());
  return button;
}

// The quests page starts active and the other two inactive, the same choice
// `BattlepassInfoHandler::Show` makes, so the panel never holds two visible pages.
BattlepassInfoHandler& BuildInfoPanel(engine::Object& root) {
  engine::Object& panel = Hidden(root, C::kInfoPanel, {0.0f, 0.0f}, {1500.0f, 860.0f}, kPanelColour);
  auto& info = panel.Add<BattlepassInfoHandler>();
  ColouredButton(panel, C::kInfoClose, "MISC/TID_BUTTON_CLOSE", {600.0f, 370.0f}, {240.0f, 80.0f}, info, "Hide");
  ColouredButton(panel, C::kQuestsTab, "BATTLEPASS/TID_INFO_QUESTS", {-450.0f, 370.0f}, {280.0f, 80.0f}, info,
                 "OnQuestsClicked");
  ColouredButton(panel, C::kVanityTab, "BATTLEPASS/TID_INFO_VANITY", {-150.0f, 370.0f}, {280.0f, 80.0f}, info,
                 "OnVanityClicked");
  ColouredButton(panel, C::kPurchaseTab, "BATTLEPASS/TID_INFO_PURCHASE", {150.0f, 370.0f}, {280.0f, 80.0f}, info,
                 "OnPurchaseClicked");
  engine::Object& quests = kit::Panel(panel, C::kQuestsPage, {0.0f, -40.0f}, {1400.0f, 700.0f});
  kit::Label(quests, "Text", "BATTLEPASS/TID_INFO_QUESTS_TEXT", {0.0f, 0.0f}, {1300.0f, 600.0f});
  info.m_PanelQuests = quests;
  engine::Object& vanity = kit::Panel(panel, C::kVanityPage, {0.0f, -40.0f}, {1400.0f, 700.0f}, false);
  kit::Label(vanity, "Text", "BATTLEPASS/TID_INFO_VANITY_TEXT", {0.0f, 280.0f}, {1300.0f, 100.0f});
  // Empty holders for the cards that `BattlepassInfoHandler::Setup` makes later. At 300 to either
  // side and 420 wide they leave 180 between them.
  info.m_NonUpgradedCardContainer = kit::Panel(vanity, "PlainCard", {-300.0f, -60.0f}, {420.0f, 600.0f});
  info.m_UpgradedCardContainer = kit::Panel(vanity, "UpgradedCard", {300.0f, -60.0f}, {420.0f, 600.0f});
  info.m_PanelVanity = vanity;
  engine::Object& purchase = kit::Panel(panel, C::kPurchasePage, {0.0f, -40.0f}, {1400.0f, 700.0f}, false);
  kit::Label(purchase, "Text", "BATTLEPASS/TID_INFO_PURCHASE_TEXT", {0.0f, 0.0f}, {1300.0f, 600.0f});
  info.m_PanelPurchase = purchase;
  return info;
}

}  // namespace

// The name joins rail and index, so index 3 gives "PayingSlot3" or "FreeSlot3" and the two rails
// never clash.
std::string BattlepassSlotName(bool paying, int index) {
  return std::string(paying ? "PayingSlot" : "FreeSlot") + std::to_string(index);
}

void BuildBattlepassPopupLayout(engine::Object& root, const PopupBattlepassServices& services) {
  // Added before anything else because the builders below take it as click handler or screen. The
  // root is then made inactive, so the screen is built closed.
  auto& h = root.Add<PopupBattlepassHandler>(services);
  h.m_PopupType = ui::PopupKind::BATTLEPASS;
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kScreen);
  root.Add<engine::Image>().SetColor(kBackground);
  engine::Image& background = kit::Image(root, "Background", {0.0f, 0.0f}, kScreen);
  background.SetColor(kBackdropTint);
  background.SetRaycastTarget(false);
  h.m_ImageBackground = &background;
  h.m_TextBattlepassTitle = &kit::TextLine(root, C::kTitle, {0.0f, 480.0f}, {1000.0f, 70.0f}, 48.0f);
  h.m_TextBattlepassDescription = &kit::TextLine(root, C::kSeason, {0.0f, 425.0f}, {1000.0f, 40.0f}, 28.0f);
  BuildSeasonCountdown(root, C::kEndsIn, {620.0f, 410.0f}, {400.0f, 40.0f}, 26.0f,
                       DisplaySeasonTime::TimerType::BATTLEPASS, true, {});
  ColouredButton(root, C::kBack, "MISC/TID_BUTTON_CLOSE", {800.0f, 480.0f}, {240.0f, 80.0f}, h, "Close");

  engine::Object& experience = kit::Panel(root, C::kExperienceBar, {-620.0f, 440.0f}, {500.0f, 50.0f});
  kit::Image(experience, "Back", {0.0f, 0.0f}, {500.0f, 50.0f}).SetColor(kit::palette::kBarBack);
  engine::Image& fill = kit::Image(experience, "Fill", {0.0f, 0.0f}, {500.0f, 50.0f});
  fill.SetColor(kExperienceFill);
  // The bar is drawn by filling the image from one side, so its object keeps the full 500 width at
  // any progress.
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillOrigin(0);
  auto& bar = experience.Add<ui::ImageProgressBarHandler>();
  bar.m_MainProgressImage = &fill;
  bar.m_Text = &kit::TextLine(experience, C::kExperienceText, {0.0f, 0.0f}, {500.0f, 50.0f}, 28.0f);
  h.m_PlayerProgressBar = &bar;

  h.m_BuyBattlePassButton = &ColouredButton(root, C::kUpgrade, "MAIN_MENU/TID_BUTTON_UPGRADE", {-160.0f, -470.0f},
                                            {360.0f, 90.0f}, h, "ShowUpgradePanel");
  ColouredButton(root, C::kQuests, "BATTLEPASS/TID_QUESTS", {240.0f, -470.0f}, {360.0f, 90.0f}, h,
                 "OnQuestButtonClicked");
  ColouredButton(root, C::kInfo, "BATTLEPASS/TID_INFO", {-620.0f, -470.0f}, {300.0f, 90.0f}, h, "ShowInfo");
  // Kept in a variable because the picture set next is a child of this button.
  engine::Button& master = ColouredButton(root, C::kBattleToMaster, "BATTLEPASS/TID_BATTLEMASTER_REWARD",
                                          {680.0f, -470.0f}, {360.0f, 90.0f}, h, "ShowBattleToMasterRanking");
  h.m_BattleToMasterImage = &kit::Image(master.GetObject(), "Picture", {-150.0f, 0.0f}, {70.0f, 70.0f});

  // Centred at -20, the view runs from 330 down to -370. That clears the countdown, whose lower
  // edge is at 390, and the bottom buttons, whose upper edge is at -425.
  engine::Object& view = kit::Panel(root, C::kTrack, {0.0f, -20.0f}, kView);
  view.Add<engine::Image>().SetColor(kTrackColour);
  auto& scroll = view.Add<engine::ScrollView>();
  scroll.SetHorizontal(true);
  scroll.SetVertical(false);
  scroll.SetMovement(engine::MovementType::Clamped);
  scroll.SetInertia(false);
  // The view is its own viewport, so the content is measured against the same rectangle that
  // carries the track's colour.
  scroll.SetViewport(view.Get<engine::RectNode>());
  h.m_ScrollRect = &scroll;
  engine::Object& content = kit::Panel(view, C::kContent, {0.0f, 0.0f}, {kView.x, kView.y});
  auto& contentRect = *content.Get<engine::RectNode>();
  // Anchor and pivot are on the left edge, so widening the content for more slots extends it to
  // the right and leaves the first column in place. Its height must stay that of the view, since
  // the rails hang from its top and bottom edges.
  contentRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  contentRect.SetPivot({0.0f, 0.5f});
  contentRect.SetAnchoredPosition({0.0f, 0.0f});
  scroll.SetContent(&contentRect);
  h.m_Content = content;
  // The fill between the tracks, stretched across the content.
  engine::Object& trackFill = kit::Panel(content, C::kTrackFill, {0.0f, 0.0f}, {0.0f, 16.0f});
  auto& fillRect = *trackFill.Get<engine::RectNode>();
  // Anchors at 0 and 1 tie the fill's width to the content, and a size delta of 0 adds nothing to
  // it, so it follows when the content is widened. At -10 it covers -2 to -18, inside the band
  // from 10 to -90 that the rails leave free.
  fillRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  fillRect.SetSizeDelta({0.0f, 16.0f});
  fillRect.SetAnchoredPosition({0.0f, -10.0f});
  engine::Image& trackImage = trackFill.Add<engine::Image>();
  trackImage.SetColor(kTrackFill);
  trackImage.SetType(engine::ImageType::Filled);
  trackImage.SetFillMethod(engine::FillMethod::Horizontal);
  trackImage.SetFillOrigin(0);
  auto& track = trackFill.Add<ui::ImageProgressBarHandler>();
  track.m_MainProgressImage = &trackImage;
  // The fill shows no numbers.
  track.m_Text = &kit::TextLine(trackFill, "Text", {0.0f, 0.0f}, {100.0f, 16.0f}, 12.0f);
  h.m_TrackImage = &track;
  h.m_PayingTrack = Row(content, C::kPayingTrack, true, kPayingHeight);
  h.m_FreeTrack = Row(content, C::kFreeTrack, false, kFreeHeight);

  // 70 in from the view's edge at 880 puts the centre at 810, so a button 120 wide covers 750 to
  // 870 and stays within the view. The height matches the view's centre.
  h.m_LeftGoToSlot = &BuildGoTo(h, root, C::kLeftGoTo, {-kView.x * 0.5f + 70.0f, -20.0f});
  h.m_RightGoToSlot = &BuildGoTo(h, root, C::kRightGoTo, {kView.x * 0.5f - 70.0f, -20.0f});
  h.m_InfoHandler = &BuildInfoPanel(root);
  engine::Object& masterPanel = Hidden(root, C::kMasterPanel, {0.0f, 0.0f}, {1200.0f, 700.0f}, kPanelColour);
  kit::Label(masterPanel, "Text", "BATTLEPASS/TID_BATTLE_TO_MASTER_INFO", {0.0f, 60.0f}, {1100.0f, 400.0f});
  ColouredButton(masterPanel, C::kMasterClose, "MISC/TID_BUTTON_CLOSE", {0.0f, -260.0f}, {300.0f, 90.0f}, h,
                 "HideBattleToMasterInfo");
  h.m_BattleToMasterHandler = masterPanel;

  // The pictures of currency rewards by amount: one more picture than tiers.
  h.m_SoftCurrencyTiers = {250, 1000};
  h.m_HardCurrencyTiers = {100, 500};
  // Listed from small to large to go with the rising limits: two limits cut the amounts into three
  // ranges, and 400 lies in the middle one, between 250 and 1000. A new limit needs a new picture
  // at the same position.
  for (const char* name : {"sprite_bp_soft_small", "sprite_bp_soft_medium", "sprite_bp_soft_large"}) {
    h.m_SoftCurrencyImages.push_back(engine::Sprite::Make(name, 120.0f, 120.0f));
  }
  for (const char* name : {"sprite_bp_hard_small", "sprite_bp_hard_medium", "sprite_bp_hard_large"}) {
    h.m_HardCurrencyImages.push_back(engine::Sprite::Make(name, 120.0f, 120.0f));
  }
  h.m_HeroOrbsImage = engine::Sprite::Make("sprite_bp_hero_orbs", 120.0f, 120.0f);

  // The holder is inactive while the templates under it are not, apart from the parts they hide
  // themselves. They stay out of sight here, and a copy placed under an active parent needs no
  // switching on.
  engine::Object& templates = kit::Panel(root, "Templates", {0.0f, 0.0f}, {0.0f, 0.0f}, false);
  // A bare panel without a slot component, as wide as a real slot, so it can hold a column open in
  // a rail.
  engine::Object& empty = kit::Panel(templates, "EmptySlot", {0.0f, 0.0f}, kFreeSlot);
  h.m_EmptySlot = empty;
  using Tier = Raid::BattlePassTier;
  h.m_FreeSlot = BuildSlot(h, templates, "FreeSlotTemplate", kFreeSlot, {Tier::FREE}, true).GetObject();
  h.m_FreeSlotBig =
      BuildSlot(h, templates, "FreeSlotBigTemplate", {kBattlepassSlotWidth, 240.0f}, {Tier::FREE}, true).GetObject();
  h.m_PremiumSlot = BuildSlot(h, templates, "PremiumSlotTemplate", kPayingSlot, {Tier::PREMIUM}, false).GetObject();
  h.m_PremiumSlotBig =
      BuildSlot(h, templates, "PremiumSlotBigTemplate", {kBattlepassSlotWidth, 320.0f}, {Tier::PREMIUM}, false)
          .GetObject();
  // The order matters: premium becomes the main reward and VIP the secondary one, and this is the
  // only template that gets the alternating animation.
  h.m_VIPSlot = BuildSlot(h, templates, "VipSlotTemplate", kPayingSlot, {Tier::PREMIUM, Tier::VIP}, false).GetObject();
  h.m_CyclicSlot = BuildCyclicSlot(h, templates).GetObject();
}

}  // namespace menus
