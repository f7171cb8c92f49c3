/*
 * Assembles small widgets from kit controls: each builder creates the parts at fixed offsets, adds
 * the handler to the object that holds them, and stores the parts in the handler's fields. The
 * handler is returned by reference, so a caller can go on setting it up. The order of creation
 * matters in the banner, where later images lie over earlier ones.
 */
#include "menus/progression/progression_widgets_layout.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/progression/win_defeat_wings_handler.h"
#include "menus/progression/win_streak_handler.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace kit = ui::kit;
using C = ProgressionWidgetControls;

WinDefeatWingsHandler& BuildWinDefeatWings(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  engine::Object& banner = kit::Panel(parent, id, at, {340.0f, 180.0f});
  auto& h = banner.Add<WinDefeatWingsHandler>();
  // Back to front: the wings' base, its two pairs, the centre, the trophy
  // and the division badge over the centre's foot.
  h.m_Wings0 = &kit::Image(banner, C::kWings, {0.0f, 10.0f}, {220.0f, 150.0f});
  // Left and right parts mirror each other in x, 120 against -120 and 110 against -110, so a
  // change to one side needs the same change on the other.
  h.m_TopR1 = &kit::Image(banner, C::kTopRight, {120.0f, 45.0f}, {100.0f, 60.0f});
  h.m_TopL1 = &kit::Image(banner, C::kTopLeft, {-120.0f, 45.0f}, {100.0f, 60.0f});
  h.m_LowR2 = &kit::Image(banner, C::kLowRight, {110.0f, -20.0f}, {90.0f, 50.0f});
  h.m_LowL2 = &kit::Image(banner, C::kLowLeft, {-110.0f, -20.0f}, {90.0f, 50.0f});
  h.m_Center = &kit::Image(banner, C::kCenter, {0.0f, 15.0f}, {120.0f, 120.0f});
  h.m_Trophy = &kit::Image(banner, C::kTrophy, {0.0f, 20.0f}, {80.0f, 80.0f});
  h.m_Rank = &kit::Image(banner, C::kRank, {0.0f, -60.0f}, {70.0f, 44.0f});
  return h;
}

WinStreakHandler& BuildWinStreak(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  return BuildWinStreakOn(kit::Panel(parent, id, at, {340.0f, 70.0f}));
}

// Works on an object the caller already has; BuildWinStreak passes it a new panel. The offsets fit
// a width of 340: the icon at -140, 60 wide, reaches -170, and the amount at 140 reaches 170.
WinStreakHandler& BuildWinStreakOn(engine::Object& badge) {
  auto& h = badge.Add<WinStreakHandler>();
  h.m_IconWinningStreak = &kit::Image(badge, C::kStreakIcon, {-140.0f, 0.0f}, {60.0f, 60.0f});
  h.m_TextWinStreak = &kit::Label(badge, C::kStreakLabel, "PROFILE/TID_WIN_STREAK", {0.0f, 0.0f}, {210.0f, 50.0f});
  h.m_TextWinStreakAmount = &kit::Label(badge, C::kStreakAmount, "", {140.0f, 0.0f}, {60.0f, 50.0f});
  return h;
}

DisplaySeasonTime& BuildSeasonCountdown(engine::Object& parent, const std::string& id, engine::Vec2 at,
                                        engine::Vec2 size, float fontSize, DisplaySeasonTime::TimerType type,
                                        bool header, const DisplaySeasonTimeServices& services) {
  engine::Label& label = kit::TextLine(parent, id, at, size, fontSize);
  engine::Object& object = label.GetObject();
  // Set up while inactive, so its first set-up already knows what it
  // counts to.
  const bool active = object.ActiveSelf();
  object.SetActive(false);
  auto& countdown = object.Add<DisplaySeasonTime>(services);
  countdown.m_TimerType = type;
  countdown.m_AddHeader = header;
  // Given here, so the countdown's own search for a label on its object is not needed.
  countdown.m_Label = label;
  // A label that was inactive stays so, and its countdown is first set up when something enables
  // it.
  object.SetActive(active);
  return countdown;
}

}  // namespace menus
