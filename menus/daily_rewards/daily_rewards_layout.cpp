/*
 * Creates the object tree of the seven-day rewards popup and stores references to its parts in the
 * popup handler and in one slot handler for each day. The popup handler is added first, because
 * the background strips and the close button name its methods as their click targets, and the
 * slots take their services from it. The text, colour and visibility that depend on the week are
 * left to the handlers, which find the parts through the stored references. Later children lie
 * over earlier ones, so the order of creation matters.
 */
#include "menus/daily_rewards/daily_rewards_layout.h"

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/daily_rewards/daily_rewards_slot_handler.h"
#include "menus/daily_rewards/popup_daily_rewards_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = DailyRewardsControls;

constexpr int kDays = 7;
constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
// The strips around the window are derived from this size and the screen: 220 high above and
// below, 140 wide at the sides.
constexpr engine::Vec2 kWindow{1640.0f, 640.0f};
constexpr engine::Vec2 kSlotSize{210.0f, 300.0f};
// With slots 210 wide this leaves a gap of 16, and seven days span 6 * 226 + 210 = 1566, which
// fits the window's 1640.
constexpr float kSlotPitch = 226.0f;
constexpr engine::Color kSlotColour{0.20f, 0.23f, 0.33f, 1.0f};
constexpr engine::Color kFrameColour{0.55f, 0.57f, 0.65f, 1.0f};
constexpr engine::Color kClaimableFrameColour{1.0f, 0.85f, 0.4f, 1.0f};
constexpr engine::Color kClaimedShade{0.0f, 0.0f, 0.0f, 0.55f};

// Turns rich text on, which the claim timer needs for the sprite tag in its text.
engine::Label& Line(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size, float fontSize) {
  engine::Label& label = kit::TextLine(parent, id, at, size, fontSize);
  label.SetRichText(true);
  return label;
}

// Appends 0 to count - 1 to the stem, so a stem of "ui/daily_soft_" and a count of 3 give
// "ui/daily_soft_0" to "ui/daily_soft_2". The order counts, because the slot picks a picture by
// its index.
std::vector<engine::SpritePtr> Pictures(const char* stem, int count) {
  std::vector<engine::SpritePtr> pictures;
  for (int i = 0; i < count; ++i) pictures.push_back(engine::Sprite::Make(stem + std::to_string(i), 120.0f, 120.0f));
  return pictures;
}

void BackgroundStrip(engine::Object& root, PopupDailyRewardsHandler& h, const char* id, engine::Vec2 at,
                     engine::Vec2 size) {
  engine::Button& strip = kit::Button(root, id, "", at, size, h, "OnBackgroundClicked");
  // The strip has to take clicks without being seen, so its picture is made clear and not removed.
  if (auto* image = strip.GetObject().Get<engine::Image>()) image->SetColor(engine::Color::Clear());
}

void BuildSlot(engine::Object& content, PopupDailyRewardsHandler& popup, int index) {
  // Centres the row on the middle day: index 0 gives (0 - 3) * 226 = -678, index 3 gives 0 and
  // index 6 gives 678.
  const float x = (static_cast<float>(index) - (kDays - 1) / 2.0f) * kSlotPitch;
  engine::Object& root = kit::Panel(content, C::kSlot + std::to_string(index), {x, -20.0f}, kSlotSize);
  auto& slot = root.Add<DailyRewardsSlotHandler>(popup.m_Days);
  // Drawn in the popup's own order: the slot's order is kept for a screen
  // that lifts the claimable day.
  slot.m_Canvas = root.Add<engine::Canvas>();
  slot.m_ImageFrame = kit::Image(root, "Frame", {0.0f, 0.0f}, kSlotSize);
  // Twelve smaller than the frame in both directions, which leaves a rim of 6 where the frame's
  // status colour shows.
  engine::Image& background = kit::Image(root, "Background", {0.0f, 0.0f}, {kSlotSize.x - 12.0f, kSlotSize.y - 12.0f});
  background.SetColor(kSlotColour);
  slot.m_ImageBackground = background;
  slot.m_TextDay = Line(root, C::kSlotDay, {0.0f, 120.0f}, {190.0f, 40.0f}, 28.0f);
  slot.m_TextEpicDay = Line(root, C::kSlotEpic, {0.0f, 84.0f}, {190.0f, 30.0f}, 20.0f);
  slot.m_ImageReward = kit::Image(root, "Reward", {0.0f, 0.0f}, {120.0f, 120.0f});
  slot.m_ContainerLoading = kit::Panel(root, "RewardLoading", {0.0f, 0.0f}, {120.0f, 120.0f}, false);
  slot.m_TextRewardAmount = Line(root, C::kSlotAmount, {0.0f, -84.0f}, {190.0f, 40.0f}, 30.0f);
  engine::Object& claimed = kit::Panel(root, C::kSlotClaimed, {0.0f, 0.0f}, kSlotSize, false);
  kit::Image(claimed, "Shade", {0.0f, 0.0f}, kSlotSize).SetColor(kClaimedShade);
  kit::Label(claimed, "Tick", "POPUPS/TID_ITEM_CLAIMED", {0.0f, 0.0f}, {190.0f, 80.0f}).SetWrapping(true);
  slot.m_ContainerClaimed = claimed;
  // Shares its place with the next day's timer below; a status shows at most one of the two.
  engine::Object& claimable = kit::Panel(root, C::kSlotClaimable, {0.0f, -126.0f}, {190.0f, 36.0f}, false);
  kit::Label(claimable, "Hint", "MISC/TID_BUTTON_CLAIM", {0.0f, 0.0f}, {190.0f, 36.0f});
  slot.m_ContainerClaimeable = claimable;
  engine::Object& next = kit::Panel(root, C::kSlotLockedNext, {0.0f, -126.0f}, {190.0f, 36.0f}, false);
  slot.m_TextClaimTimer = Line(next, C::kSlotTimer, {0.0f, 0.0f}, {190.0f, 36.0f}, 22.0f);
  slot.m_ContainerLockedNext = next;
  engine::Object& vfx = kit::Panel(root, "ClaimEffect", {0.0f, 0.0f}, kSlotSize, false);
  kit::Image(vfx, "Glow", {0.0f, 0.0f}, kSlotSize).SetColor({1.0f, 0.9f, 0.5f, 0.3f});
  slot.m_ClaimVFX = vfx;
  // The slot's own defaults are white, so both colours are set here, before a status is applied to
  // the frame.
  slot.m_ColorBase = kFrameColour;
  slot.m_ColorClaimeable = kClaimableFrameColour;
  // Thresholds must ascend, as the lookup stops at the first one not below the amount: 100 takes
  // picture 0, 101 picture 1 and 600 picture 2.
  slot.m_SoftCurrencyTiers = {100, 500};
  slot.m_SoftCurrencyImages = Pictures("ui/daily_soft_", 3);
  slot.m_HardCurrencyTiers = {50, 200};
  slot.m_HardCurrencyImages = Pictures("ui/daily_hard_", 3);
  slot.m_HeroOrbImage = engine::Sprite::Make("ui/daily_hero_orbs", 120.0f, 120.0f);
  // Over everything else of the day, which it takes the clicks of.
  engine::Button& press = kit::Button(root, C::kSlotButton, "", {0.0f, 0.0f}, kSlotSize, slot, "OnClickSlot");
  if (auto* image = press.GetObject().Get<engine::Image>()) image->SetColor(engine::Color::Clear());
  slot.m_ClickableButton = press;
  auto& visuals = press.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &press;
  slot.m_ButtonVisuals = visuals;
  // Appended in day order, so position i in the popup's list is the slot named "Day" plus i.
  popup.m_RewardSlots.emplace_back(slot);
}

}  // namespace

void BuildDailyRewardsPopupLayout(engine::Object& root, const PopupDailyRewardsServices& services) {
  auto& h = root.Add<PopupDailyRewardsHandler>(services);
  h.m_PopupType = ui::PopupKind::DAILY_REWARDS;
  // The popup starts hidden, and nothing in this function shows it again.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kScreen);
  // The background around the window, in four strips.
  const float band = (kScreen.y - kWindow.y) / 2.0f;
  const float side = (kScreen.x - kWindow.x) / 2.0f;
  // Centred at (640 + 220) / 2 = 430, so it runs from the window's top edge at 320 to the screen's
  // at 540.
  BackgroundStrip(root, h, C::kBackground, {0.0f, (kWindow.y + band) / 2.0f}, {kScreen.x, band});
  BackgroundStrip(root, h, C::kBackgroundBelow, {0.0f, -(kWindow.y + band) / 2.0f}, {kScreen.x, band});
  // As high as the window and no higher, since the two wide strips already cover the corners. The
  // window itself stays uncovered, so a click inside it does not count as one on the background.
  BackgroundStrip(root, h, C::kBackgroundLeft, {-(kWindow.x + side) / 2.0f, 0.0f}, {side, kWindow.y});
  BackgroundStrip(root, h, C::kBackgroundRight, {(kWindow.x + side) / 2.0f, 0.0f}, {side, kWindow.y});
  engine::Object& window = kit::Panel(root, "Window", {0.0f, 0.0f}, kWindow);
  kit::Image(window, "WindowBackground", {0.0f, 0.0f}, kWindow).SetColor(kit::palette::kWindow);
  kit::Label(window, "Title", "MAIN_MENU/TID_BUTTON_DAILY_REWARDS", {0.0f, 270.0f}, {900.0f, 60.0f});
  kit::Button(window, C::kClose, "MISC/TID_BUTTON_CLOSE", {700.0f, 270.0f}, {200.0f, 64.0f}, h, "Close");
  engine::Object& content = kit::Panel(window, C::kContent, {0.0f, 0.0f}, kWindow, false);
  h.m_ContainerContent = content;
  for (int i = 0; i < kDays; ++i) BuildSlot(content, h, i);
  engine::Object& day28 = kit::Panel(window, C::kDay28, {0.0f, -250.0f}, {900.0f, 50.0f});
  kit::Label(day28, "Text", "DAILY_LOGIN/TID_DAY_28_REWARD", {0.0f, 0.0f}, {900.0f, 50.0f});
  h.m_ContainerDay28 = day28;
  engine::Object& loading = kit::Panel(window, C::kLoading, {0.0f, 0.0f}, {600.0f, 80.0f}, false);
  kit::Label(loading, "Text", "LOGIN/TID_TEXT_LOADING", {0.0f, 0.0f}, {600.0f, 80.0f});
  h.m_ContainerLoading = loading;
  engine::Object& error = kit::Panel(window, C::kError, {0.0f, 0.0f}, {1200.0f, 200.0f}, false);
  h.m_TextError = Line(error, C::kErrorText, {0.0f, 0.0f}, {1160.0f, 80.0f}, 30.0f);
  h.m_ContainerError = error;
}

}  // namespace menus
