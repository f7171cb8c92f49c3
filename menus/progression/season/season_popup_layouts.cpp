/*
 * Builds the two season popups in code. Each builder adds the handler to the root, sets its popup
 * kind, adds the window, then creates the controls and stores them in the handler's refs, which
 * are all the handler works through at run time. Buttons are tied to handler methods by name, so
 * those strings must match the ones registered in the handlers' constructors. Both roots are left
 * inactive.
 */
#include "menus/progression/season/season_popup_layouts.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "menus/progression/progression_widgets_layout.h"
#include "menus/progression/season/popup_end_of_season_handler.h"
#include "menus/progression/season/quillmar_road_info_handler.h"
#include "menus/progression/win_defeat_wings_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = SeasonPopupControls;

void Window(engine::Object& root, engine::Vec2 size) {
  // The root is switched off before the window and its controls are added, so a popup is not seen
  // half built.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(size);
  root.Add<engine::Image>().SetColor(kit::palette::kProgressionWindow);
}

}  // namespace

void BuildEndOfSeasonPopupLayout(engine::Object& root) {
  auto& h = root.Add<PopupEndOfSeasonHandler>();
  h.m_PopupType = ui::PopupKind::END_SEASON;
  Window(root, {1200.0f, 800.0f});
  engine::Object& congratulations = kit::Panel(root, C::kCongratulations, {0.0f, 250.0f}, {1000.0f, 160.0f});
  congratulations.Add<engine::Image>().SetColor(kit::palette::kTrophyGold.WithAlpha(0.3f));
  h.m_ContainerCongratulations = congratulations;
  // Three groups are collected here: congratulations, hint and close button. The title and
  // subtitle are left out because they stay readable while the others fade.
  h.m_CanvasGroups.emplace_back(&congratulations.Add<engine::UiGroup>());
  // The title lies over the congratulations panel but is a child of the root, so it survives when
  // the sequence hides that panel and can carry the new season's text.
  h.m_TextTitle = &kit::TextLine(root, C::kTitle, {0.0f, 250.0f}, {1000.0f, 90.0f}, 52.0f);
  engine::Label& subtitle = kit::Label(root, C::kSubtitle, "", {0.0f, 20.0f}, {1000.0f, 220.0f});
  // The trophy count contains a sprite tag, which shows as an icon only with rich text on.
  subtitle.SetRichText(true);
  h.m_TextSubtitle = subtitle;
  engine::Object& hint = kit::Panel(root, C::kClickAnywhere, {0.0f, -280.0f}, {800.0f, 70.0f});
  kit::Label(hint, "Text", "TUTORIALS/TID_CLICK_ANYWHERE", {0.0f, 0.0f}, {800.0f, 70.0f});
  h.m_ContainerClickAnywhere = hint;
  h.m_CanvasGroups.emplace_back(&hint.Add<engine::UiGroup>());
  // The button nearly covers the hint's place. That works because the handler hides the hint
  // before it shows the button.
  engine::Button& close = kit::Button(root, C::kClose, "MISC/TID_OK", {0.0f, -290.0f}, {360.0f, 100.0f}, h, "OnClose");
  h.m_CanvasGroups.emplace_back(&close.GetObject().Add<engine::UiGroup>());
  // Stays hidden until the reset sequence has finished its count.
  close.GetObject().SetActive(false);
  h.m_ContainerButton = close;
}

void BuildQuillmarRoadPopupLayout(engine::Object& root, const QuillmarRoadInfoServices& services) {
  // The handler copies the services into its own base, so later changes to the caller's struct do
  // not reach it.
  auto& h = root.Add<QuillmarRoadInfoHandler>(services);
  h.m_PopupType = ui::PopupKind::QUILLMAR_ROAD;
  Window(root, {1200.0f, 840.0f});
  h.m_Background = &kit::Image(root, "Background", {0.0f, 0.0f}, {1200.0f, 840.0f});
  // Used as the background from the top league's threshold on; below it the handler takes the
  // arena's own background.
  h.m_QuillmarSprite = "sprite_quillmar_road_background";
  engine::Label& description = kit::Label(root, C::kDescription, "", {0.0f, 300.0f}, {1000.0f, 150.0f});
  description.SetRichText(true);
  h.m_DescriptionText = description;
  engine::Image& cup = kit::Image(root, C::kCup, {-300.0f, 20.0f}, {300.0f, 300.0f});
  h.m_QuillmarCup = cup.GetObject();
  // Centred on the same point as the cup, since the handler shows one or the other.
  engine::Image& arena = kit::Image(root, C::kSeasonArena, {-300.0f, 20.0f}, {360.0f, 300.0f});
  h.m_SeasonalArenaImage = arena.GetObject();
  h.m_TrophyImage = BuildWinDefeatWings(root, C::kBanner, {280.0f, 60.0f});
  h.m_LeagueText = &kit::TextLine(root, C::kLeague, {280.0f, -80.0f}, {500.0f, 60.0f}, 36.0f);
  engine::Label& trophies = kit::TextLine(root, C::kTrophies, {280.0f, -150.0f}, {500.0f, 60.0f}, 36.0f);
  // Needed for the icon tag that follows the trophy number.
  trophies.SetRichText(true);
  h.m_TrophyText = trophies;
  // This "Close" is the name the handler's constructor registers.
  kit::Button(root, C::kRoadClose, "MISC/TID_BUTTON_CLOSE", {0.0f, -330.0f}, {360.0f, 100.0f}, h, "Close");
}

}  // namespace menus
