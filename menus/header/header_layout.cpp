/*
 * Builds the menus' header as a tree of panels, buttons, counters and badges, and fills the
 * handles of its MainMenuHeaderManager on the way. The desktop and mobile entry points run the
 * same BuildHeader and differ only in where the title block sits and whether it starts shown. The
 * manager is added to the root before the buttons, because each of them binds its click to it by
 * method name. Buttons made by SectionButton also enter the manager's m_Buttons under their key.
 */
#include "menus/header/header_layout.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/badges/todo_handler.h"
#include "menus/badges/todo_layout.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/header/menus_options_layout.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/header/profile_overview_layout.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/buttons/menu_header_button_handler.h"
#include "ui/toolkit/currency/currency_controller.h"
#include "ui/toolkit/currency/currency_text_handler.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = HeaderControls;
using HB = MainMenuHeaderManager::HeaderButton;

constexpr engine::Vec2 kSectionButton{190.0f, 90.0f};

// The controller holds no more than the int parameter "Clicked". Each section button gets a
// controller of its own, so they share no animator setup.
std::shared_ptr<engine::AnimatorController> ClickedController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Clicked", engine::ParameterType::Int});
  return controller;
}

void SectionButton(MainMenuHeaderManager& h, engine::Object& row, HB key, const char* id, const char* textId, float x,
                   const char* call) {
  engine::Button& button = kit::Button(row, id, textId, {x, 0.0f}, kSectionButton, h, call);
  engine::Object& object = button.GetObject();
  auto& visuals = object.Add<ui::ButtonVisuals>();
  visuals.m_GrowWhileHovered = false;
  auto& handler = object.Add<ui::MenuHeaderButtonHandler>();
  handler.m_Button = &button;
  handler.m_ButtonVisuals = &visuals;
  handler.m_Icon = &kit::Image(object, "Icon", {-70.0f, -22.0f}, {36.0f, 36.0f});
  // The animator sits on this thin bar, not on the button itself; the handler reaches it through
  // m_Animator.
  engine::Object& selection = kit::Panel(object, "Selection", {0.0f, -40.0f}, {190.0f, 6.0f});
  auto& animator = selection.Add<engine::Animator>();
  animator.SetController(ClickedController());
  handler.m_Animator = &animator;
  // Assigning replaces an earlier button under the same key, so a key may be used only once per
  // header.
  h.m_Buttons[key] = &handler;
}

void BuildHeader(engine::Object& root, bool mobile, const MainMenuHeaderServices& services) {
  // The top bar and the button row are each 110 high with centres at 55 and -55, so together they
  // fill these 220 without overlap.
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 220.0f});
  auto& h = root.Add<MainMenuHeaderManager>(services);

  engine::Object& top = kit::Panel(root, C::kTop, {0.0f, 55.0f}, {1920.0f, 110.0f});
  kit::Image(top, "Background", {0.0f, 0.0f}, {1920.0f, 110.0f});
  h.m_ContainerTop = &top;
  h.m_BackgroundLeft = &kit::Panel(top, "BackgroundLeft", {-700.0f, 0.0f}, {520.0f, 110.0f});
  h.m_BackgroundLeftSection = &kit::Panel(top, "BackgroundLeftSection", {-700.0f, 0.0f}, {520.0f, 110.0f}, false);
  engine::Object& player = kit::Panel(top, C::kPlayerData, {-650.0f, 0.0f}, {560.0f, 110.0f});
  h.m_ContainerPlayerData = &player;
  h.m_ProfileOverview = &BuildProfileOverview(player, C::kProfile, {0.0f, 0.0f}, services.m_Profile);
  engine::Object& callOut = kit::Panel(player, C::kFreeNameChange, {380.0f, 25.0f}, {160.0f, 40.0f}, false);
  kit::Label(callOut, "Text", "MISC/TID_FREE", {0.0f, 0.0f}, {160.0f, 40.0f});
  h.m_ContainerFreeNameChange = &callOut;

  // Shares the player area's place at x -650. On mobile it therefore starts hidden; on desktop it
  // is shown and moved to -150 below.
  engine::Object& labels = kit::Panel(top, C::kLabelSection, {-650.0f, 0.0f}, {560.0f, 110.0f}, mobile ? false : true);
  h.m_ContainerLabelSection = &labels;
  h.m_HeaderLabel = &kit::Label(labels, "Title", "", {0.0f, 18.0f}, {560.0f, 60.0f});
  h.m_HeaderSubLabel = &kit::Label(labels, "SubTitle", "", {0.0f, -30.0f}, {560.0f, 40.0f});
  if (!mobile) {
    // On desktops the player area and the title sit side by side.
    if (auto* rect = labels.Get<engine::RectNode>()) rect->SetAnchoredPosition({-150.0f, 0.0f});
  }

  h.m_CurrencySoft = &BuildCurrencyCounter(top, C::kSoft, ui::Currency::SOFT, {250.0f, 0.0f});
  h.m_CurrencyHard = &BuildCurrencyCounter(top, C::kHard, ui::Currency::HARD, {470.0f, 0.0f});
  h.m_CurrencyArenaTickets = &BuildCurrencyCounter(top, C::kArenaTickets, ui::Currency::ARENA_TICKET, {690.0f, 0.0f});
  // Sits at x 690, the same spot as the arena tickets, so it starts inactive; showing both would
  // draw one over the other.
  ui::CurrencyController& tolk = BuildCurrencyCounter(top, C::kTolk, ui::Currency::TOLK, {690.0f, 0.0f});
  tolk.GetObject().SetActive(false);
  h.m_CurrencyTolk = &tolk;

  engine::Button& options = kit::Button(top, C::kOptions, "", {880.0f, 0.0f}, {90.0f, 90.0f}, h, "ToggleSettings");
  h.m_MenusOptionsButton = &options.GetObject();
  h.m_MenusOptionsToDo = &BuildToDo(options.GetObject(), ToDoType::OPTIONS_MENU, {35.0f, 35.0f}, services.m_Badges);
  engine::Object& panel = kit::Panel(root, C::kOptionsPanel, {760.0f, -260.0f}, {360.0f, 400.0f}, false);
  kit::Image(panel, "Background", {0.0f, 0.0f}, {360.0f, 400.0f});
  BuildMenusOptions(panel, services.m_Options);
  h.m_MenusOptionsContainer = &panel;

  engine::Object& row = kit::Panel(root, C::kButtons, {0.0f, -55.0f}, {1920.0f, 110.0f});
  // Both handles refer to the same row, so hiding it through one hides it for the other.
  h.m_ContainerButtons = &row;
  h.m_HomeBar = &row;
  // The section buttons' centres are 200 apart and each is 190 wide, which leaves 10 between
  // neighbours.
  SectionButton(h, row, HB::HOME, C::kHome, "MAIN_MENU/TID_BUTTON_HOME", -600.0f, "OnHomeButtonClicked");
  // Must come before the badge below, which finds this button by its id among the row's children;
  // without a match no badge is built.
  SectionButton(h, row, HB::COLLECTION, C::kCollection, "GAMEPLAY/TID_BUTTON_COLLECTION", -400.0f,
                "OnCollectionButtonClicked");
  // The heroes' skills that can level up, counted over the collection.
  if (engine::Object* collection = row.FindChild(C::kCollection))
    BuildToDo(*collection, ToDoType::COLLECTION, {80.0f, 35.0f}, services.m_Badges);
  SectionButton(h, row, HB::STORE, C::kStore, "MAIN_MENU/TID_BUTTON_STORE", -200.0f, "OnStoreButtonClicked");
  SectionButton(h, row, HB::EVENTS, C::kEvents, "MAIN_MENU/TID_BUTTON_EVENTS", 0.0f, "OnEventButtonClicked");
  SectionButton(h, row, HB::GUILD, C::kGuild, "MAIN_MENU/TID_TEXT_GUILD", 200.0f, "OnGuildButtonClicked");
  // This button and the three after it are plain ones: no selection bar and no entry in m_Buttons,
  // so the manager gets their clicks but can't find them there.
  kit::Button(row, C::kBattlePass, "MAIN_MENU/TID_TEXT_BATTLEPASS", {420.0f, 0.0f}, kSectionButton, h,
              "OnBattlepassButtonClicked");
  kit::Button(row, C::kNews, "MAIN_MENU/TID_BUTTON_NEWS", {620.0f, 0.0f}, kSectionButton, h, "OnNewsButtonClicked");
  kit::Button(row, C::kElementalCrystals, "", {780.0f, 0.0f}, {90.0f, 90.0f}, h, "OnECButtonClicked");
  kit::Button(row, C::kRunes, "", {880.0f, 0.0f}, {90.0f, 90.0f}, h, "OnRunesButtonClicked");
}

}  // namespace

// Wires a counter as a chain: the controller holds the currency and points to the text handler,
// which points to the label. The caller gets the controller to keep or hide, and the label stays
// empty until something writes an amount.
ui::CurrencyController& BuildCurrencyCounter(engine::Object& parent, const char* id, Raid::CurrencyType currency,
                                             engine::Vec2 at) {
  engine::Object& holder = kit::Panel(parent, id, at, {200.0f, 60.0f});
  kit::Image(holder, "Background", {0.0f, 0.0f}, {200.0f, 60.0f});
  auto& controller = holder.Add<ui::CurrencyController>();
  controller.m_Currency = currency;
  engine::Label& label = kit::Label(holder, "Amount", "", {0.0f, 0.0f}, {180.0f, 60.0f});
  auto& text = label.GetObject().Add<ui::CurrencyTextHandler>();
  text.m_Textfield = &label;
  controller.m_TextHandler = &text;
  return controller;
}

void BuildDesktopHeaderLayout(engine::Object& root, const MainMenuHeaderServices& services) {
  BuildHeader(root, false, services);
}
void BuildMobileHeaderLayout(engine::Object& root, const MainMenuHeaderServices& services) {
  BuildHeader(root, true, services);
}

}  // namespace menus
